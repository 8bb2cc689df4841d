#pragma once
// The settings store: integers, floats and strings under string keys. Every
// write is stored at once; nothing waits for a flush.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<int> GetInt(std::string_view key) const = 0;
  virtual std::optional<float> GetFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Writes between these land together or not at all; reads in between see
  // them. They nest: the outermost commit writes. A store that keeps
  // everything in memory has nothing to lose between two writes.
  virtual void BeginTransaction() {}
  virtual void CommitTransaction() {}
};

}  // namespace engine
