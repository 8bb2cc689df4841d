#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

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
    dir = fs::temp_directory_path() / ("citybound-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "profile.db";
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
    Log::SetEcho(true);
  }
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
  const Case cases[] = {
      {"garbage", [](const fs::path& p) { std::ofstream(p) << std::string(3000, 'x'); }},
      {"truncated",
       [](const fs::path& p) {
         {
           SqliteStore s(p.string());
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
      {"settings table of another shape",
       [](const fs::path& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.string().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE settings(name TEXT, v INTEGER, extra BLOB);", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(file);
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

}  // namespace
