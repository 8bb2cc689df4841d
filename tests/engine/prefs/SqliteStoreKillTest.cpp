#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteStore.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The game killed at any moment while it saves: after every kill the file
// is whole, opens as it is, and holds the last value whose write returned
// (or a later one). Each round starts the writer afresh, as a restart would.
TEST(SqliteStoreKillTest, KilledWriterLeavesAWholeStoreWithEveryReturnedWrite) {
  Log::SetEcho(false);
  const fs::path dir = fs::temp_directory_path() / ("citybound-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "profile.db").string();
  std::mt19937 rng(18);
  int lastReturned = -1;  // the last value whose writes all returned
  int next = 0;           // a restarted writer goes on above what is stored
  constexpr int kKills = 60;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      SqliteStore s(file);
      for (int n = next;; ++n) {
        // Plain writes, a pair that belongs together, and some bulk to make
        // the log grow and checkpoint.
        s.SetInt("n", n);
        s.BeginTransaction();
        s.SetInt("coins", n);
        s.SetString("PurchasedGuns", "0," + std::to_string(n));
        s.CommitTransaction();
        if (n % 7 == 0) s.SetString("bulk" + std::to_string(n % 50), std::string(2000, char('a' + n % 26)));
        if (n % 97 == 0) s.Checkpoint();
        if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(1);
      }
    }
    ::close(done[1]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    int n = 0;
    while (::read(done[0], &n, sizeof n) == sizeof n) lastReturned = n;
    ::close(done[0]);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);

    SqliteStore s(file);
    EXPECT_TRUE(s.setAsidePath().empty()) << "opened as it is, not moved aside";
    EXPECT_FALSE(s.inMemoryOnly());
    const int stored = s.GetInt("n").value_or(-1);
    EXPECT_GE(stored, lastReturned);
    const int coins = s.GetInt("coins").value_or(-1);
    EXPECT_GE(coins, lastReturned);
    if (coins >= 0) {
      EXPECT_EQ(s.GetString("PurchasedGuns"), "0," + std::to_string(coins)) << "the pair lands as one";
    }
    next = std::max(stored, coins) + 1;
  }
  EXPECT_GT(lastReturned, kKills) << "the writer got going between kills";
  fs::remove_all(dir);
  Log::SetEcho(true);
}

}  // namespace
