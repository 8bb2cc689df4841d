#include "engine/platform/QuitSignals.h"

#include <SDL_hints.h>

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t gSignal = 0;

extern "C" void OnQuitSignal(int sig) {
  if (gSignal != 0) {
    // The second one: the default action, which ends the process now.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  gSignal = sig;
}

}  // namespace

void QuitSignals::Install() {
  // SDL would otherwise turn these into SDL_QUIT events only while a window
  // polls; the headless loop and a scene build never poll.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  // Restarted system calls: a signal in the middle of a file write must not
  // fail the write.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool QuitSignals::requested() { return gSignal != 0; }
int QuitSignals::signal() { return int(gSignal); }
void QuitSignals::Clear() { gSignal = 0; }

}  // namespace engine
