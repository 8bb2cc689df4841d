#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";

std::string TimestampSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool IsDiskRefusal(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_IOERR ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}
}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  OpenResult r = TryOpen();
  if (r == OpenResult::Unreadable) {
    CloseDb();
    SetAside();
    r = TryOpen();
  }
  if (r == OpenResult::Unreadable) {
    CloseDb();
    FallBackToMemory("it cannot be read even after starting afresh");
  } else if (r == OpenResult::Unwritable) {
    CloseDb();
    LoadReadOnlyCopy();
    FallBackToMemory("it cannot be written");
  } else {
    StartCheckpointer();
  }
}

SqliteStore::~SqliteStore() {
  StopCheckpointer();
  if (db_) Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  CloseDb();
}

bool SqliteStore::Exec(const char* sql) const {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStore::OpenResult SqliteStore::TryOpen() {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return IsDiskRefusal(rc) ? OpenResult::Unwritable : OpenResult::Unreadable;
  sqlite3_busy_timeout(db_, 50);
  sqlite3_extended_result_codes(db_, 1);

  // Reading the schema is what finds garbage and truncated files.
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return IsDiskRefusal(rc) && (rc & 0xff) != SQLITE_IOERR ? OpenResult::Unwritable
                                                                              : OpenResult::Unreadable;
  rc = sqlite3_step(st);
  bool ok = rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  if (!ok) return OpenResult::Unreadable;

  // A store of ours has exactly settings(key, value), or nothing yet.
  bool hasSettings = false, otherTables = false;
  rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
  if (rc != SQLITE_OK) return OpenResult::Unreadable;
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (name == "settings") hasSettings = true;
    else otherTables = true;
  }
  sqlite3_finalize(st);
  if (otherTables) return OpenResult::Unreadable;
  if (hasSettings) {
    std::string cols;
    sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('settings')", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      cols += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      cols += sqlite3_column_int(st, 1) ? "*," : ",";
    }
    sqlite3_finalize(st);
    if (cols != "key*,value,") return OpenResult::Unreadable;
  }

  sqlite3_stmt* mode = nullptr;
  sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
  rc = sqlite3_step(mode);
  std::string journal = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
  sqlite3_finalize(mode);
  if (journal != "wal") return OpenResult::Unwritable;
  Exec("PRAGMA synchronous=NORMAL");
  Exec("PRAGMA wal_autocheckpoint=0");  // the checkpoint thread does it
  rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return IsDiskRefusal(rc) ? OpenResult::Unwritable : OpenResult::Unreadable;

  sqlite3_prepare_v3(db_, "SELECT value FROM settings WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
  sqlite3_prepare_v3(db_,
                     "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value=excluded.value",
                     -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  sqlite3_prepare_v3(db_, "DELETE FROM settings WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
  sqlite3_prepare_v3(db_, "SELECT 1 FROM settings WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &exists_, nullptr);
  if (!select_ || !upsert_ || !delete_ || !exists_) return OpenResult::Unreadable;
  return OpenResult::Ok;
}

void SqliteStore::CloseDb() {
  for (sqlite3_stmt** st : {&select_, &upsert_, &delete_, &exists_}) {
    if (*st) sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::SetAside() {
  setAside_ = path_ + ".unreadable-" + TimestampSuffix();
  std::error_code ec;
  fs::rename(path_, setAside_, ec);
  if (ec) {
    Log::Warning("profile: ", path_, " is not a readable settings store and could not be moved aside (",
                 ec.message(), "); playing with a profile in memory");
    setAside_.clear();
    return;
  }
  // Its journal files belong to it, not to the fresh profile.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignore;
    if (fs::exists(path_ + suffix, ignore)) fs::rename(path_ + suffix, setAside_ + suffix, ignore);
  }
  Log::Warning("profile: ", path_, " is not a readable settings store; moved it to ", setAside_,
               " and started a fresh profile");
}

void SqliteStore::LoadReadOnlyCopy() {
  // Keep what the player had, even if nothing new can be stored.
  std::string uri = "file:" + path_ + "?immutable=1";
  sqlite3* ro = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &ro, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(ro, "SELECT key, value FROM settings", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        switch (sqlite3_column_type(st, 1)) {
          case SQLITE_INTEGER: memory_.SetInt(key, sqlite3_column_int(st, 1)); break;
          case SQLITE_FLOAT: memory_.SetFloat(key, float(sqlite3_column_double(st, 1))); break;
          case SQLITE_TEXT:
            memory_.SetString(key, reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            break;
          default: break;
        }
      }
      sqlite3_finalize(st);
    }
  }
  if (ro) sqlite3_close_v2(ro);
}

void SqliteStore::FallBackToMemory(const char* why) {
  if (memoryOnly_) return;
  memoryOnly_ = true;
  Log::Warning("profile: ", path_, " ", why, "; progress from now on is kept only until the game closes");
}

sqlite3_stmt* SqliteStore::Lookup(std::string_view key) const {
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  if (sqlite3_step(select_) == SQLITE_ROW) return select_;
  sqlite3_reset(select_);
  return nullptr;
}

std::optional<int> SqliteStore::GetInt(std::string_view key) const {
  if (memoryOnly_) return memory_.GetInt(key);
  sqlite3_stmt* st = Lookup(key);
  if (!st) return std::nullopt;
  std::optional<int> out;
  if (sqlite3_column_type(st, 0) == SQLITE_INTEGER) out = sqlite3_column_int(st, 0);
  sqlite3_reset(st);
  return out;
}

std::optional<float> SqliteStore::GetFloat(std::string_view key) const {
  if (memoryOnly_) return memory_.GetFloat(key);
  sqlite3_stmt* st = Lookup(key);
  if (!st) return std::nullopt;
  std::optional<float> out;
  if (sqlite3_column_type(st, 0) == SQLITE_FLOAT) out = float(sqlite3_column_double(st, 0));
  sqlite3_reset(st);
  return out;
}

std::optional<std::string> SqliteStore::GetString(std::string_view key) const {
  if (memoryOnly_) return memory_.GetString(key);
  sqlite3_stmt* st = Lookup(key);
  if (!st) return std::nullopt;
  std::optional<std::string> out;
  if (sqlite3_column_type(st, 0) == SQLITE_TEXT)
    out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), size_t(sqlite3_column_bytes(st, 0)));
  sqlite3_reset(st);
  return out;
}

bool SqliteStore::HasKey(std::string_view key) const {
  if (memoryOnly_) return memory_.HasKey(key);
  sqlite3_reset(exists_);
  sqlite3_bind_text(exists_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  bool found = sqlite3_step(exists_) == SQLITE_ROW;
  sqlite3_reset(exists_);
  return found;
}

template <typename Bind>
void SqliteStore::Write(std::string_view key, Bind&& bind) {
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  bind(upsert_);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  if (rc == SQLITE_DONE) return;
  // The disk refused: carry on in memory with everything stored so far.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      switch (sqlite3_column_type(st, 1)) {
        case SQLITE_INTEGER: memory_.SetInt(k, sqlite3_column_int(st, 1)); break;
        case SQLITE_FLOAT: memory_.SetFloat(k, float(sqlite3_column_double(st, 1))); break;
        case SQLITE_TEXT: memory_.SetString(k, reinterpret_cast<const char*>(sqlite3_column_text(st, 1))); break;
        default: break;
      }
    }
    sqlite3_finalize(st);
  }
  FallBackToMemory(sqlite3_errstr(rc));
  StopCheckpointer();
  CloseDb();
}

void SqliteStore::SetInt(std::string_view key, int value) {
  if (!memoryOnly_) Write(key, [value](sqlite3_stmt* st) { sqlite3_bind_int(st, 2, value); });
  if (memoryOnly_) memory_.SetInt(key, value);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
  if (!memoryOnly_) Write(key, [value](sqlite3_stmt* st) { sqlite3_bind_double(st, 2, double(value)); });
  if (memoryOnly_) memory_.SetFloat(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
  if (!memoryOnly_)
    Write(key, [value](sqlite3_stmt* st) { sqlite3_bind_text(st, 2, value.data(), int(value.size()), SQLITE_STATIC); });
  if (memoryOnly_) memory_.SetString(key, value);
}

void SqliteStore::DeleteKey(std::string_view key) {
  if (memoryOnly_) return memory_.DeleteKey(key);
  sqlite3_reset(delete_);
  sqlite3_bind_text(delete_, 1, key.data(), int(key.size()), SQLITE_STATIC);
  int rc = sqlite3_step(delete_);
  sqlite3_reset(delete_);
  if (rc != SQLITE_DONE) Log::Warning("profile: could not delete \"", key, "\": ", sqlite3_errstr(rc));
}

void SqliteStore::DeleteAll() {
  if (memoryOnly_) return memory_.DeleteAll();
  Exec("DELETE FROM settings");
}

void SqliteStore::Checkpoint() {
  if (db_) Exec("PRAGMA wal_checkpoint(PASSIVE)");
}

void SqliteStore::StartCheckpointer() {
  checkpointer_ = std::thread([this] {
    // A connection of its own: SQLite lets it checkpoint while the main
    // thread keeps writing.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      if (db) sqlite3_close_v2(db);
      return;
    }
    sqlite3_busy_timeout(db, 0);
    std::unique_lock lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_; });
      if (stop_) break;
      lock.unlock();
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    sqlite3_close_v2(db);
  });
}

void SqliteStore::StopCheckpointer() {
  if (!checkpointer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  checkpointer_.join();
}

}  // namespace engine
