/*
 * Throws the AI driver out when `driving` is cleared, and moves the camera distance while the
 * nitro runs. Start saves the scene's distance; Update first checks for the throw-out, then eases
 * the distance away from that saved value or back to it. The changed distance stays in
 * cameraViewSetting, where the seated hero's camera setup reads it each frame.
 */
#include "game/vehicles/CarComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/AchievementUpdater.h"
#include "kits/vehicles/VehicleCamera.h"

void CarComponents::RagDoll(engine::SceneObject& person) {
  for (auto* body : person.GetComponentsInChildren<engine::RigidBody>(true)) body->isKinematic = false;
  for (auto* c : person.GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(true);
}

void CarComponents::Start() { temDistnce = cameraViewSetting.distance; }

void CarComponents::Update() {
  if (driver && !driving) ThrowOutDriver();
  CameraDistanceStep(engine::Time::deltaTime());
}

void CarComponents::ThrowOutDriver() {
  engine::SceneObject& man = *driver;
  // Off the car first: a body under the car's root would ride with it.
  man.transform().SetParent(nullptr);
  if (handleTrigger)
    man.transform().SetPositionAndRotation(handleTrigger->transform().position(),
                                           handleTrigger->transform().rotation());
  RagDoll(man);
  if (!deathSoundClips.empty()) {
    if (auto* voice = man.GetComponentInChildren<engine::AudioSource>(true)) {
      voice->clip = deathSoundClips[size_t(engine::Random::Range(0, int(deathSoundClips.size())))];
      voice->Play();
    }
  }
  if (taxi || van) AchievementUpdater::Add("STEAL VEHICLE", 1);
  scene().Destroy(man, 10.f);
  // With the reference cleared, Update's test fails from the next frame on, so he is thrown out
  // once.
  driver = nullptr;
}

void CarComponents::CameraDistanceStep(float dt) {
  // The nitro pulls the camera back; it eases in again afterwards.
  if (GlobalConstant::isPowerShifting) {
    const float d = cameraViewSetting.distance;
    // The terms leave 0.3 times 3 * dt: at 60 frames a second the distance grows 0.015 a frame,
    // about 0.9 a second.
    cameraViewSetting.distance = d + (d + 0.3f - d) * std::min(1.f, 3.f * dt);
  } else if (cameraViewSetting.distance != temDistnce) {
    const float d = cameraViewSetting.distance, step = 5.f * dt;
    cameraViewSetting.distance =
        d > temDistnce ? std::max(temDistnce, d - step) : std::min(temDistnce, d + step);
  }
}
