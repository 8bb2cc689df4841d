/*
 * Keeps settings in one SQLite file and carries on in memory when the file cannot be used. Setters
 * pass through Submit, which collects them in open_ during a transaction and otherwise hands them
 * to Apply; that writes them, queues them while another program holds the file, or switches to
 * memory. Reads look at pending writes first, then at memory or the file, so they show the latest
 * value. A worker thread drains the queue and checkpoints; mutex_ guards what the two threads
 * share.
 */
#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
// The value column has no declared type, so SQLite keeps each value in the kind it was bound with,
// which Column then reads back.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
// The first 16 bytes of an SQLite 3 file, the closing zero included.
constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
constexpr size_t kHeaderBytes = 100;

std::string TimestampSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// SQLite's extended codes carry the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and
// 778 & 0xff is 10, SQLITE_IOERR.
bool IsDiskRefusal(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_IOERR ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// A passing state, unlike a disk refusal: the write is kept in the queue and tried again.
bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite reads a file shorter than its header as an empty database and
// would write over it; anything that is not empty must start like a store.
bool HeaderLooksLikeStore(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  // A missing or empty file passes, because opening it simply creates a new store.
  if (ec || size == 0) return true;
  if (size < kHeaderBytes) return false;
  char head[sizeof kMagic] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(head, sizeof head)) return false;
  return std::memcmp(head, kMagic, sizeof kMagic) == 0;
}

// A blob and a NULL both come back as kind Blob, without their contents.
StoredValue Column(sqlite3_stmt* st, int col) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
      return StoredValue::Int(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT:
      return StoredValue::Real(sqlite3_column_double(st, col));
    case SQLITE_TEXT:
      // The text is fetched before its byte count, the order in which SQLite reports the length of
      // the UTF-8 form. Using the count keeps zero bytes inside the text.
      return StoredValue::Text(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                           size_t(sqlite3_column_bytes(st, col))));
    default:
      break;
  }
  StoredValue blob;
  blob.kind = StoredValue::Kind::Blob;
  return blob;
}

void Bind(sqlite3_stmt* st, int index, const StoredValue& v) {
  switch (v.kind) {
    case StoredValue::Kind::Integer:
      sqlite3_bind_int64(st, index, v.integer);
      break;
    case StoredValue::Kind::Real:
      sqlite3_bind_double(st, index, v.real);
      break;
    case StoredValue::Kind::Text:
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
      sqlite3_bind_text(st, index, v.text.data(), int(v.text.size()), SQLITE_TRANSIENT);
      break;
    case StoredValue::Kind::Blob:
      sqlite3_bind_null(st, index);
      break;
  }
}

}  // namespace

// The write statements of one connection, prepared once.
struct SqliteWriteStatements {
  // Borrowed, not owned: this object has to be destroyed before the connection is closed.
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  explicit SqliteWriteStatements(sqlite3* connection) : db(connection) {}
  ~SqliteWriteStatements() {
    // Finalizing null does nothing, so statements that were never prepared need no check.
    for (sqlite3_stmt* st : {upsert, erase, eraseAll}) sqlite3_finalize(st);
  }
  // Prepares the statement for this kind on first use and returns the stored one afterwards. Null
  // means the preparation failed; the slot stays empty, so the next call tries again.
  sqlite3_stmt* For(SqliteStore::Op::Kind kind) {
    sqlite3_stmt** slot = kind == SqliteStore::Op::Kind::Set     ? &upsert
                          : kind == SqliteStore::Op::Kind::Erase ? &erase
                                                                 : &eraseAll;
    const char* sql = kind == SqliteStore::Op::Kind::Set
                          ? "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value=excluded.value"
                      : kind == SqliteStore::Op::Kind::Erase ? "DELETE FROM settings WHERE key=?1"
                                                             : "DELETE FROM settings";
    if (!*slot) sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
    return *slot;
  }
};

namespace {
using WriteStatements = SqliteWriteStatements;

int Step(WriteStatements& w, const SqliteStore::Op& op) {
  sqlite3_stmt* st = w.For(op.kind);
  // A missing statement must not be reported as success, even if the connection holds no error
  // code.
  if (!st) return sqlite3_errcode(w.db) == SQLITE_OK ? SQLITE_ERROR : sqlite3_errcode(w.db);
  // The statement is shared by all writes of its kind, so the last run and its bound values are
  // cleared before new ones go in.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (op.kind != SqliteStore::Op::Kind::EraseAll)
    sqlite3_bind_text(st, 1, op.key.data(), int(op.key.size()), SQLITE_TRANSIENT);
  if (op.kind == SqliteStore::Op::Kind::Set) Bind(st, 2, op.value);
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  // These statements return no rows, so SQLITE_DONE is their only success; it becomes SQLITE_OK
  // for the callers to compare with.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// One transaction for the whole batch: all of it lands or none of it. A
// single write is a transaction of its own already.
int WriteBatch(WriteStatements& w, const SqliteStore::Batch& batch) {
  if (batch.size() == 1) return Step(w, batch.front());
  // IMMEDIATE takes the write lock at the start, so a file locked by another program shows as busy
  // before any write of the batch has run.
  int rc = sqlite3_exec(w.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const auto& op : batch) {
    rc = Step(w, op);
    if (rc != SQLITE_OK) {
      sqlite3_exec(w.db, "ROLLBACK", nullptr, nullptr, nullptr);
      return rc;
    }
  }
  rc = sqlite3_exec(w.db, "COMMIT", nullptr, nullptr, nullptr);
  // A commit that fails as busy leaves the transaction open. Rolling it back lets the same batch
  // be tried again from its beginning.
  if (rc != SQLITE_OK) sqlite3_exec(w.db, "ROLLBACK", nullptr, nullptr, nullptr);
  return rc;
}
}  // namespace

SqliteStore::SqliteStore(std::string path, Bounds bounds) : path_(std::move(path)), bounds_(bounds) {
  std::error_code ec;
  // A pipe, a device or a folder under the profile's name would hang or
  // fail every open; it is not ours to move either.
  auto status = fs::status(path_, ec);
  if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
    std::lock_guard lock(mutex_);
    FallBackToMemory("is not a regular file");
    return;
  }
  fs::path parent = fs::path(path_).parent_path();
  // An error here is not looked at: if the folder is missing, opening the file fails and decides
  // the outcome.
  if (!parent.empty()) fs::create_directories(parent, ec);

  OpenResult r = TryOpen();
  if (r == OpenResult::Unreadable) {
    // The file must be closed before it is renamed, and the second TryOpen needs empty handles.
    CloseDb();
    SetAside();
    // Tried once more only. If the file could not be moved, this meets it again and the store ends
    // up in memory.
    r = TryOpen();
  }
  std::lock_guard lock(mutex_);
  if (r == OpenResult::Unreadable) {
    CloseDb();
    FallBackToMemory("cannot be read even after starting afresh");
  } else if (r == OpenResult::Unwritable) {
    CloseDb();
    // The old values are loaded before the switch, so the first read in memory already finds them.
    LoadReadOnlyCopy();
    FallBackToMemory("cannot be written");
  } else {
    StartWorker();
  }
}

SqliteStore::~SqliteStore() {
  if (depth_ > 0) {
    // A transaction left open is committed, not dropped. Whatever the nesting, say 3, setting the
    // depth to 1 lets a single commit reach zero.
    depth_ = 1;
    CommitTransaction();
  }
  // The worker is joined first; from here on the queue has one user and is handled without the
  // lock.
  StopWorker();
  if (db_ && !memoryOnly_ && !queued_.empty()) {
    // A last try for what still waits; the lock may have just gone.
    sqlite3_busy_timeout(db_, 1000);
    WriteStatements w(db_);
    while (!queued_.empty() && WriteBatch(w, queued_.front()) == SQLITE_OK) queued_.pop_front();
    if (!queued_.empty())
      Log::Warning("profile: ", path_, " stayed locked by another program; ", queued_.size(),
                   " queued writes are lost");
  }
  // Copies the write-ahead log into the main file and cuts the log to zero length.
  if (db_ && !memoryOnly_) Exec("PRAGMA wal_checkpoint(TRUNCATE)");
  CloseDb();
}

bool SqliteStore::Exec(const char* sql) const {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Sorts the file into three cases: usable, unwritable (its values are still worth loading) and
// unreadable (to be set aside). On failure db_ may be left open, so the constructor calls CloseDb
// after either bad result.
SqliteStore::OpenResult SqliteStore::TryOpen() {
  if (!HeaderLooksLikeStore(path_)) return OpenResult::Unreadable;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return IsDiskRefusal(rc) ? OpenResult::Unwritable : OpenResult::Unreadable;
  sqlite3_busy_timeout(db_, int(bounds_.busyWait.count()));
  sqlite3_extended_result_codes(db_, 1);

  // Reading the schema is what finds garbage and truncated files.
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
  // An I/O error while reading counts as unreadable here; the other refusals mean the file may be
  // fine but cannot be used for writing.
  if (rc != SQLITE_OK)
    return IsDiskRefusal(rc) && (rc & 0xff) != SQLITE_IOERR ? OpenResult::Unwritable : OpenResult::Unreadable;
  rc = sqlite3_step(st);
  bool ok =
      rc == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  if (!ok) return OpenResult::Unreadable;

  // A store of ours has exactly settings(key, value), or nothing yet.
  bool hasSettings = false, otherTables = false;
  rc = sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
  if (rc != SQLITE_OK) return OpenResult::Unreadable;
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (name == "settings")
      hasSettings = true;
    else
      otherTables = true;
  }
  sqlite3_finalize(st);
  // A database with other tables belongs to some other program, so it is not written to.
  if (otherTables) return OpenResult::Unreadable;
  if (hasSettings) {
    std::string cols;
    sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('settings')", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      cols += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      // A star marks a primary key column, so settings(key TEXT PRIMARY KEY, value) gives
      // "key*,value,". Another name, order or extra column gives a different string.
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
  // In WAL mode this skips the disk sync at each commit: a power cut can lose the last commits but
  // does not damage the file.
  Exec("PRAGMA synchronous=NORMAL");
  Exec("PRAGMA wal_autocheckpoint=0");  // the store's thread does it
  rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return IsDiskRefusal(rc) ? OpenResult::Unwritable : OpenResult::Unreadable;

  sqlite3_prepare_v3(db_, "SELECT value FROM settings WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &select_,
                     nullptr);
  sqlite3_prepare_v3(db_, "SELECT 1 FROM settings WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &exists_,
                     nullptr);
  if (!select_ || !exists_) return OpenResult::Unreadable;
  writes_ = std::make_unique<SqliteWriteStatements>(db_);
  return OpenResult::Ok;
}

// Statements are finalized before their connection is closed. The pointers are cleared, so a
// second call does nothing and TryOpen can start again.
void SqliteStore::CloseDb() {
  writes_.reset();
  for (sqlite3_stmt** st : {&select_, &exists_}) {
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
    // An empty setAside_ records that nothing was moved.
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

// Adds the file's rows to memory_, overwriting equal keys and keeping others. It is called with
// mutex_ held, and pending writes have to be applied after it, or older stored values would win.
void SqliteStore::LoadAll(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &st, nullptr) != SQLITE_OK) return;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(st, 0);
    // SQLite allows NULL in a TEXT primary key; such a row has no name to store it under.
    if (key) memory_.insert_or_assign(reinterpret_cast<const char*>(key), Column(st, 1));
  }
  sqlite3_finalize(st);
}

void SqliteStore::LoadReadOnlyCopy() {
  // Keep what the player had, even if nothing new can be stored.
  std::string uri = "file:" + path_ + "?immutable=1";
  sqlite3* ro = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &ro, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
    LoadAll(ro);
  if (ro) sqlite3_close_v2(ro);
}

// Called with mutex_ held, so a reader on another thread sees the loaded values and the switch
// together. Only the first reason is logged, and there is no way back to the file.
void SqliteStore::FallBackToMemory(const char* why) {
  if (memoryOnly_) return;
  memoryOnly_ = true;
  Log::Warning("profile: ", path_, " ", why, "; progress from now on is kept only until the game closes");
}

bool SqliteStore::inMemoryOnly() const {
  std::lock_guard lock(mutex_);
  return memoryOnly_;
}

size_t SqliteStore::queuedWrites() const {
  std::lock_guard lock(mutex_);
  return queued_.size();
}

// Searches from the newest write to the oldest and stops at the first that settles the key. With
// a=1 queued and an erase of a in open_, the answer is Erased. An EraseAll settles every key, so
// it is tested before the names are compared.
SqliteStore::Found SqliteStore::FindPending(std::string_view key, StoredValue& out) const {
  auto scan = [&](const Batch& b) -> Found {
    for (auto it = b.rbegin(); it != b.rend(); ++it) {
      if (it->kind == Op::Kind::EraseAll) return Found::Erased;
      if (it->key != key) continue;
      if (it->kind == Op::Kind::Erase) return Found::Erased;
      out = it->value;
      return Found::Value;
    }
    return Found::No;
  };
  // The open transaction holds later writes than anything in the queue.
  if (Found f = scan(open_); f != Found::No) return f;
  for (auto it = queued_.rbegin(); it != queued_.rend(); ++it)
    if (Found f = scan(*it); f != Found::No) return f;
  return Found::No;
}

std::optional<StoredValue> SqliteStore::Read(std::string_view key) const {
  std::lock_guard lock(mutex_);
  StoredValue v;
  // Pending writes come first in memory mode as well, since an open transaction has not reached
  // memory_ yet.
  switch (FindPending(key, v)) {
    case Found::Value:
      return v;
    case Found::Erased:
      return std::nullopt;
    case Found::No:
      break;
  }
  if (memoryOnly_) {
    auto it = memory_.find(key);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
  }
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  std::optional<StoredValue> out;
  if (sqlite3_step(select_) == SQLITE_ROW) out = Column(select_, 0);
  // Resetting ends the read; a statement left on its row would hold back checkpoints of the log.
  sqlite3_reset(select_);
  return out;
}

// Reads the stored value in whatever kind it has and lets the given function turn it into T. That
// function may leave a note about the conversion, which is logged once per key through noted_.
template <typename T>
std::optional<T> SqliteStore::Convert(std::string_view key,
                                      std::optional<T> (*as)(const StoredValue&, std::string*)) const {
  auto stored = Read(key);
  if (!stored) return std::nullopt;
  std::string note;
  std::optional<T> out = as(*stored, &note);
  // One line per key, however often a frame reads it; the stored value
  // stays as it is for whoever wrote it.
  if (!note.empty() && noted_.insert(std::string(key)).second) Log::Warning("profile: \"", key, "\" ", note);
  return out;
}

std::optional<int> SqliteStore::GetInt(std::string_view key) const { return Convert<int>(key, &ReadAsInt); }
std::optional<float> SqliteStore::GetFloat(std::string_view key) const {
  return Convert<float>(key, &ReadAsFloat);
}
std::optional<std::string> SqliteStore::GetString(std::string_view key) const {
  return Convert<std::string>(key, &ReadAsString);
}

// Counts pending writes too, and asks only whether there is a value, not of which kind.
bool SqliteStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void SqliteStore::SetInt(std::string_view key, int value) {
  Submit({Op::Kind::Set, std::string(key), StoredValue::Int(value)});
}
void SqliteStore::SetFloat(std::string_view key, float value) {
  // Widening a float to double is exact, so nothing is lost on the way to the file.
  Submit({Op::Kind::Set, std::string(key), StoredValue::Real(double(value))});
}
void SqliteStore::SetString(std::string_view key, std::string_view value) {
  Submit({Op::Kind::Set, std::string(key), StoredValue::Text(std::string(value))});
}
void SqliteStore::DeleteKey(std::string_view key) { Submit({Op::Kind::Erase, std::string(key), {}}); }
void SqliteStore::DeleteAll() { Submit({Op::Kind::EraseAll, {}, {}}); }

// Only counts. SQLite hears nothing until the outermost commit, so an open transaction does not
// lock the file.
void SqliteStore::BeginTransaction() { ++depth_; }

void SqliteStore::CommitTransaction() {
  // A commit without a begin is ignored. At depth 2 the inner commit only lowers it to 1, and the
  // outer one does the work.
  if (depth_ == 0 || --depth_ > 0) return;
  Batch batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(open_);
  }
  // Apply takes the lock itself, so the block above has released it by now.
  if (!batch.empty()) Apply(std::move(batch));
}

void SqliteStore::Submit(Op op) {
  if (depth_ > 0) {
    std::lock_guard lock(mutex_);
    open_.push_back(std::move(op));
    return;
  }
  Batch batch;
  batch.push_back(std::move(op));
  Apply(std::move(batch));
}

// Order matters: a set followed by an erase of the same key leaves nothing, the reverse leaves the
// value. The caller holds mutex_.
void SqliteStore::ApplyToMemory(const Batch& batch) {
  for (const auto& op : batch) {
    if (op.kind == Op::Kind::Set)
      memory_.insert_or_assign(op.key, op.value);
    else if (op.kind == Op::Kind::Erase) {
      auto it = memory_.find(op.key);
      if (it != memory_.end()) memory_.erase(it);
    } else
      memory_.clear();
  }
}

void SqliteStore::Apply(Batch batch) {
  std::unique_lock lock(mutex_);
  if (memoryOnly_) return ApplyToMemory(batch);
  // Behind queued writes a new one waits its turn, or it would land first.
  if (!queued_.empty()) {
    // The whole batch becomes one entry, so the worker still writes it as one transaction.
    queued_.push_back(std::move(batch));
    wake_.notify_all();
    return;
  }
  int rc = WriteBatch(*writes_, batch);
  if (rc == SQLITE_OK) return;
  if (IsBusy(rc)) {
    queued_.push_back(std::move(batch));
    // Set only when the queue goes from empty to filled, so the worker can measure how long the
    // file has been locked.
    queuedSince_ = std::chrono::steady_clock::now();
    wake_.notify_all();
    return;
  }
  // The disk refused: carry on in memory with everything stored so far.
  LoadAll(db_);
  // The batch goes on top of what LoadAll read from the file. Nothing else can be waiting, since
  // the queue was found empty above.
  ApplyToMemory(batch);
  FallBackToMemory(sqlite3_errstr(rc));
}

void SqliteStore::StartWorker() {
  worker_ = std::thread([this] { Worker(); });
}

void SqliteStore::Worker() {
  // A connection of its own: it checkpoints and writes the queue while the
  // main thread keeps reading.
  sqlite3* db = nullptr;
  // Opened without the create flag: TryOpen has already made the file.
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    if (db) sqlite3_close_v2(db);
    return;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, int(bounds_.busyWait.count()));
  {
    WriteStatements writes(db);
    std::unique_lock lock(mutex_);
    while (!stop_) {
      if (queued_.empty()) {
        // Sleeps until there is work or a stop, at most two seconds. Running out of time with an
        // empty queue is the cue for a checkpoint.
        wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_ || !queued_.empty(); });
        if (stop_) break;
        if (queued_.empty()) {
          lock.unlock();
          // Done without the lock, so the game can read and write meanwhile. PASSIVE copies what
          // it can and does not wait for others using the file.
          sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
          lock.lock();
        }
        continue;
      }
      // Only this thread takes from the front; the main thread only appends
      // while anything is queued.
      Batch batch = queued_.front();
      // The batch stays at the front of the queue while a copy is written. Reads therefore still
      // find its values, and new writes still line up behind it.
      lock.unlock();
      int rc = WriteBatch(writes, batch);
      lock.lock();
      if (rc == SQLITE_OK) {
        // Removed only after it is stored, so there is no moment when a value is in neither the
        // queue nor the file.
        queued_.pop_front();
        if (queued_.empty() && reportedLocked_) {
          reportedLocked_ = false;
          Log::Info("profile: ", path_, " is free again; the queued progress is saved");
        }
        continue;
      }
      if (IsBusy(rc)) {
        // A short lock passes unmentioned; a long one is logged once, until the queue has been
        // emptied.
        if (!reportedLocked_ && std::chrono::steady_clock::now() - queuedSince_ >= bounds_.reportAfter) {
          reportedLocked_ = true;
          Log::Warning("profile: ", path_, " cannot be written: another program has held it locked for ",
                       bounds_.reportAfter.count() / 1000.0,
                       " s; progress is kept and written when it lets go");
        }
        // Gives up the lock during the pause. Only a stop ends it early; a new write would meet
        // the same locked file.
        wake_.wait_for(lock, bounds_.busyWait, [this] { return stop_; });
        continue;
      }
      LoadAll(db);
      // Stored values first, then each waiting batch from the oldest on, the refused one included,
      // so memory ends with the latest values. The queue can then be cleared.
      for (const auto& b : queued_) ApplyToMemory(b);
      queued_.clear();
      FallBackToMemory(sqlite3_errstr(rc));
      break;
    }
    lock.unlock();
  }  // the statements go before their connection
  sqlite3_close_v2(db);
}

void SqliteStore::StopWorker() {
  // There is no thread to join when the constructor fell back to memory.
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot check stop_, miss the change and then go to sleep
    // past the wake-up.
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SqliteStore::Checkpoint() {
  // Copies finished log pages into the main file as far as possible without waiting; with no open
  // file it does nothing.
  if (db_) Exec("PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace engine
