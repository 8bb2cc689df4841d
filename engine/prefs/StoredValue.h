#pragma once
// A value as the profile file holds it, whatever kind another program or an
// older build wrote, and the rules for reading it as the kind a caller asks
// for. Exact numbers cross kinds ('500' and 500.0 are 500); anything else
// reads as absent, and the caller's default stands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct StoredValue {
  enum class Kind { Integer, Real, Text, Blob };
  Kind kind = Kind::Integer;
  int64_t integer = 0;
  double real = 0;
  std::string text;

  static StoredValue Int(int64_t v) { return {Kind::Integer, v, 0, {}}; }
  static StoredValue Real(double v) { return {Kind::Real, 0, v, {}}; }
  static StoredValue Text(std::string v) { return {Kind::Text, 0, 0, std::move(v)}; }
  std::string Describe() const;
};

// Each reports why a value does not read (or reads clamped) through `note`,
// which the store turns into one log line per key.
std::optional<int> ReadAsInt(const StoredValue& v, std::string* note);
std::optional<float> ReadAsFloat(const StoredValue& v, std::string* note);
std::optional<std::string> ReadAsString(const StoredValue& v, std::string* note);

}  // namespace engine
