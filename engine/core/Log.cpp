/*
 * Formats each line with its level's prefix, stores it in a bounded tail and then echoes it to the
 * terminal if echo and level allow. Searches read the tail, so they also find lines the terminal
 * never showed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
constexpr size_t kTailLines = 4096;
LogLevel g_level = LogLevel::Info;
bool g_echo = true;
// The profile's own thread logs too.
std::mutex& LogMutex() {
  // Built on first use, so logging works even from another file's static initialisation.
  static std::mutex m;
  return m;
}
std::deque<std::string>& Tail() {
  static std::deque<std::string> tail;
  return tail;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  std::lock_guard lock(LogMutex());
  auto& tail = Tail();
  tail.push_back(std::string(Prefix(level)) + line);
  // The oldest line goes once there are 4097, so searches cover the latest 4096 at most.
  if (tail.size() > kTailLines) tail.pop_front();
  if (!g_echo || level < g_level) return;
  FILE* out = level >= LogLevel::Warning ? stderr : stdout;
  std::fprintf(out, "%s%s\n", Prefix(level), line.c_str());
  std::fflush(out);
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }
void Log::SetEcho(bool echo) { g_echo = echo; }

// Accepts exact lower-case names; on failure out keeps its old value.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  if (text == "debug") out = LogLevel::Debug;
  else if (text == "info") out = LogLevel::Info;
  else if (text == "warning") out = LogLevel::Warning;
  else if (text == "error") out = LogLevel::Error;
  else if (text == "off") out = LogLevel::Off;
  else return false;
  return true;
}

const std::deque<std::string>& Log::Lines() { return Tail(); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts matching lines, not occurrences, and the stored prefix takes part in the match.
size_t Log::Count(std::string_view fragment) {
  size_t n = 0;
  for (const auto& line : Tail())
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

void Log::Clear() { Tail().clear(); }

}  // namespace engine
