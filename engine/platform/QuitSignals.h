#pragma once
// Ctrl+C and a desktop's or service manager's SIGTERM end the program the
// way the window's close button does: the frame loop sees the request at its
// next turn, the profile is closed and the exit status is 0. Whatever runs
// when the signal lands (a scene build of several seconds) finishes first;
// a second signal, for a player who will not wait, ends the process at once.
namespace engine {

class QuitSignals {
 public:
  // Installs the handlers for SIGINT and SIGTERM. Call before SDL starts,
  // so SDL leaves them in place instead of queueing quit events of its own.
  static void Install();
  // A signal arrived since Install (or the last Clear).
  static bool requested();
  // The signal that arrived, 0 for none.
  static int signal();
  static void Clear();
};

}  // namespace engine
