/*
 * Gives the whole game one settings store behind static calls, and works out where its files
 * belong. Every getter and setter goes through Store() to whichever store was installed last.
 */
#include "engine/prefs/Prefs.h"

#include <cstdlib>

#include "engine/prefs/MemoryStore.h"

namespace engine {
namespace {
// Built on first use, so a call made during static initialisation already finds a memory store.
std::unique_ptr<SettingsStore>& Current() {
  static std::unique_ptr<SettingsStore> store = std::make_unique<MemoryStore>();
  return store;
}
}  // namespace

SettingsStore& Prefs::Store() { return *Current(); }
// The previous store is destroyed here, so no reference from Store() or open PrefsTransaction may
// outlive this call. The new store must not be null.
void Prefs::Use(std::unique_ptr<SettingsStore> store) { Current() = std::move(store); }
void Prefs::UseMemory() { Current() = std::make_unique<MemoryStore>(); }

int Prefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key).value_or(fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key).value_or(fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  auto v = Store().GetString(key);
  return v ? *v : std::string(fallback);
}
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

std::string Prefs::DataDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/citybound";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/citybound";
  // With neither variable the folder is relative to the working directory.
  return ".citybound";
}

std::string Prefs::DefaultProfilePath() { return DataDirectory() + "/profile.db"; }

}  // namespace engine
