#pragma once
// An in-memory settings store that remembers which writes were made
// together: each write outside a transaction is a group of its own, each
// outermost transaction one group of every key it wrote.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/MemoryStore.h"

namespace testing_support {

class GroupingStore : public engine::MemoryStore {
 public:
  std::vector<std::vector<std::string>> groups;

  void BeginTransaction() override {
    if (depth_++ == 0) groups.emplace_back();
  }
  void CommitTransaction() override { --depth_; }
  void SetInt(std::string_view key, int value) override { Note(key), MemoryStore::SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { Note(key), MemoryStore::SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    Note(key), MemoryStore::SetString(key, value);
  }

  // True when one group holds every key given.
  bool Together(const std::vector<std::string>& keys) const {
    return std::any_of(groups.begin(), groups.end(), [&](const std::vector<std::string>& g) {
      return std::all_of(keys.begin(), keys.end(),
                         [&](const std::string& k) { return std::find(g.begin(), g.end(), k) != g.end(); });
    });
  }

 private:
  void Note(std::string_view key) {
    if (depth_ == 0)
      groups.push_back({std::string(key)});
    else
      groups.back().emplace_back(key);
  }
  int depth_ = 0;
};

}  // namespace testing_support
