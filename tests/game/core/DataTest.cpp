/*
 * Pins down how the game's profile is stored: which preference key each Data call uses, what an
 * absent key reads as, and how out-of-range values are handled. Tests write through Data and read
 * back through engine::Prefs, or the other way round, so a setter and getter that agreed on a
 * wrong key would still be caught. The later fixture also gives Data the sizes of the game's item
 * lists, which turns on range checks for selections and owned guns. Those sizes and the
 * GlobalConstant fields are static, so they have to be put back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

namespace {

class DataTest : public testing_support::SceneFixture {};
// Setters are called through this const reference too, since the values live in engine::Prefs.
// Being at namespace scope, it can be used in the captureless lambdas below.
const Data& D = Data::Instance;

TEST_F(DataTest, FreshProfileReadsTheDefaults) {
  struct IntCase {
    const char* key;
    std::function<int()> get;
    int expected;
  };
  // The key here only labels a failure; the getter alone decides what is read. Most defaults are
  // 0, but Guns, selectedMask and selectedHair give -1, which keeps "nothing yet" apart from item
  // 0.
  const IntCase ints[] = {
      {"coins", [] { return D.GetCoins(); }, 0},
      {"Player", [] { return D.GetPlayer(); }, 0},
      {"qualitySetting", [] { return D.GetQuailty(); }, 0},
      {"Guns", [] { return D.GetGuns(); }, -1},
      {"Ammo", [] { return D.getAmmo(); }, 0},
      {"GetWatchVideo1", [] { return D.GetWatchVideo1(); }, 0},
      {"GetWatchVideo4", [] { return D.GetWatchVideo4(); }, 0},
      {"isFirstTimeRun", [] { return D.GetFirestTimeRun(); }, 0},
      {"Toturial", [] { return D.GetToutial(); }, 0},
      {"selectedGun", [] { return D.GetSelectedGun(); }, 0},
      {"selectedSkine", [] { return D.GetSelectedSkin(); }, 0},
      {"selectedCharacter", [] { return D.GetSelectedCharacter(); }, 0},
      {"selectedVehicle", [] { return D.GetSelectedVehicle(); }, 0},
      {"selectedMask", [] { return D.GetSelectedMask(); }, -1},
      {"selectedHair", [] { return D.GetSelectedHair(); }, -1},
      {"claimAchivement", [] { return D.GetCalimAchivement(); }, 0},
      {"UnlockLevelModeChase", [] { return D.GetUnlockLevelModeChase(); }, 0},
      {"UnlockLevelModeDrive", [] { return D.GetUnlockLevelModeDrive(); }, 0},
      {"UnlockLevelModeRace", [] { return D.GetUnlockLevelModeRace(); }, 0},
      {"UnlockLevelModFight", [] { return D.GetUnlockLevelModeFight(); }, 0},
      {"UnlockLevelModShoot", [] { return D.GetUnlockLevelModeShoot(); }, 0},
      {"UnlockLevelModStunt", [] { return D.GetUnlockLevelModeStunt(); }, 0},
  };
  for (const auto& c : ints) EXPECT_EQ(c.get(), c.expected) << c.key;
  // These five lists start out owning item 0, while cars and masks start empty.
  EXPECT_EQ(D.GetPurchaseGunsList(), std::vector<int>{0});
  EXPECT_EQ(D.GetPurchaseCharacterList(), std::vector<int>{0});
  EXPECT_EQ(D.GetPurchasePentList(), std::vector<int>{0});
  EXPECT_EQ(D.GetPurchaseVehicleList(), std::vector<int>{0});
  EXPECT_EQ(D.GetPurchaseItemList(), std::vector<int>{0});
  EXPECT_TRUE(D.GetPurchaseCarList().empty());
  EXPECT_TRUE(D.GetPurchaseMaskList().empty());
  EXPECT_FALSE(D.GetMoneyReceivedOneTime());
  EXPECT_FLOAT_EQ(D.GetAchievementProgressData("Drive 100 km"), 0.f);
}

TEST_F(DataTest, EachOperationWritesItsOwnStoredKey) {
  // The stored key strings are the profile's file format.
  struct Case {
    // The keys keep their odd spellings, such as "UnlockLevelModShoot" beside a method named Mode.
    // Correcting one would leave values already saved under the old key unread.
    std::function<void()> set;
    const char* key;
    int stored;
  };
  const Case cases[] = {
      {[] { D.SetCoins(-30); }, "coins", -30},
      {[] { D.SetQuailty(2); }, "qualitySetting", 2},
      {[] { D.SetGuns(4); }, "Guns", 4},
      {[] { D.SetAmmo(55); }, "Ammo", 55},
      {[] { D.SetWatchVideo3(2); }, "GetWatchVideo3", 2},
      {[] { D.SetFirstTimeRun(1); }, "isFirstTimeRun", 1},
      {[] { D.SetToutial(1); }, "Toturial", 1},
      {[] { D.SetSelectedSkin(3); }, "selectedSkine", 3},
      {[] { D.SetSelectedShirts(2); }, "selectedShirt", 2},
      {[] { D.SetSelectedPents(1); }, "selectedPent", 1},
      {[] { D.SetMoneyReceivedOneTime(true); }, "OneTimeMoney", 1},
      {[] { D.SetUnlockLevelModeShoot(5); }, "UnlockLevelModShoot", 5},
      {[] { D.SetUnlockLevelModeFight(2); }, "UnlockLevelModFight", 2},
      {[] { D.SetUnlockLevelModeStunt(7); }, "UnlockLevelModStunt", 7},
      {[] { D.SetCalimAchivement(3); }, "claimAchivement", 3},
      {[] { D.SetAchievemenClaim("isDrive 100 km", true); }, "isDrive 100 km", 1},
  };
  for (const auto& c : cases) {
    c.set();
    // The fallback 12345 matches no expected value, so a setter that wrote to another key fails
    // here instead of passing on a default.
    EXPECT_EQ(engine::Prefs::GetInt(c.key, 12345), c.stored) << c.key;
  }
  // Lists are checked only by a round trip through their own accessors, so their stored form is
  // not fixed here.
  D.SetPurchaseGunsList({0, 3, 1});
  EXPECT_EQ(D.GetPurchaseGunsList(), (std::vector<int>{0, 3, 1}));
  D.SetPurchasedCarList({2});
  EXPECT_EQ(D.GetPurchaseCarList(), std::vector<int>{2});
  // Progress is stored under the bare achievement name, apart from the claim flag above, whose key
  // begins with "is". 12.25 is exact in binary, so no rounding enters the comparison.
  D.SetAchievementProgressData("Drive 100 km", 12.25f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Drive 100 km"), 12.25f);
}

TEST_F(DataTest, IndexedKeysAppendTheDecimalIndex) {
  // 3 and 30 share a leading digit: their keys must stay separate, with no padding or cutting of
  // the index.
  D.SetTotalWatchVideoGuns(3, 1);
  D.SetTotalWatchVideoGuns(30, 2);
  EXPECT_EQ(D.GetTotalWatchVideoGuns(3), 1);
  EXPECT_EQ(D.GetTotalWatchVideoGuns(30), 2);
  EXPECT_EQ(engine::Prefs::GetInt("TotalWatchVideoGun3"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("TotalWatchVideoGun30"), 2);
  D.SetTotalWatchVideoCharacter(0, 4);
  D.SetTotalWatchVideoVehicle(12, 5);
  D.SetTotalWatchVideoHair(1, 6);
  EXPECT_EQ(engine::Prefs::GetInt("TotalWatchVideoCharacter0"), 4);
  EXPECT_EQ(engine::Prefs::GetInt("TotalWatchVideoVehicle12"), 5);
  EXPECT_EQ(engine::Prefs::GetInt("TotalWatchVideoHair1"), 6);

  EXPECT_FALSE(D.GetAchivementPoint(7));
  D.SetAchivementPoint(7, true);
  EXPECT_TRUE(D.GetAchivementPoint(7));
  EXPECT_EQ(engine::Prefs::GetInt("pointAchivement7"), 1);
}

TEST_F(DataTest, FlagsAreTrueOnlyForOne) {
  // The flag is a comparison with 1, not a test for non-zero, so 2, -1 and 100 all read as false.
  for (int stored : {0, 2, -1, 100}) {
    engine::Prefs::SetInt("OneTimeMoney", stored);
    EXPECT_FALSE(D.GetMoneyReceivedOneTime()) << stored;
  }
  engine::Prefs::SetInt("OneTimeMoney", 1);
  EXPECT_TRUE(D.GetMoneyReceivedOneTime());
}

TEST_F(DataTest, DeleteDataRemovesExactlyFourKeys) {
  D.SetCoins(900);
  D.SetGuns(3);
  D.SetPurchasedItemList({0, 1});
  D.SetAmmo(40);
  D.SetPurchaseGunsList({0, 2});
  D.SetUnlockLevelModeChase(4);
  D.SetSelectedVehicle(2);
  D.SetWatchVideo1(3);
  // Coins, guns, the item list and ammo return to their defaults, which for guns is -1 and not 0.
  // The values checked after them must survive, so this is not a full profile wipe.
  D.DeleteData();
  EXPECT_EQ(D.GetCoins(), 0);
  EXPECT_EQ(D.GetGuns(), -1);
  EXPECT_EQ(D.GetPurchaseItemList(), std::vector<int>{0});
  EXPECT_EQ(D.getAmmo(), 0);
  EXPECT_EQ(D.GetPurchaseGunsList(), (std::vector<int>{0, 2}));
  EXPECT_EQ(D.GetUnlockLevelModeChase(), 4);
  EXPECT_EQ(D.GetSelectedVehicle(), 2);
  EXPECT_EQ(D.GetWatchVideo1(), 3);
}

TEST_F(DataTest, SharedStateStartsAtItsInitialValues) {
  // Two fields are moved off their initial values first, so that Reset has something to undo:
  // ammoCount must go from 3 back to 20 and Mode from 4 to 0.
  GlobalConstant::ammoCount = 3;
  GlobalConstant::Mode = 4;
  GlobalConstant::Reset();
  EXPECT_EQ(GlobalConstant::Mode, 0);
  EXPECT_EQ(GlobalConstant::ammoCount, 20);
  EXPECT_EQ(GlobalConstant::watchVideo, 1);
  EXPECT_FLOAT_EQ(GlobalConstant::firtFireTime, 0.8f);
  EXPECT_FLOAT_EQ(GlobalConstant::playerHealth, 100.f);
  EXPECT_FLOAT_EQ(GlobalConstant::HpDecRatioPlayer, 2.f);
  EXPECT_FLOAT_EQ(GlobalConstant::HpDecRatioEnemy, 100.f);
  EXPECT_FLOAT_EQ(GlobalConstant::hitPower, 5.f);
  EXPECT_TRUE(GlobalConstant::isFightControlOn);
  EXPECT_FALSE(GlobalConstant::isShootControlOn);
  EXPECT_FLOAT_EQ(GlobalConstant::playerStamina, 0.f);
}

}  // namespace

namespace {

// The game's own lists, as the scene registry tells the profile.
class DataSelectionTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Log::SetEcho(false);
    // The test below counts log lines, so any left by earlier tests must go first.
    engine::Log::Clear();
    Data::SetItemCounts({5, 6, 5});
  }
  void TearDown() override {
    // Empties the static list sizes again, so that other tests do not inherit these limits.
    Data::SetItemCounts({});
    engine::Log::SetEcho(true);
    DataTest::TearDown();
  }
};

TEST_F(DataSelectionTest, SelectionsOutsideTheirListReadAsItemZeroWithOneLine) {
  struct Case {
    const char* key;
    std::function<void(int)> set;
    std::function<int()> get;
  };
  const Case cases[] = {
      {"selectedCharacter", [](int v) { D.SetSelectedCharacter(v); },
       [] { return D.GetSelectedCharacter(); }},
      {"selectedVehicle", [](int v) { D.SetSelectedVehicle(v); }, [] { return D.GetSelectedVehicle(); }},
      {"selectedGun", [](int v) { D.SetSelectedGun(v); }, [] { return D.GetSelectedGun(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // 4 is the last valid index in a list of five and also fits the list of six, so it must come
    // back unchanged whichever list the key belongs to.
    c.set(4);
    EXPECT_EQ(c.get(), 4);
    // Covers both sides of the range. Each bad value is read twice, giving four bad reads per key.
    for (int bad : {99, -1}) {
      c.set(bad);
      EXPECT_EQ(c.get(), 0);
      EXPECT_EQ(c.get(), 0);
      // The fallback to 0 happens on reading only; the profile is not rewritten.
      EXPECT_EQ(engine::Prefs::GetInt(c.key), bad) << "the stored value is left as it is";
    }
    // Four bad reads must leave a single line: the warning is given once per key, not once per
    // read or per bad value. Matching the quoted key keeps the other selections' lines out of the
    // count.
    EXPECT_EQ(engine::Log::Count(std::string("\"") + c.key + "\" selects item"), 1u);
  }
}

TEST_F(DataSelectionTest, OwnedGunsTheGameDoesNotHaveDropOut) {
  D.SetPurchaseGunsList({0, 99, 2, -1, 4});
  // 99 and -1 fall outside the list while 4, the last valid index, stays; the survivors close up
  // in their original order.
  EXPECT_EQ(D.GetPurchaseGunsList(), (std::vector<int>{0, 2, 4}));
  // Descending input shows that the list is filtered but not sorted.
  D.SetPurchaseGunsList({3, 1});
  EXPECT_EQ(D.GetPurchaseGunsList(), (std::vector<int>{3, 1})) << "order kept";
}

}  // namespace
