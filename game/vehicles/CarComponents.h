#pragma once
// Per-car handles, doors, seats, AI driver and camera settings. The hero's
// vehicle use reads the driver's side (handle, door, seat); a passenger
// takes the second side. While `driving` is clear the AI driver is thrown
// out onto the street, once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class CarComponents : public engine::Component {
 public:
  // How the vehicle camera sits behind this car.
  struct CameraViewSetting {
    std::vector<engine::Ref<engine::SceneObject>> cameraViews;
    float distance = 7.f;
    float height = 2.5f;
    float Angle = 12.f;  // pitch of the view, degrees down
  };
  CameraViewSetting cameraViewSetting;

  engine::Ref<engine::SceneObject> handleTrigger;   // the driver's handle
  engine::Ref<engine::SceneObject> handleTrigger2;  // the passenger's handle
  engine::Ref<engine::SceneObject> door;            // driver's door hinge
  engine::Ref<engine::SceneObject> door2nd;         // passenger's door hinge
  engine::Ref<engine::SceneObject> sitPoint;
  engine::Ref<engine::SceneObject> sitPoint2;
  engine::Ref<engine::SceneObject> driver;  // the AI driver, a child of the car
  engine::Ref<engine::SceneObject> weaponBoxes;
  std::vector<engine::AudioClipPtr> deathSoundClips;
  bool taxi = false;
  bool van = false;
  // True while the AI driver drives; the hero's entry clears it.
  bool driving = true;

  void Start() override;
  void Update() override;

  // Drops a person out of a vehicle: every body under him falls freely and
  // every collider under him touches the world again.
  static void RagDoll(engine::SceneObject& person);

 private:
  void ThrowOutDriver();
  void CameraDistanceStep(float dt);
  float temDistnce = 0.f;
};
