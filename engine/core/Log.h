#pragma once
// Engine log: levelled lines to the terminal plus an in-memory tail that
// tests read. Info and below go to stdout so headless runs show scene loads
// beside the status lines; warnings and errors go to stderr.
#include <deque>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
 public:
  template <typename... Args>
  static void Debug(const Args&... args) { Write(LogLevel::Debug, Join(args...)); }
  template <typename... Args>
  static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
  template <typename... Args>
  static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
  template <typename... Args>
  static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

  static void Write(LogLevel level, const std::string& line);

  // Lines below this level are dropped from the terminal but kept in the tail.
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static bool ParseLevel(std::string_view text, LogLevel& out);
  // Tests silence the terminal and read the tail instead.
  static void SetEcho(bool echo);

  static const std::deque<std::string>& Lines();
  static bool Contains(std::string_view fragment);
  static size_t Count(std::string_view fragment);
  static void Clear();

 private:
  template <typename... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
