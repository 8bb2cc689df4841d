#pragma once
// The headless status line: "t=12 scene=OpenWorld ..." once per second of
// game time. Subsystems add their own key=value fields.
#include <functional>
#include <string>
#include <vector>

namespace app {

class StatusLine {
 public:
  using Field = std::function<std::string()>;
  // Fields print in the order they were added, after t= and scene=.
  static void AddField(std::string key, Field value);
  static void ClearFields();
  static std::string Compose(float gameSeconds, const std::string& scene);

 private:
  struct Entry {
    std::string key;
    Field value;
  };
  static std::vector<Entry>& Fields();
};

}  // namespace app
