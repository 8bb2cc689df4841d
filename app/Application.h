#pragma once
// The running program: the profile, the engine, the game's scenes, and the
// front end that drives frames.
#include "app/CommandLine.h"

namespace app {

// Returns the process exit status.
int Run(const Options& options);

}  // namespace app
