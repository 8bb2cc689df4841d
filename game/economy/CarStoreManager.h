#pragma once
// A showroom car's buy point: while the hero stands at the car, its buy
// button and price show on the HUD; buying pays from the profile, adds the
// car to the owned showroom cars and opens it for use (its door handle goes
// live, its stand goes, and so does the buy point). A car already owned,
// now or when the scene starts, is never offered again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class GameUI;
class SoundManger;

class CarStoreManager : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> btnBuy;
  engine::Ref<engine::SceneObject> pricePanel;
  engine::Ref<engine::ui::Text> priceText;
  // The car's door-handle trigger: switched off until the car is owned.
  engine::Ref<engine::SceneObject> triggerHandler;
  engine::Ref<engine::SceneObject> standHardle;
  int price = 0;
  int carNum = 0;  // the car's index in the owned showroom cars
  engine::Ref<GameUI> gameUI;

  // Called before the first frame: an owned car opens at once.
  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Buy();

  bool Owned() const;

 private:
  void ShowOffer(bool on);
  void OpenCar();

  std::vector<int> purcaseCarindexList;
  engine::Ref<SoundManger> soundmanager;
};
