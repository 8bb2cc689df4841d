/*
 * Reads a stored integer, real, text or blob as the int, float or string a caller wants. For the
 * numeric reads text must parse whole as a number, and an int result passes through one range
 * clamp; what cannot be converted comes back as nullopt. The note may be null, and is written only
 * when a value is clamped or refused.
 */
#include "engine/prefs/StoredValue.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// The whole text is one number, nothing around it.
std::optional<int64_t> WholeInteger(std::string_view s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars skips no leading spaces and stops at the first odd character, so '12px' fails on
  // end; a number past int64 fails on ec.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<double> WholeReal(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // from_chars also accepts 'inf' and 'nan', which isfinite turns away; '5e2' passes as 500.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

int Clamp(int64_t v, std::string* note) {
  if (v > INT_MAX || v < INT_MIN) {
    int c = v > INT_MAX ? INT_MAX : INT_MIN;
    if (note)
      *note =
          "holds " + std::to_string(v) + ", beyond the range of a whole number; reading " + std::to_string(c);
    return c;
  }
  return int(v);
}

std::optional<int> FromReal(double d, const StoredValue& v, std::string* note) {
  if (!std::isfinite(d) || std::trunc(d) != d) {
    if (note) *note = "holds " + v.Describe() + ", not a whole number; using the default";
    return std::nullopt;
  }
  // Casting a double outside int64's range is undefined, so huge values go to Clamp as the int64
  // limits; 1e19 ends as INT_MAX.
  if (d >= 9.2e18 || d <= -9.2e18) return Clamp(d > 0 ? INT64_MAX : INT64_MIN, note);
  return Clamp(int64_t(d), note);
}

}  // namespace

std::string StoredValue::Describe() const {
  switch (kind) {
    case Kind::Integer:
      return std::to_string(integer);
    case Kind::Real: {
      char buf[32];
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, real);
      return ec == std::errc() ? std::string(buf, end) : "a real number";
    }
    case Kind::Text:
      return "'" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "'";
    case Kind::Blob:
      break;
  }
  return "a blob";
}

std::optional<int> ReadAsInt(const StoredValue& v, std::string* note) {
  switch (v.kind) {
    case StoredValue::Kind::Integer:
      return Clamp(v.integer, note);
    case StoredValue::Kind::Real:
      return FromReal(v.real, v, note);
    case StoredValue::Kind::Text:
      // The integer parse goes first because a double holds every whole number exactly only up to
      // 2^53; '500.0' fails it and reaches 500 through WholeReal.
      if (auto i = WholeInteger(v.text)) return Clamp(*i, note);
      if (auto d = WholeReal(v.text)) return FromReal(*d, v, note);
      break;
    case StoredValue::Kind::Blob:
      break;
  }
  if (note) *note = "holds " + v.Describe() + ", not a number; using the default";
  return std::nullopt;
}

std::optional<float> ReadAsFloat(const StoredValue& v, std::string* note) {
  switch (v.kind) {
    case StoredValue::Kind::Integer:
      // Large integers round here without a note: 16777217 becomes 16777216.
      return float(v.integer);
    case StoredValue::Kind::Real:
      return float(v.real);
    case StoredValue::Kind::Text:
      if (auto d = WholeReal(v.text)) return float(*d);
      break;
    case StoredValue::Kind::Blob:
      break;
  }
  if (note) *note = "holds " + v.Describe() + ", not a number; using the default";
  return std::nullopt;
}

std::optional<std::string> ReadAsString(const StoredValue& v, std::string* note) {
  // Numbers are not formatted into text, so an integer 500 reads as absent here.
  if (v.kind == StoredValue::Kind::Text) return v.text;
  if (note) *note = "holds " + v.Describe() + ", not text; using the default";
  return std::nullopt;
}

}  // namespace engine
