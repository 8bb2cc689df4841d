#pragma once
// On every spawned pedestrian and traffic vehicle: removes it once it is
// farther than clearDistance from the traffic manager's player, so the
// manager can spawn fresh traffic near him. A static man never goes, and
// isAuto switches the distance check off.
//
// A removed object frees its slot in the manager's counts once. Objects the
// manager counts carry the kit's TrafficMember, which hands the slot back
// itself; only an object without one is taken off the counts here, by the
// flags the scene set (human, vehicle, PoliceChase).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace kits {
class MiniMapItem;
class VehicleAI;
}

class DestroyGameObject : public engine::Component {
 public:
  float clearDistance = 150.f;
  engine::Ref<engine::SceneObject> myRoot;  // what is removed; this object when left empty
  bool isStaticMan = false;
  bool human = false;
  bool vehicle = false;
  bool PoliceChase = false;
  bool isAuto = false;
  engine::Ref<kits::MiniMapItem> mapIcon;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void NoteMember();
  bool rootIsSelf_ = true;
  bool hasMember_ = false;
  engine::Ref<kits::VehicleAI> rootAi_;
};
