#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "citybound: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("citybound %s\n", CITYBOUND_VERSION);
    return 0;
  }
  return app::Run(parsed.options);
}

// Sanitizer builds: Mesa's drivers are loaded and unloaded at run time and
// keep a few allocations until exit, reported from modules that no longer
// exist and so cannot be suppressed by name. The program does not check for
// leaks; the test programs and the sanitizers' other checks still run.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
