#pragma once
// The profile on disk: one SQLite table settings(key TEXT PRIMARY KEY, value)
// in WAL mode with synchronous=NORMAL, one committed transaction per write
// (or per group of writes that belong together), so a value survives the
// program being killed once its write returned.
//
// A file that is not a readable store is renamed aside (never overwritten)
// and a fresh profile starts; a path that is not a regular file, or a store
// that cannot be written, is reported once and the game goes on with the
// values in memory.
//
// Another program holding the file's lock is not a refusal: a write waits a
// short while, then joins a queue that the store's own thread writes as soon
// as the lock goes. Reads see queued values, so every caller still sees the
// latest one. Only a lock that outlasts the long bound is reported, and its
// queued writes still land when it ends.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/SettingsStore.h"
#include "engine/prefs/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteWriteStatements;

class SqliteStore : public SettingsStore {
 public:
  struct Bounds {
    std::chrono::milliseconds busyWait{100};       // a write waits this long for a lock
    std::chrono::milliseconds reportAfter{10000};  // a lock held longer is reported
  };

  // Opens (or creates) the store at path; never fails, see above.
  explicit SqliteStore(std::string path) : SqliteStore(std::move(path), Bounds{}) {}
  SqliteStore(std::string path, Bounds bounds);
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
  void BeginTransaction() override;
  void CommitTransaction() override;

  const std::string& path() const { return path_; }
  // Where an unreadable file was moved, or empty.
  const std::string& setAsidePath() const { return setAside_; }
  // True once the store fell back to memory because the disk refused.
  bool inMemoryOnly() const;
  // Writes waiting for another program's lock to go.
  size_t queuedWrites() const;
  // Runs a checkpoint now (tests, shutdown); normally the thread does it.
  void Checkpoint();

  struct Op {
    enum class Kind { Set, Erase, EraseAll } kind;
    std::string key;
    StoredValue value;
  };
  using Batch = std::vector<Op>;

 private:
  enum class OpenResult { Ok, Unreadable, Unwritable };
  enum class Found { No, Value, Erased };
  OpenResult TryOpen();
  void SetAside();
  void FallBackToMemory(const char* why);  // mutex_ held
  void LoadAll(sqlite3* db);               // mutex_ held
  void LoadReadOnlyCopy();
  bool Exec(const char* sql) const;
  Found FindPending(std::string_view key, StoredValue& out) const;
  std::optional<StoredValue> Read(std::string_view key) const;
  template <typename T>
  std::optional<T> Convert(std::string_view key,
                           std::optional<T> (*as)(const StoredValue&, std::string*)) const;
  void Submit(Op op);
  void Apply(Batch batch);
  void ApplyToMemory(const Batch& batch);  // mutex_ held
  void StartWorker();
  void StopWorker();
  void Worker();
  void CloseDb();

  std::string path_;
  std::string setAside_;
  Bounds bounds_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* exists_ = nullptr;
  std::unique_ptr<SqliteWriteStatements> writes_;

  int depth_ = 0;  // open transactions; their writes wait in open_
  Batch open_;

  // Shared with the worker thread.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Batch> queued_;
  std::chrono::steady_clock::time_point queuedSince_;
  bool reportedLocked_ = false;
  bool memoryOnly_ = false;
  std::map<std::string, StoredValue, std::less<>> memory_;
  bool stop_ = false;
  std::thread worker_;

  mutable std::set<std::string, std::less<>> noted_;  // keys already logged once
};

}  // namespace engine
