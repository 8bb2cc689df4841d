#pragma once
// The in-game store: a HUD panel that pauses play and sells ammunition
// packs and health refills for coins. Every price is paid from the
// profile's balance as it stands at the press, so coins picked up since the
// store first opened are counted. Nothing here waits on game time: the
// store works while time stands still.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class SoundManger;

class GamePlayStore : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  // A health refill button: the health it brings the hero up to and its price.
  struct Refill {
    const char* name;
    float health;
    int price;
  };
  static constexpr Refill kRefills[] = {{"Quater", 25.f, 500}, {"Half", 50.f, 900}, {"Full", 100.f, 1500}};
  // "btnHealth": straight to full health for a small fee, even into debt.
  static constexpr int kQuickRefillPrice = 50;

  int money = 0;                  // the balance as last read
  std::vector<int> priceItem;     // per ammunition pack
  std::vector<int> itemStrength;  // cartridges per pack
  std::vector<TextRef> priceText;
  std::vector<TextRef> strenthTextList;
  ObjectRef notEnoghMoneyPannel;
  ObjectRef gameplayStore;
  ObjectRef mainPannel;
  ObjectRef playerHeatlhNofiy;  // the refill would not raise health
  ObjectRef purchaseMsg;
  TextRef ammoText, moneyText;

  // Called before the store's first frame: the sound manager, the balance,
  // each pack's price and size.
  void Start() override;
  // Called each time the panel shows: the ammunition and the balance.
  void OnEnable() override;
  // The ammunition in hand is saved whenever the game gains or loses focus.
  void OnApplicationFocus(bool focus) override;

  void itemBtnClick(int index);
  // "Quater", "Half" or "Full"; any other name does nothing.
  void HealthitemBtnClick(const std::string& name);
  void BtnClick(const std::string& name);

 private:
  // A dead hero, or one whose level is already lost, is past helping:
  // no refill is sold to him.
  static bool PastHelping();
  void ShowBalance(int balance);
  void Click();

  engine::Ref<SoundManger> soundmanager;
};
