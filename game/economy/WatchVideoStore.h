#pragma once
// The HUD's video store: four offers, each paying its coins once its
// number of reward videos has been watched; the count then starts again.
// Opening it from the HUD pauses the game; opened from the gun shop it
// returns there.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class SoundManger;

class WatchVideoStore : public engine::Component {
 public:
  std::array<int, 4> numberOfvideo{};  // videos each offer needs
  std::array<int, 4> reward{};         // coins each offer pays
  std::array<engine::Ref<engine::ui::Text>, 4> watchvideoCount;
  std::array<engine::Ref<engine::ui::Text>, 4> TotalWatchVideoText;
  std::array<engine::Ref<engine::ui::Text>, 4> rewardText;
  engine::Ref<engine::ui::Text> money;
  engine::Ref<engine::SceneObject> videoStore;
  engine::Ref<engine::SceneObject> mainPannel;
  engine::Ref<engine::SceneObject> erroPanel;
  engine::Ref<engine::SceneObject> gunStore;

  static inline engine::Ref<WatchVideoStore> Instance;

  // Called when the object wakes: this is the scene's video store.
  void Awake() override;
  // Called before the first frame: counts, needs, rewards and the balance
  // on the labels; the gun-shop flag cleared.
  void Start() override;
  // Called each time the panel is shown: the balance.
  void OnEnable() override;

  // "BtnWatchVideoPannel", "watc1".."watc4", "btnCancel", "btnErrorOk".
  void BtnClick(const std::string& name);
  // Offer 1-4: one more video counted; paid and reset on reaching its number.
  void Watch1Success() { WatchSuccess(1); }
  void Watch2Success() { WatchSuccess(2); }
  void Watch3Success() { WatchSuccess(3); }
  void Watch4Success() { WatchSuccess(4); }
  void WatchSuccess(int offer);

  // Videos counted for offer 1-4 in the profile.
  static int StoredCount(int offer);
  static void StoreCount(int offer, int count);

 private:
  void ShowBalance();
  void RefreshOffer(int offer);
  void Click();
  engine::Ref<SoundManger> soundmanager;
};
