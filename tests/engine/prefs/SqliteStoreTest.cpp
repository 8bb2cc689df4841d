/*
 * Puts the SQLite settings store through ordinary use and through the ways its file can go bad,
 * each fixture test in a fresh folder of its own. Tests reopen the file or look at it through a
 * second connection, since the store's own reads also return values that are not on disk yet. The
 * log is shared by the whole process, so it is cleared before the step whose messages are counted.
 * Where the disk cannot be used, the store is expected to say so once and carry on in memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path file;
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The process id and the test's name together keep tests apart when several run at once. Only
    // the folder is made here; the database file is left for each test to create.
    dir = fs::temp_directory_path() / ("citybound-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "profile.db";
  }
  void TearDown() override {
    // A test may have taken away write permission on the folder, and entries cannot be deleted
    // from it until the owner has that back.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
    Log::SetEcho(true);
  }
  // A file set aside stays in the store's folder and is known by ".unreadable-" in its name.
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".unreadable-") != std::string::npos) out.push_back(e.path());
    return out;
  }
};

// Both stores keep each kind under its key and tell kinds apart.
void RoundTrip(SettingsStore& s) {
  s.SetInt("coins", 1500);
  s.SetInt("neg", -7);
  s.SetFloat("Drive 100 km", 12.5f);
  s.SetString("PurchasedGuns", "0,3,4");
  // The second write to the same key must replace 1500, not add another entry or be ignored.
  s.SetInt("coins", 1600);
  EXPECT_EQ(s.GetInt("coins"), 1600);
  EXPECT_EQ(s.GetInt("neg"), -7);
  EXPECT_EQ(s.GetFloat("Drive 100 km"), 12.5f);
  EXPECT_EQ(s.GetString("PurchasedGuns"), "0,3,4");
  EXPECT_FALSE(s.GetInt("absent"));
  EXPECT_FALSE(s.GetInt("Drive 100 km")) << "a float is not an int";
  EXPECT_TRUE(s.HasKey("neg"));
  s.DeleteKey("neg");
  EXPECT_FALSE(s.HasKey("neg"));
}

TEST_F(SqliteStoreTest, RoundTripInMemoryAndOnDisk) {
  MemoryStore mem;
  RoundTrip(mem);
  SqliteStore disk(file.string());
  RoundTrip(disk);
  EXPECT_FALSE(disk.inMemoryOnly());
}

// The inner block destroys the first store, so the second one has nothing but the file to read
// from.
TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
  {
    SqliteStore s(file.string());
    s.SetInt("coins", 42);
    s.SetString("name", "hero");
  }
  SqliteStore again(file.string());
  EXPECT_EQ(again.GetInt("coins"), 42);
  EXPECT_EQ(again.GetString("name"), "hero");
  EXPECT_TRUE(SetAsideFiles().empty());
}

TEST_F(SqliteStoreTest, WriteIsOnDiskBeforeAnyCheckpointOrClose) {
  SqliteStore writer(file.string());
  writer.SetInt("coins", 77);
  // A second connection sees the committed value while the first is still
  // open: nothing waits in memory for a flush.
  SqliteStore reader(file.string());
  EXPECT_EQ(reader.GetInt("coins"), 77);
}

TEST_F(SqliteStoreTest, UnreadableFilesAreSetAsideNeverOverwritten) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  // The cases run from files of 1 and 15 bytes, shorter than SQLite's 100-byte header, to sound
  // databases that merely hold the wrong tables. All must end the same way: old file kept under a
  // new name, new store usable.
  const Case cases[] = {
      {"garbage", [](const fs::path& p) { std::ofstream(p) << std::string(3000, 'x'); }},
      {"truncated",
       [](const fs::path& p) {
         {
           SqliteStore s(p.string());
           // The inner block closes this store before the file is measured and cut, so the halving
           // takes away data that was really stored.
           for (int i = 0; i < 500; ++i) s.SetString("k" + std::to_string(i), std::string(100, 'v'));
         }
         fs::resize_file(p, fs::file_size(p) / 2);
       }},
      {"wrong schema",
       [](const fs::path& p) {
         // Another program's database under our name.
         sqlite3* db = nullptr;
         sqlite3_open(p.string().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE players(id INTEGER); INSERT INTO players VALUES(1);", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
       }},
      {"one byte", [](const fs::path& p) { std::ofstream(p) << 'x'; }},
      {"shorter than a store's header", [](const fs::path& p) { std::ofstream(p) << "SQLite format 3"; }},
      {"settings table of another shape",
       [](const fs::path& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.string().c_str(), &db);
         // The table has the expected name but lacks the key and value columns, so looking for a
         // table called settings is not enough to accept a file.
         sqlite3_exec(db, "CREATE TABLE settings(name TEXT, v INTEGER, extra BLOB);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the single file expected below can only come from this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file);
    // Measured before the store opens the path, because afterwards the path belongs to the new
    // database and the old bytes sit in the file set aside.
    auto before = fs::exists(file) ? fs::file_size(file) : 0;
    Log::Clear();
    SqliteStore s(file.string());
    auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), before) << "the old file is kept whole";
    EXPECT_TRUE(Log::Contains("is not a readable settings store"));
    EXPECT_FALSE(s.inMemoryOnly());
    EXPECT_FALSE(s.GetInt("coins"));
    s.SetInt("coins", 5);
    EXPECT_EQ(s.GetInt("coins"), 5);
  }
}

TEST_F(SqliteStoreTest, StoreThatCannotBeCreatedIsReportedOnceAndPlayGoesOnInMemory) {
  // A plain file stands where a folder is needed, so nothing can be created below it, even by
  // root. The test for an unwritable folder has to skip root instead.
  std::ofstream(dir / "not-a-folder") << "x";
  SqliteStore s((dir / "not-a-folder" / "profile.db").string());
  EXPECT_TRUE(s.inMemoryOnly());
  s.SetInt("coins", 10);
  s.SetInt("coins", 11);
  EXPECT_EQ(s.GetInt("coins"), 11);
  EXPECT_EQ(Log::Count("cannot be written"), 1u);
  EXPECT_TRUE(SetAsideFiles().empty());
}

TEST_F(SqliteStoreTest, UnwritableFolderIsReportedOnceAndPlayGoesOnInMemory) {
  if (::geteuid() == 0) {
    // Root writes through permissions; a read-only folder cannot be made.
    GTEST_SKIP() << "running as root";
  }
  {
    SqliteStore s(file.string());
    s.SetInt("coins", 9);
  }
  // Read and search rights remain, so the database can still be opened, but no new file can be
  // made beside it. The file itself is made read-only as well, since folder rights do not stop
  // writes to an existing file.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(file, fs::perms::owner_read);
  Log::Clear();
  SqliteStore s(file.string());
  EXPECT_TRUE(s.inMemoryOnly());
  EXPECT_EQ(s.GetInt("coins"), 9) << "what was stored is still read";
  s.SetInt("coins", 10);
  s.SetInt("coins", 11);
  EXPECT_EQ(s.GetInt("coins"), 11);
  EXPECT_EQ(Log::Count("cannot be written"), 1u);
}

// Another program's connection, for holding locks and writing raw values.
struct Other {
  sqlite3* db = nullptr;
  explicit Other(const fs::path& p) { sqlite3_open(p.string().c_str(), &db); }
  ~Other() { sqlite3_close(db); }
  void Exec(const std::string& sql) const {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  // The value as stored, with its kind: "integer:8", "text:500".
  std::string Raw(const std::string& key) const {
    sqlite3_stmt* st = nullptr;
    // Putting the kind in front tells the integer 8 ("integer:8") from the text 8 ("text:8"). A
    // key with no row gives an empty string.
    sqlite3_prepare_v2(db, "SELECT typeof(value) || ':' || value FROM settings WHERE key=?1", -1, &st,
                       nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string out =
        sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    // The column's text belongs to the statement and dies with it, so it is copied into out first.
    sqlite3_finalize(st);
    return out;
  }
};

TEST_F(SqliteStoreTest, PathThatIsNotARegularFileIsRefusedWithoutHangingAndPlayGoesOnInMemory) {
  const fs::path fifo = dir / "fifo.db";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path folder = dir / "folder.db";
  fs::create_directories(folder);
  for (const fs::path& p : {fifo, folder}) {
    SCOPED_TRACE(p.string());
    Log::Clear();
    SqliteStore s(p.string());  // a pipe with no writer used to block here for ever
    EXPECT_TRUE(s.inMemoryOnly());
    s.SetInt("coins", 3);
    EXPECT_EQ(s.GetInt("coins"), 3);
    EXPECT_EQ(Log::Count("is not a regular file"), 1u);
    // The refusal must be the only line logged, with no second complaint from the two writes of
    // memory and disk paths that follow it.
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(SetAsideFiles().empty()) << "not ours to move";
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(SqliteStoreTest, BusyStoreQueuesWritesReadsThemBackAndWritesThemWhenTheLockGoes) {
  SqliteStore::Bounds bounds;
  bounds.reportAfter = std::chrono::milliseconds(300);
  SqliteStore s(file.string(), bounds);
  s.SetInt("coins", 1);
  Other other(file);
  // IMMEDIATE takes the write lock at once instead of at the first write, so the store is shut out
  // from here until the COMMIT.
  other.Exec("BEGIN IMMEDIATE");  // holds the write lock

  const auto before = std::chrono::steady_clock::now();
  s.SetInt("coins", 7);
  s.SetString("PurchasedGuns", "0,2");
  s.DeleteKey("Ammo");
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1000))
      << "a write waits briefly";
  EXPECT_EQ(s.GetInt("coins"), 7) << "reads see the queued value";
  EXPECT_EQ(s.GetString("PurchasedGuns"), "0,2");
  EXPECT_GE(s.queuedWrites(), 1u);
  EXPECT_FALSE(s.inMemoryOnly());
  EXPECT_EQ(Log::Count("cannot be written"), 0u) << "a short lock is not reported";

  // Well past the 300 ms of reportAfter. The test makes no call on the store meanwhile, so the
  // report has to come without one.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(Log::Count("cannot be written"), 1u) << "a long lock is reported once";
  s.SetInt("coins", 8);
  EXPECT_EQ(s.GetInt("coins"), 8);
  other.Exec("COMMIT");

  // Waits up to 100 times 20 ms, about two seconds. No further write is made, so the queue must
  // drain without being prompted by one.
  for (int i = 0; i < 100 && s.queuedWrites() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(s.queuedWrites(), 0u);
  Other reader(file);
  EXPECT_EQ(reader.Raw("coins"), "integer:8") << "the queue lands in order";
  EXPECT_EQ(reader.Raw("PurchasedGuns"), "text:0,2");
  EXPECT_FALSE(s.inMemoryOnly());
}

TEST_F(SqliteStoreTest, WritesOfATransactionLandTogetherOrNotAtAll) {
  {
    SqliteStore s(file.string());
    s.BeginTransaction();
    s.SetInt("OneTimeMoney", 1);
    EXPECT_EQ(s.GetInt("OneTimeMoney"), 1) << "the open transaction reads its own writes";
    // Asked through another connection, because the store itself already answers 1 from its open
    // transaction.
    EXPECT_EQ(Other(file).Raw("OneTimeMoney"), "") << "nothing lands before the commit";
    s.SetInt("coins", 500);
    s.CommitTransaction();
    Other reader(file);
    EXPECT_EQ(reader.Raw("OneTimeMoney"), "integer:1");
    EXPECT_EQ(reader.Raw("coins"), "integer:500");
  }
  // Killed between the two writes: neither is there afterwards.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // across one. The parent's earlier store is already closed by the block above.
    SqliteStore s(file.string());
    s.BeginTransaction();
    s.SetInt("gift", 1);
    char c = 1;
    (void)!::write(ready[1], &c, 1);
    // Keeps the transaction open until the kill, and keeps the child from running on into the rest
    // of the test.
    for (;;) ::pause();
  }
  char c = 0;
  // Blocks until the child's byte arrives, so the kill comes after the write to gift and before
  // any commit.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  SqliteStore s(file.string());
  EXPECT_FALSE(s.HasKey("gift"));
  EXPECT_EQ(s.GetInt("coins"), 500);
}

TEST_F(SqliteStoreTest, NumbersOfAnotherKindReadExactlyOrAsAbsentAndAreNeverRewritten) {
  { SqliteStore create(file.string()); }
  struct Case {
    const char* key;
    const char* sql;  // the stored value as SQL
    // The exact whole number, the nearest int limit when the number is out of range, or nothing.
    // For example 2147483648 is one above INT_MAX and reads as INT_MAX, while 1.5 reads as absent
    // rather than as 1.
    std::optional<int> asInt;
    const char* logged;  // a fragment of the one log line, or null
  };
  const Case cases[] = {
      {"coins", "'500'", 500, nullptr},
      {"OneTimeMoney", "1.0", 1, nullptr},
      {"flag", "'1'", 1, nullptr},
      {"negative", "'-12'", -12, nullptr},
      {"big", "2147483648", INT_MAX, "beyond the range"},
      {"small", "-3000000000", INT_MIN, "beyond the range"},
      {"big text", "'9999999999'", INT_MAX, "beyond the range"},
      {"half", "1.5", std::nullopt, "not a whole number"},
      {"word", "'abc'", std::nullopt, "not a number"},
      {"padded", "' 5'", std::nullopt, "not a number"},
      {"hex", "'0x10'", std::nullopt, "not a number"},
      {"blob", "x'01'", std::nullopt, "not a number"},
  };
  Other other(file);
  for (const Case& c : cases)
    other.Exec(std::string("INSERT INTO settings VALUES('") + c.key + "', " + c.sql + ")");
  // Taken before the store opens the file, so that a conversion made on opening would show up as
  // well as one made on reading.
  std::vector<std::string> rawBefore;
  for (const Case& c : cases) rawBefore.push_back(other.Raw(c.key));

  SqliteStore s(file.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Log::Clear();
    EXPECT_EQ(s.GetInt(c.key), c.asInt);
    // Read a second time on purpose: with a single read, the count of one log line would not show
    // that repeats stay quiet.
    EXPECT_EQ(s.GetInt(c.key), c.asInt);
    if (c.logged)
      EXPECT_EQ(Log::Count(c.logged), 1u) << "one line per key, not per read";
    else
      EXPECT_TRUE(Log::Lines().empty());
  }
  EXPECT_EQ(s.GetFloat("coins"), 500.f);
  // The same 1.5 that GetInt treats as absent is a good float, so a refused int read must not
  // spoil the key.
  EXPECT_EQ(s.GetFloat("half"), 1.5f);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(other.Raw(cases[i].key), rawBefore[i]) << "reads write nothing";
}

}  // namespace
