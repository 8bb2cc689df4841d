#pragma once
// A settings store that lives and dies with the process: tests, and the
// fallback when the profile file cannot be written.
#include <map>
#include <string>
#include <variant>

#include "engine/prefs/SettingsStore.h"

namespace engine {

class MemoryStore : public SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  std::optional<int> GetInt(std::string_view key) const override;
  std::optional<float> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
