/*
 * Builds the status line from one shared list of keys and callbacks, calling each callback anew
 * whenever a line is composed.
 */
#include "app/StatusLine.h"

#include <cmath>
#include <cstdio>

namespace app {

std::vector<StatusLine::Entry>& StatusLine::Fields() {
  static std::vector<Entry> fields;
  return fields;
}

void StatusLine::AddField(std::string key, Field value) { Fields().push_back({std::move(key), std::move(value)}); }
void StatusLine::ClearFields() { Fields().clear(); }

std::string StatusLine::Compose(float gameSeconds, const std::string& scene) {
  char t[32];
  double whole = std::round(gameSeconds);
  // Within a thousandth of a whole second the fraction is dropped: 11.9996 prints as 12, while
  // 12.25 stays 12.25.
  if (std::fabs(gameSeconds - whole) < 1e-3) std::snprintf(t, sizeof t, "%.0f", whole);
  else std::snprintf(t, sizeof t, "%.2f", double(gameSeconds));
  std::string line = std::string("t=") + t + " scene=" + scene;
  for (auto& f : Fields()) line += " " + f.key + "=" + f.value();
  return line;
}

}  // namespace app
