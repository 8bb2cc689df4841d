#pragma once
// The profile on disk: one SQLite table settings(key TEXT PRIMARY KEY, value)
// in WAL mode with synchronous=NORMAL, one committed statement per write, so
// a value survives the program being killed once its write returned. WAL
// checkpoints run on a thread of their own, never inside a frame.
//
// A file that is not a readable store is renamed aside (never overwritten)
// and a fresh profile starts; a store that cannot be written is reported
// once and the game goes on with the values in memory.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public SettingsStore {
 public:
  // Opens (or creates) the store at path; never fails, see above.
  explicit SqliteStore(std::string path);
  ~SqliteStore() override;

  std::optional<int> GetInt(std::string_view key) const override;
  std::optional<float> GetFloat(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::string& path() const { return path_; }
  // Where an unreadable file was moved, or empty.
  const std::string& setAsidePath() const { return setAside_; }
  // True once the store fell back to memory because the disk refused.
  bool inMemoryOnly() const { return memoryOnly_; }
  // Runs a checkpoint now (tests, shutdown); normally the thread does it.
  void Checkpoint();

 private:
  enum class OpenResult { Ok, Unreadable, Unwritable };
  OpenResult TryOpen();
  void SetAside();
  void FallBackToMemory(const char* why);
  void LoadReadOnlyCopy();
  bool Exec(const char* sql) const;
  sqlite3_stmt* Lookup(std::string_view key) const;  // stepped to the row, or null
  template <typename Bind>
  void Write(std::string_view key, Bind&& bind);
  void StartCheckpointer();
  void StopCheckpointer();
  void CloseDb();

  std::string path_;
  std::string setAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* exists_ = nullptr;
  bool memoryOnly_ = false;
  MemoryStore memory_;

  std::thread checkpointer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace engine
