#pragma once
// The small pieces round the city's vehicles: which garage cars the player
// owns, the marker over a car to take, a garage shutter that opens for a
// car, and a traffic car started on a path.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace kits {
class PathNode;
class VehicleAI;
}  // namespace kits

// The garage: a bought car's handle is live, an unbought one shows its buy
// effect instead.
class CarActivationController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> triggerHandler;  // by car index
  std::vector<engine::Ref<engine::SceneObject>> ParticleBuy;     // by car index
  std::vector<engine::Ref<engine::SceneObject>> AllCars;

  void Start() override;
  void ShowBuyPoint();
  void ActiveAllCar();
};

// A marker over a car that goes once the player has taken the car.
class SignIndication : public engine::Component {
 public:
  engine::Ref<kits::VehicleAI> car;
  void Update() override;
};

// A garage shutter: opens while a car's hull stands in its trigger, closes
// once anything leaves.
class ShutterController : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> shutter;
  engine::vec3 startPosition{0.f};
  engine::vec3 EndPosition{0.f};
  float speed = 1.f;
  bool isClose = false;

  void Start() override { isClose = false; }
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

// A traffic car put on a path at start, in the left lane, heading for the
// node before CurrentNode.
class AutoRunCar : public engine::Component {
 public:
  engine::Ref<kits::PathNode> CurrentNode;
  void Start() override;
};
