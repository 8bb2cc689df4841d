/*
 * Checks that integer lists survive storage, and that entries that are missing or cannot be
 * decoded give the caller's default value repeated to the caller's default length.
 */
#include "kits/arrayprefs/ArrayPrefs.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using kits::ArrayPrefs;

namespace {

class ArrayPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::UseMemory();
    engine::Log::SetEcho(false);
    // Emptied for each test, so the message count below starts at zero.
    engine::Log::Clear();
  }
  void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(ArrayPrefsTest, ArraysReadBackUnchanged) {
  const std::vector<std::vector<int>> cases = {
      {}, {0}, {0, 3, 12}, {-1, 2147483647, -2147483647 - 1}, std::vector<int>(200, 7)};
  for (const auto& values : cases) {
    ArrayPrefs::SetIntArray("list", values);
    // A fallback would read {9, 9, 9}, so even the stored empty list is told apart from an absent
    // one.
    EXPECT_EQ(ArrayPrefs::GetIntArray("list", 9, 3), values);
  }
}

TEST_F(ArrayPrefsTest, AbsentOrUndecodableGivesTheDefault) {
  EXPECT_EQ(ArrayPrefs::GetIntArray("absent", 0, 1), std::vector<int>{0});
  EXPECT_EQ(ArrayPrefs::GetIntArray("absent", 5, 0), std::vector<int>{});
  for (const char* junk : {"1,,2", "a,b", "1,", "3 4", "99999999999"}) {
    engine::Prefs::SetString("bad", junk);
    EXPECT_EQ(ArrayPrefs::GetIntArray("bad", 4, 2), (std::vector<int>{4, 4})) << junk;
  }
  engine::Prefs::SetInt("notastring", 3);
  EXPECT_EQ(ArrayPrefs::GetIntArray("notastring", 0, 1), std::vector<int>{0});
  // Five malformed strings and one integer entry make six; absent keys log nothing.
  EXPECT_EQ(engine::Log::Count("array prefs:"), 6u);
}

}  // namespace
