#pragma once
// Marks the finish of a race track; the finish trigger beside it does the work.
#include "engine/core/Component.h"

class RaceEndPoint : public engine::Component {};
