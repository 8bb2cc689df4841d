#pragma once
// The settings store the game uses, reachable from anywhere as PlayerPrefs
// would be. The front end installs the profile file; until then (and in
// tests) values live in memory.
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/SettingsStore.h"

namespace engine {

class Prefs {
 public:
  static SettingsStore& Store();
  static void Use(std::unique_ptr<SettingsStore> store);
  // Fresh in-memory store: what a test fixture calls in its set-up.
  static void UseMemory();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // $XDG_DATA_HOME/citybound/profile.db, else ~/.local/share/citybound/profile.db.
  static std::string DefaultProfilePath();
  // The folder the game writes its own files to (screenshots, caches).
  static std::string DataDirectory();
};

}  // namespace engine
