#pragma once
// An int array packed into one settings value as decimal numbers joined by
// commas ("0,3,12"); the empty array is the empty string.
#include <string>
#include <string_view>
#include <vector>

namespace kits {

class ArrayPrefs {
 public:
  static void SetIntArray(std::string_view key, const std::vector<int>& values);
  // Absent, or stored in a form that does not decode: defaultSize copies of
  // defaultValue (and a log line for the undecodable case).
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);

  static std::string Encode(const std::vector<int>& values);
  static bool Decode(std::string_view text, std::vector<int>& out);
};

}  // namespace kits
