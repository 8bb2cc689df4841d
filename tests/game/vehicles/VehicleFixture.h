/*
 * Builds a small driving scene for tests and keeps pointers to its main parts. Build has to run
 * first: the pointers are null until its loader fills them, and drive(), ai(), carHp() and
 * carSpeed() go straight through them. After that a test sends input with TapF and uses the two
 * StepUntil loops, which advance frames while reading the hero's DriveVehicle.
 */
#pragma once
// The real hero on flat ground beside a city car (kit vehicle, fitted as the
// city fits its cars), with the scene's driving controls, a player camera
// and a car camera: enough to walk up, press F, drive and get out.
#include "content/prefabs/Hero.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/VehicleFitting.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/player/FightController.h"
#include "game/player/PlayerCamera.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/DriveVehicle.h"
#include "game/vehicles/VehicleDamage.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleDrive.h"
#include "kits/vehicles/VehicleRecipe.h"
#include "tests/support/SceneFixture.h"

namespace vehicle_test {

using engine::vec3;

class VehicleFixture : public testing_support::SceneFixture {
 protected:
  struct Options {
    kits::VehicleStatus status = kits::VehicleStatus::EmptyOn;
    bool bike = false;
    content::CarFitting fit{1300.f, true, false, false};
    bool heroAtHandle = true;  // else 10 m away
  };

  void Build(const Options& o) {
    LoadScene([&](engine::Scene& s) {
      content::Ground(s, engine::vec2(300, 300), engine::vec4(0.4f, 0.6f, 0.4f, 1), nullptr);
      controls = &s.CreateObject("Controls").AddComponent<kits::ControlManager>();
      auto& rig = s.CreateObject("Gameplay Camera");
      // The rig's own camera and the car camera start switched off, so the view begins with the
      // player camera created below as their child.
      rig.AddComponent<engine::render::Camera>().SetEnabled(false);
      carCamera = &rig.AddComponent<kits::VehicleCamera>();
      carCamera->SetEnabled(false);
      auto& foot = s.CreateObject("Player Camera", &rig.transform());
      foot.SetTag("MainCamera");
      foot.AddComponent<engine::render::Camera>();
      footCamera = &foot.AddComponent<PlayerCamera>();
      auto& gcObject = s.CreateObject("GameController");
      gc = &gcObject.AddComponent<GameController>();
      gc->camera = rig;
      gc->vehicleCamera = *carCamera;

      kits::VehicleRecipe r;
      r.name = o.bike ? "Bike" : "Taxi";
      r.shape = o.bike ? kits::VehicleShape::Bike : kits::VehicleShape::Sedan;
      r.position = vec3(0, 0, 0);
      r.status = o.status;
      car = kits::BuildVehicle(s, r).root;
      // A bike takes just withDriver from the fitting; the other values of fit count for cars
      // alone.
      if (o.bike)
        content::FitBike(s, *car, o.fit.withDriver);
      else
        content::FitCar(s, *car, o.fit);
      hero = &content::BuildHero(s, content::HeroLook{});
      // The hero's place is read from the vehicle, so it must be built and fitted before him. The
      // trigger's height is dropped to put his feet on the ground.
      engine::Transform* handle = car->transform().Find("HandleTrigger");
      vec3 at = handle->position();
      at.y = 0;
      if (!o.heroAtHandle) at += vec3(-10, 0, 0);
      hero->transform().SetPosition(at);
      gc->MainPlayer = *hero;
    });
    Step(3);
  }

  DriveVehicle& drive() const { return *hero->GetComponent<DriveVehicle>(); }
  kits::VehicleAI& ai() const { return *car->GetComponent<kits::VehicleAI>(); }
  float carHp() const { return car->GetComponent<StatusInGame>()->hp; }
  float carSpeed() const { return car->GetComponent<kits::VehicleDrive>()->speed(); }

  // Presses F for a few frames and lets go.
  void TapF() {
    // F is released at 0.1 s and the call steps 0.2 s, so the key is up again on return and a
    // second tap counts as a new press.
    PlayInput("0 down F\n0.1 up F\n");
    StepSeconds(0.2f);
  }
  // Steps until the hero sits (or the time runs out); true if seated.
  bool StepUntilSeated(float limit = 8.f) {
    // Looks before stepping, so a hero already seated costs no frame. The default 8 s comes to
    // about 480 frames.
    for (float t = 0; t < limit; t += 1.f / 60.f) {
      if (drive().isSeated()) return true;
      Step();
    }
    return drive().isSeated();
  }
  // On foot means that neither getting-on flag is set, so this returns true at once if the hero
  // has not begun to get on.
  bool StepUntilOnFoot(float limit = 8.f) {
    for (float t = 0; t < limit; t += 1.f / 60.f) {
      if (!drive().gettingOnCar && !drive().gettingOnBike) return true;
      Step();
    }
    return false;
  }

  // These point into the scene that Build loaded, and another Build sets them anew.
  kits::ControlManager* controls = nullptr;
  kits::VehicleCamera* carCamera = nullptr;
  PlayerCamera* footCamera = nullptr;
  GameController* gc = nullptr;
  engine::SceneObject* car = nullptr;
  engine::SceneObject* hero = nullptr;
};

}  // namespace vehicle_test
