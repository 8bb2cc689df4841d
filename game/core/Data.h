#pragma once
// The player's persistent profile. Every call reads or writes one key of the
// settings store at once; nothing is cached, so every caller sees the latest
// value and the profile survives restarts. The key strings are the stored
// format (misspellings included) and must never change.
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsTransaction.h"

class Data {
 public:
  // The shared profile object; it has no state of its own.
  static Data Instance;

  // Writes that belong together (a gift and its flag, a price and the item
  // bought): hold one of these while making them, and they land as one.
  using Transaction = engine::PrefsTransaction;

  // How many characters, vehicles and guns the game has, for reading the
  // selections and the owned-gun list: a value outside its list reads as
  // item 0 (one log line), an owned gun the game has not drops out. Negative
  // counts (the start value) take every stored value as it is.
  struct ItemCounts {
    int characters = -1;
    int vehicles = -1;
    int guns = -1;
  };
  static void SetItemCounts(ItemCounts counts);
  static ItemCounts itemCounts();

  int GetCoins() const;
  void SetCoins(int coins) const;
  bool GetMoneyReceivedOneTime() const;
  void SetMoneyReceivedOneTime(bool value) const;
  int GetPlayer() const;
  void SetPlayer(int playerIndex) const;
  int GetQuailty() const;
  void SetQuailty(int num) const;
  int GetGuns() const;
  void SetGuns(int GunIndex) const;
  std::vector<int> GetPurchaseItemList() const;
  void SetPurchasedItemList(const std::vector<int>& items) const;
  std::vector<int> GetPurchaseCarList() const;
  void SetPurchasedCarList(const std::vector<int>& items) const;
  int getAmmo() const;
  // Whether "Ammo" was ever stored: a fresh profile has no stock yet.
  bool HasAmmo() const;
  void SetAmmo(int ammo) const;
  int GetWatchVideo1() const;
  int GetWatchVideo2() const;
  int GetWatchVideo3() const;
  int GetWatchVideo4() const;
  void SetWatchVideo1(int value) const;
  void SetWatchVideo2(int value) const;
  void SetWatchVideo3(int value) const;
  void SetWatchVideo4(int value) const;
  int GetFirestTimeRun() const;
  void SetFirstTimeRun(int value) const;
  int GetToutial() const;
  void SetToutial(int num) const;

  std::vector<int> GetPurchaseGunsList() const;
  void SetPurchaseGunsList(const std::vector<int>& items) const;
  std::vector<int> GetPurchaseCharacterList() const;
  void SetPurchaseCharacterList(const std::vector<int>& items) const;
  std::vector<int> GetPurchasePentList() const;
  void SetPurchasePentList(const std::vector<int>& items) const;
  std::vector<int> GetPurchaseMaskList() const;
  void SetPurchaseMaskList(const std::vector<int>& items) const;
  // The menu store's cars; car 0 is owned from the start.
  static constexpr const char* kPurchasedVehicleKey = "PurchasedVehicle";
  std::vector<int> GetPurchaseVehicleList() const;
  void SetPurchaseVehicleList(const std::vector<int>& items) const;

  int GetTotalWatchVideoGuns(int index) const;
  void SetTotalWatchVideoGuns(int index, int number) const;
  int GetTotalWatchVideoCharacter(int index) const;
  void SetTotalWatchVideoCharacter(int index, int number) const;
  int GetTotalWatchVideoVehicle(int index) const;
  void SetTotalWatchVideoVehicle(int index, int number) const;
  int GetTotalWatchVideoSkin(int index) const;
  void SetTotalWatchVideoSkin(int index, int number) const;
  int GetTotalWatchVideoMask(int index) const;
  void SetTotalWatchVideoMask(int index, int number) const;
  int GetTotalWatchVideoHair(int index) const;
  void SetTotalWatchVideoHair(int index, int number) const;

  int GetSelectedGun() const;
  void SetSelectedGun(int num) const;
  int GetSelectedSkin() const;
  void SetSelectedSkin(int num) const;
  int GetSelectedShirts() const;
  void SetSelectedShirts(int num) const;
  int GetSelectedPents() const;
  void SetSelectedPents(int num) const;
  int GetSelectedCharacter() const;
  void SetSelectedCharacter(int num) const;
  int GetSelectedMask() const;
  void SetSelectedMask(int num) const;
  int GetSelectedVehicle() const;
  void SetSelectedVehicle(int num) const;
  int GetSelectedHair() const;
  void SetSelectedHair(int num) const;

  // Guide point ids: "pointAchivement" followed by the id.
  bool GetAchivementPoint(int id) const;
  void SetAchivementPoint(int id, bool value) const;
  bool GetAchivementPoint(std::string_view name) const;
  void SetAchivementPoint(std::string_view name, bool value) const;
  int GetCalimAchivement() const;
  void SetCalimAchivement(int num) const;
  float GetAchievementProgressData(std::string_view name) const;
  void SetAchievementProgressData(std::string_view name, float prograss) const;
  // The caller forms the key ("is" + the achievement's name).
  bool GetAchievemenClaim(std::string_view name) const;
  void SetAchievemenClaim(std::string_view name, bool value) const;

  int GetUnlockLevelModeChase() const;
  void SetUnlockLevelModeChase(int Level) const;
  int GetUnlockLevelModeDrive() const;
  void SetUnlockLevelModeDrive(int Level) const;
  int GetUnlockLevelModeRace() const;
  void SetUnlockLevelModeRace(int Level) const;
  int GetUnlockLevelModeFight() const;
  void SetUnlockLevelModeFight(int Level) const;
  int GetUnlockLevelModeShoot() const;
  void SetUnlockLevelModeShoot(int Level) const;
  int GetUnlockLevelModeStunt() const;
  void SetUnlockLevelModeStunt(int Level) const;

  // The menu's data reset: the balance, the last gun bought, the purchased
  // item list and the carried ammunition. Nothing else.
  void DeleteData() const;

  // "TotalWatchVideoGun" + 3 is "TotalWatchVideoGun3": decimal, no padding.
  static std::string IndexedKey(std::string_view prefix, int index);
};
