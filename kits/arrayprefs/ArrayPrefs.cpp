/*
 * Converts between an int vector and comma-joined text, and keeps that text under one settings
 * key. SetIntArray stores what Encode makes; GetIntArray returns what Decode reads back, or the
 * default-filled vector when that fails.
 */
#include "kits/arrayprefs/ArrayPrefs.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace kits {

std::string ArrayPrefs::Encode(const std::vector<int>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  return out;
}

bool ArrayPrefs::Decode(std::string_view text, std::vector<int>& out) {
  out.clear();
  if (text.empty()) return true;
  const char* p = text.data();
  const char* end = p + text.size();
  for (;;) {
    int v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    // A number too big for int fails here, as do a leading space and the gaps in "3,,4" and "3,";
    // out then still holds the numbers read before the failure.
    if (ec != std::errc() || next == p) return false;
    out.push_back(v);
    if (next == end) return true;
    if (*next != ',') return false;
    p = next + 1;
  }
}

void ArrayPrefs::SetIntArray(std::string_view key, const std::vector<int>& values) {
  engine::Prefs::SetString(key, Encode(values));
}

std::vector<int> ArrayPrefs::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  // A negative size becomes 0; cast straight to size_t it would ask for a huge vector.
  std::vector<int> fallback(size_t(defaultSize > 0 ? defaultSize : 0), defaultValue);
  auto stored = engine::Prefs::Store().GetString(key);
  if (!stored) {
    if (engine::Prefs::HasKey(key))
      engine::Log::Warning("array prefs: \"", key, "\" holds no array; using the default");
    return fallback;
  }
  std::vector<int> out;
  if (!Decode(*stored, out)) {
    engine::Log::Warning("array prefs: \"", key, "\" holds \"", *stored, "\", not an array; using the default");
    return fallback;
  }
  return out;
}

}  // namespace kits
