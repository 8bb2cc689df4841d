/*
 * Reads and writes the player's profile as integers, floats and lists in the engine's key-value
 * preferences; each getter goes back to the store and supplies a fallback for a missing key. The
 * state shared here is g_counts, the number of guns, characters and vehicles in the game.
 * SetItemCounts fills it, and the getters that use it then hide out-of-range values without
 * rewriting what is stored. A getter and its setter must keep the same key, spelled exactly as it
 * is, or values already saved are no longer found.
 */
#include "game/core/Data.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "kits/arrayprefs/ArrayPrefs.h"

using engine::Prefs;
using kits::ArrayPrefs;

Data Data::Instance;

namespace {
// A negative count means the number is not known and turns the range check off for that kind of
// item.
Data::ItemCounts g_counts;

// A selection outside its list builds a level without a hero or a car; item
// 0 is always there. Each key is reported once, not on every read.
int Selection(std::string_view key, int count) {
  const int stored = Prefs::GetInt(key, 0);
  // With a count of 5, a stored 3 is returned as it is, while 7 or -1 falls through to 0. A count
  // of 0 rejects every value and so also gives 0. The stored number is left alone, so it counts
  // again if the list grows.
  if (count < 0 || (stored >= 0 && stored < count)) return stored;
  static std::set<std::string, std::less<>> reported;
  // insert reports true only for a key not yet in the set, which is what limits the warning to one
  // per key in a run.
  if (reported.insert(std::string(key)).second)
    engine::Log::Warning("profile: \"", key, "\" selects item ", stored, " of ", count, "; using item 0");
  return 0;
}
int Int(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }
void SetInt(std::string_view key, int v) { Prefs::SetInt(key, v); }
// A flag is true only when the stored integer is exactly 1.
bool Flag(std::string_view key) { return Prefs::GetInt(key, 0) == 1; }
void SetFlag(std::string_view key, bool v) { Prefs::SetInt(key, v ? 1 : 0); }
std::vector<int> Array(std::string_view key, int defaultSize) {
  // The 0 is the element value that goes with the default size: a size of 1 asks for a list
  // holding just item 0, a size of 0 for an empty list.
  return ArrayPrefs::GetIntArray(key, 0, defaultSize);
}
void SetArray(std::string_view key, const std::vector<int>& v) { ArrayPrefs::SetIntArray(key, v); }
}  // namespace

// Takes effect on the next read, because the getters look at the counts on every call and cache no
// result.
void Data::SetItemCounts(ItemCounts counts) { g_counts = counts; }
Data::ItemCounts Data::itemCounts() { return g_counts; }

// Gives each item its own entry: "TotalWatchVideoGun" with index 3 becomes "TotalWatchVideoGun3".
// The index is not checked, so a negative one also forms a key.
std::string Data::IndexedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

int Data::GetCoins() const { return Int("coins", 0); }
// Stores the balance as given, with no lower bound; a caller that subtracts a price has to compare
// it with the balance first.
void Data::SetCoins(int coins) const { SetInt("coins", coins); }
bool Data::GetMoneyReceivedOneTime() const { return Flag("OneTimeMoney"); }
void Data::SetMoneyReceivedOneTime(bool value) const { SetFlag("OneTimeMoney", value); }
int Data::GetPlayer() const { return Int("Player", 0); }
void Data::SetPlayer(int playerIndex) const { SetInt("Player", playerIndex); }
int Data::GetQuailty() const { return Int("qualitySetting", 0); }
void Data::SetQuailty(int num) const { SetInt("qualitySetting", num); }
// The fallback of -1 keeps a missing key distinct from a stored 0.
int Data::GetGuns() const { return Int("Guns", -1); }
void Data::SetGuns(int GunIndex) const { SetInt("Guns", GunIndex); }
std::vector<int> Data::GetPurchaseItemList() const { return Array("PurchasedItem", 1); }
void Data::SetPurchasedItemList(const std::vector<int>& items) const { SetArray("PurchasedItem", items); }
std::vector<int> Data::GetPurchaseCarList() const { return Array("PurchasedCar", 0); }
void Data::SetPurchasedCarList(const std::vector<int>& items) const { SetArray("PurchasedCar", items); }
int Data::getAmmo() const { return Int("Ammo", 0); }
// getAmmo returns 0 both for a missing key and for a stored 0; this tells the two apart.
bool Data::HasAmmo() const { return engine::Prefs::HasKey("Ammo"); }
void Data::SetAmmo(int ammo) const { SetInt("Ammo", ammo); }
// The "Get" is part of the stored key, so the setters below use it too.
int Data::GetWatchVideo1() const { return Int("GetWatchVideo1", 0); }
int Data::GetWatchVideo2() const { return Int("GetWatchVideo2", 0); }
int Data::GetWatchVideo3() const { return Int("GetWatchVideo3", 0); }
int Data::GetWatchVideo4() const { return Int("GetWatchVideo4", 0); }
void Data::SetWatchVideo1(int value) const { SetInt("GetWatchVideo1", value); }
void Data::SetWatchVideo2(int value) const { SetInt("GetWatchVideo2", value); }
void Data::SetWatchVideo3(int value) const { SetInt("GetWatchVideo3", value); }
void Data::SetWatchVideo4(int value) const { SetInt("GetWatchVideo4", value); }
int Data::GetFirestTimeRun() const { return Int("isFirstTimeRun", 0); }
void Data::SetFirstTimeRun(int value) const { SetInt("isFirstTimeRun", value); }
int Data::GetToutial() const { return Int("Toturial", 0); }
void Data::SetToutial(int num) const { SetInt("Toturial", num); }

std::vector<int> Data::GetPurchaseGunsList() const {
  std::vector<int> owned = Array("PurchasedGuns", 1);
  // Without a known number of guns there is nothing to check against, so the list is returned as
  // stored.
  if (g_counts.guns < 0) return owned;
  // A gun the game does not have cannot be drawn; the stored list keeps it
  // until the next purchase writes the list again.
  const auto unknown = [](int g) { return g < 0 || g >= g_counts.guns; };
  // Testing first keeps the warning for lists that really lose an entry. With 5 guns, {0, 2, 9}
  // comes back as {0, 2}, in the same order.
  if (std::any_of(owned.begin(), owned.end(), unknown)) {
    static bool reported = false;
    if (!reported)
      engine::Log::Warning("profile: \"PurchasedGuns\" lists guns the game does not have; dropping them");
    reported = true;
    // Only the local copy shrinks; nothing is written back here.
    owned.erase(std::remove_if(owned.begin(), owned.end(), unknown), owned.end());
  }
  return owned;
}
void Data::SetPurchaseGunsList(const std::vector<int>& items) const { SetArray("PurchasedGuns", items); }
std::vector<int> Data::GetPurchaseCharacterList() const { return Array("PurchasedCharacter", 1); }
void Data::SetPurchaseCharacterList(const std::vector<int>& items) const { SetArray("PurchasedCharacter", items); }
std::vector<int> Data::GetPurchasePentList() const { return Array("PurchasedPent", 1); }
void Data::SetPurchasePentList(const std::vector<int>& items) const { SetArray("PurchasedPent", items); }
// The default size is 0 here, so a new profile owns no mask, whereas the character and pent lists
// start with item 0.
std::vector<int> Data::GetPurchaseMaskList() const { return Array("PurchasedMask", 0); }
void Data::SetPurchaseMaskList(const std::vector<int>& items) const { SetArray("PurchasedMask", items); }
std::vector<int> Data::GetPurchaseVehicleList() const { return Array(kPurchasedVehicleKey, 1); }
void Data::SetPurchaseVehicleList(const std::vector<int>& items) const { SetArray(kPurchasedVehicleKey, items); }

int Data::GetTotalWatchVideoGuns(int index) const { return Int(IndexedKey("TotalWatchVideoGun", index), 0); }
// Stores a total, not an increment: to count one more video, a caller reads the old number, adds
// one and writes it back. The other per-item counters below work the same way.
void Data::SetTotalWatchVideoGuns(int index, int number) const { SetInt(IndexedKey("TotalWatchVideoGun", index), number); }
int Data::GetTotalWatchVideoCharacter(int index) const { return Int(IndexedKey("TotalWatchVideoCharacter", index), 0); }
void Data::SetTotalWatchVideoCharacter(int index, int number) const {
  SetInt(IndexedKey("TotalWatchVideoCharacter", index), number);
}
int Data::GetTotalWatchVideoVehicle(int index) const { return Int(IndexedKey("TotalWatchVideoVehicle", index), 0); }
void Data::SetTotalWatchVideoVehicle(int index, int number) const {
  SetInt(IndexedKey("TotalWatchVideoVehicle", index), number);
}
int Data::GetTotalWatchVideoSkin(int index) const { return Int(IndexedKey("TotalWatchVideoSkin", index), 0); }
void Data::SetTotalWatchVideoSkin(int index, int number) const { SetInt(IndexedKey("TotalWatchVideoSkin", index), number); }
int Data::GetTotalWatchVideoMask(int index) const { return Int(IndexedKey("TotalWatchVideoMask", index), 0); }
void Data::SetTotalWatchVideoMask(int index, int number) const { SetInt(IndexedKey("TotalWatchVideoMask", index), number); }
int Data::GetTotalWatchVideoHair(int index) const { return Int(IndexedKey("TotalWatchVideoHair", index), 0); }
void Data::SetTotalWatchVideoHair(int index, int number) const { SetInt(IndexedKey("TotalWatchVideoHair", index), number); }

int Data::GetSelectedGun() const { return Selection("selectedGun", g_counts.guns); }
// Written unchecked; an index outside the list is caught when it is read, in Selection.
void Data::SetSelectedGun(int num) const { SetInt("selectedGun", num); }
// Skins, shirts and pents have no range check, so the caller must compare the index with its own
// list before using it.
int Data::GetSelectedSkin() const { return Int("selectedSkine", 0); }
void Data::SetSelectedSkin(int num) const { SetInt("selectedSkine", num); }
int Data::GetSelectedShirts() const { return Int("selectedShirt", 0); }
void Data::SetSelectedShirts(int num) const { SetInt("selectedShirt", num); }
int Data::GetSelectedPents() const { return Int("selectedPent", 0); }
void Data::SetSelectedPents(int num) const { SetInt("selectedPent", num); }
int Data::GetSelectedCharacter() const { return Selection("selectedCharacter", g_counts.characters); }
void Data::SetSelectedCharacter(int num) const { SetInt("selectedCharacter", num); }
// -1 can't be a list index, so "nothing chosen" stays distinct from item 0. Hair uses the same
// fallback, and callers must test for it before indexing.
int Data::GetSelectedMask() const { return Int("selectedMask", -1); }
void Data::SetSelectedMask(int num) const { SetInt("selectedMask", num); }
int Data::GetSelectedVehicle() const { return Selection("selectedVehicle", g_counts.vehicles); }
void Data::SetSelectedVehicle(int num) const { SetInt("selectedVehicle", num); }
int Data::GetSelectedHair() const { return Int("selectedHair", -1); }
void Data::SetSelectedHair(int num) const { SetInt("selectedHair", num); }

bool Data::GetAchivementPoint(int id) const { return Flag(IndexedKey("pointAchivement", id)); }
void Data::SetAchivementPoint(int id, bool value) const { SetFlag(IndexedKey("pointAchivement", id), value); }
// Shares its key space with the overload above: the name "3" and the id 3 reach the same flag.
bool Data::GetAchivementPoint(std::string_view name) const { return Flag(std::string("pointAchivement").append(name)); }
void Data::SetAchivementPoint(std::string_view name, bool value) const {
  SetFlag(std::string("pointAchivement").append(name), value);
}
int Data::GetCalimAchivement() const { return Int("claimAchivement", 0); }
void Data::SetCalimAchivement(int num) const { SetInt("claimAchivement", num); }
// The name is the whole key, with no prefix added. It must therefore differ from every other key
// in the profile, including the names used for the claim flags below, which are stored as
// integers.
float Data::GetAchievementProgressData(std::string_view name) const { return Prefs::GetFloat(name, 0.f); }
void Data::SetAchievementProgressData(std::string_view name, float prograss) const { Prefs::SetFloat(name, prograss); }
bool Data::GetAchievemenClaim(std::string_view name) const { return Flag(name); }
void Data::SetAchievemenClaim(std::string_view name, bool value) const { SetFlag(name, value); }

int Data::GetUnlockLevelModeChase() const { return Int("UnlockLevelModeChase", 0); }
void Data::SetUnlockLevelModeChase(int Level) const { SetInt("UnlockLevelModeChase", Level); }
int Data::GetUnlockLevelModeDrive() const { return Int("UnlockLevelModeDrive", 0); }
void Data::SetUnlockLevelModeDrive(int Level) const { SetInt("UnlockLevelModeDrive", Level); }
int Data::GetUnlockLevelModeRace() const { return Int("UnlockLevelModeRace", 0); }
void Data::SetUnlockLevelModeRace(int Level) const { SetInt("UnlockLevelModeRace", Level); }
// The fight, shoot and stunt keys say "Mod" where the chase, drive and race keys say "Mode"; saved
// progress depends on that spelling.
int Data::GetUnlockLevelModeFight() const { return Int("UnlockLevelModFight", 0); }
void Data::SetUnlockLevelModeFight(int Level) const { SetInt("UnlockLevelModFight", Level); }
int Data::GetUnlockLevelModeShoot() const { return Int("UnlockLevelModShoot", 0); }
void Data::SetUnlockLevelModeShoot(int Level) const { SetInt("UnlockLevelModShoot", Level); }
int Data::GetUnlockLevelModeStunt() const { return Int("UnlockLevelModStunt", 0); }
void Data::SetUnlockLevelModeStunt(int Level) const { SetInt("UnlockLevelModStunt", Level); }

// Removes these four entries and leaves the rest of the profile, such as selections, owned guns
// and unlocked levels. Afterwards coins read 0, GetGuns gives -1 and HasAmmo is false, as for a
// profile that never stored them.
void Data::DeleteData() const {
  for (const char* key : {"coins", "Guns", "PurchasedItem", "Ammo"}) Prefs::DeleteKey(key);
}
