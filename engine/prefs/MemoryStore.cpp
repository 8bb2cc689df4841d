/*
 * Keeps settings in a sorted map from key to a variant, which remembers whether the last write was
 * an int, a float or a string. A getter answers only for that same kind, so after SetInt("a", 3)
 * GetFloat("a") gives nothing.
 */
#include "engine/prefs/MemoryStore.h"

namespace engine {

// A value read as another kind gives nothing, as a typed store would.
std::optional<int> MemoryStore::GetInt(std::string_view key) const {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
  return std::get<int>(it->second);
}

std::optional<float> MemoryStore::GetFloat(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
  return std::get<float>(it->second);
}

std::optional<std::string> MemoryStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

// Replaces the kind along with the value: an int written over a string leaves an int.
void MemoryStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void MemoryStore::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemoryStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}
bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemoryStore::DeleteKey(std::string_view key) {
  // A key that is not there is left alone.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}
void MemoryStore::DeleteAll() { values_.clear(); }

}  // namespace engine
