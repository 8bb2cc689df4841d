#pragma once
// The hero's outfit: one scene object per skin, shirt and trousers variant
// on his model; the profile's stored indices say which of each is worn.
// Every look carries one, and dresses itself before its first frame; the
// HUD dresses the hero again when the in-game store closes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class CharaterUpgradeController : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;
  ObjectList skins;
  ObjectList shirts;
  ObjectList pents;

  void Start() override { UpdateCloth(); }
  // Shows the stored variant of each list and hides the rest; a stored
  // index outside its list wears the first variant.
  void UpdateCloth();
};

// A variant spread over limbs that move apart (a shirt's chest and its two
// sleeves): the pieces on the other limbs follow this object on and off.
class OutfitVariant : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> pieces;

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool on) {
    for (auto& p : pieces)
      if (p) p->SetActive(on);
  }
};
