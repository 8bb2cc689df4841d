#include "content/prefabs/HeroHealth.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/FootStepController.h"
#include "game/player/HealthController.h"
#include "game/player/SwimmingController.h"
#include "kits/weapons/WeaponEffects.h"

namespace content {
namespace {

using engine::vec3;

constexpr const char* kTriggerVolumeName = "Trigger Volume";
// Wider than the body by a hand: an enemy's fist and a bag on the ground
// reach the volume before the body's own contact would push them off.
constexpr float kVolumeMargin = 0.15f;
constexpr float kDefaultHeight = 1.8f, kDefaultRadius = 0.3f;
// The feet: a ball up to the ankles, enough to be in a shallow pond and
// out of it as soon as the hero climbs onto the bank.
constexpr float kFeetRadius = 0.2f;
// Blood shows where a punch lands, on the chest.
constexpr float kChestHeight = 1.3f;

engine::SceneObject* ChildNamed(engine::SceneObject& parent, const char* name) {
  for (engine::Transform* c : parent.transform().children())
    if (c->object().name() == name) return &c->object();
  return nullptr;
}

// The hero's solid capsule, which his volumes are sized from.
const engine::CapsuleCollider* BodyCapsule(const engine::SceneObject& hero) {
  for (auto* c : hero.GetComponents<engine::CapsuleCollider>())
    if (!c->isTrigger()) return c;
  return nullptr;
}

}  // namespace

engine::SceneObject& HeroTriggerVolume(engine::SceneObject& hero) {
  if (engine::SceneObject* found = ChildNamed(hero, kTriggerVolumeName)) return *found;
  auto& volume = hero.scene().CreateObject(kTriggerVolumeName, &hero.transform());
  volume.SetLayer(hero.layer());  // rays that leave the hero out leave his volume out too
  const engine::CapsuleCollider* body = BodyCapsule(hero);
  const float height = body ? body->height : kDefaultHeight;
  const float radius = (body ? body->radius : kDefaultRadius) + kVolumeMargin;
  auto& capsule = volume.AddComponent<engine::CapsuleCollider>();
  capsule.SetTrigger(true);
  capsule.radius = radius;
  capsule.height = std::max(height, 2.f * radius);
  capsule.center = vec3(0, height * 0.5f, 0);
  return volume;
}

HealthController& AttachHeroHealth(engine::SceneObject& hero) {
  engine::SceneObject& volume = HeroTriggerVolume(hero);
  auto& point = hero.scene().CreateObject("Blood Point", &hero.transform());
  point.transform().SetLocalPosition(vec3(0, kChestHeight, 0));
  auto& health = volume.AddComponent<HealthController>();
  health.bloodparticle = kits::BloodPrefab();
  health.particlePos = point;
  return health;
}

SwimmingController& AttachHeroSwimming(engine::SceneObject& hero) {
  engine::SceneObject& volume = HeroTriggerVolume(hero);
  auto& swimming = volume.AddComponent<SwimmingController>();
  swimming.animator = hero.GetComponentInChildren<engine::Animator>(true);

  auto& feet = hero.scene().CreateObject("Feet", &hero.transform());
  feet.SetLayer(hero.layer());
  auto& ball = feet.AddComponent<engine::SphereCollider>();
  ball.SetTrigger(true);
  ball.radius = kFeetRadius;
  ball.center = vec3(0, kFeetRadius, 0);
  feet.AddComponent<FootStepController>();
  return swimming;
}

}  // namespace content
