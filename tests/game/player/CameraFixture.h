#pragma once
// A street for the follow camera: a hero stand-in (a capsule tagged
// "Player", on a layer the view is not blocked by) and a main camera with
// the follow behaviour, looking along +z from behind him.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/player/ControlScheme.h"
#include "game/player/PlayerCamera.h"
#include "kits/touch/TouchInput.h"
#include "tests/support/SceneFixture.h"

namespace camera_test {

inline constexpr int kHeroLayer = 8;
inline constexpr uint32_t kWalls = 1u << 0;

class CameraFixture : public testing_support::SceneFixture {
 protected:

  // extra runs inside the scene build, after the hero and the camera exist.
  void BuildStreet(const std::function<void(engine::Scene&)>& extra = nullptr) {
    LoadScene([this, extra](engine::Scene& s) {
      engine::SceneObject& hero = s.CreateObject("Hero");
      hero.SetTag("Player");
      hero.SetLayer(kHeroLayer);
      auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
      capsule.center = {0, 1, 0};
      capsule.radius = 0.35f;
      capsule.height = 1.8f;
      hero_ = &hero;

      engine::SceneObject& cam = s.CreateObject("Main Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 1.5f, -3});
      cam.AddComponent<engine::render::Camera>();
      auto& follow = cam.AddComponent<PlayerCamera>();
      follow.lineOfSightMask = kWalls;
      follow.targetOffset = {0, 1.5f, 0};
      follow.ShotingCameraDistanc = 1.5f;
      // Far enough to the side that the crosshair ray clears the hero.
      follow.ShootingtargetOffset = {0.8f, 1.5f, 0};
      follow.crosshairImage = {0, 28, 28};
      follow.crosshairImage2 = {0, 36, 36};
      camera_ = &follow;
      if (extra) extra(s);
    });
  }

  static engine::SceneObject& Wall(engine::Scene& s, const char* name, engine::vec3 pos, engine::vec3 size,
                                   int layer = 0) {
    engine::SceneObject& o = s.CreateObject(name);
    o.transform().SetPosition(pos);
    o.SetLayer(layer);
    o.AddComponent<engine::BoxCollider>().size = size;
    return o;
  }

  // A person standing on the aiming line of sight, ahead of the hero.
  static engine::SceneObject& Person(engine::Scene& s, const char* name, engine::vec3 feet) {
    engine::SceneObject& o = s.CreateObject(name);
    o.SetTag("Human");
    o.transform().SetPosition(feet);
    auto& capsule = o.AddComponent<engine::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    capsule.radius = 0.4f;
    capsule.height = 2.f;
    return o;
  }

  // Seconds of play, long enough for every smoothing to settle to well
  // under a millimetre.
  void Settle(float seconds = 4.f) { StepSeconds(seconds); }

  engine::vec3 camPos() const { return camera_->transform().position(); }

  engine::SceneObject* hero_ = nullptr;
  PlayerCamera* camera_ = nullptr;
};

}  // namespace camera_test
