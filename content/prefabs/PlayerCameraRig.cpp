#include "content/prefabs/PlayerCameraRig.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerCamera.h"
#include "kits/weapons/WeaponEffects.h"

namespace content {

using namespace engine;

namespace {
// Normal framing: the look point above the hero's feet, the distance
// behind it, and the slight downward look the rig starts with.
constexpr vec3 kTargetOffset{0.f, 1.6f, 0.f};
constexpr float kCameraDistance = 2.5f;
constexpr float kStartPitch = 10.f;
}  // namespace

vec3 PlayerCameraRestPosition(const vec3& heroPosition, float yaw) {
  return heroPosition + kTargetOffset + engine::Mathf::Euler(vec3(kStartPitch, yaw, 0.f)) * vec3(0, 0, -kCameraDistance);
}

PlayerCameraRig BuildPlayerCameraRig(Scene& s, const vec3& position, float yaw) {
  PlayerCameraRig rig;
  SceneObject& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.SetLayer(kCameraLayer);
  // A slight downward start pitch: the orbit reads its start angles from
  // here, and a pitch above the horizon would read as 350 and clamp to the
  // steepest look down.
  cam.transform().SetPosition(position);
  cam.transform().SetEulerAngles(vec3(kStartPitch, yaw, 0.f));
  cam.AddComponent<render::Camera>().fieldOfView = 60.f;

  // Trigger pairs need a moving side; the kinematic body lets the camera's
  // small sphere notice the static water volumes.
  auto& body = cam.AddComponent<RigidBody>();
  body.isKinematic = true;
  body.useGravity = false;
  auto& sphere = cam.AddComponent<SphereCollider>();
  sphere.radius = 0.2f;
  sphere.SetTrigger(true);

  auto& follow = cam.AddComponent<PlayerCamera>();
  follow.lineOfSightMask = kCameraLineOfSightMask;
  follow.cameraDistance = kCameraDistance;
  follow.targetOffset = kTargetOffset;
  // Aiming: in close over the right shoulder, so the crosshair ray clears
  // the hero's own body.
  follow.ShotingCameraDistanc = 1.4f;
  follow.ShootingtargetOffset = vec3(0.6f, 1.55f, 0.f);
  // Our "Mouse X"/"Mouse Y" are raw pixels a frame (a stick at full tilt
  // gives 1 a frame); 40 turns 0.8 degrees a pixel and 48 degrees a second
  // on a stick, where the stock 150 would spin 3 degrees a pixel.
  follow.xSpeed = 40.f;
  follow.ySpeed = 40.f;
  follow.visibleMouseCursor = false;
  follow.crosshairImage = {0, 28, 28, ui::Color(1.f, 1.f, 1.f, 0.9f)};
  follow.crosshairImage2 = {0, 36, 36, ui::Color(0.95f, 0.15f, 0.1f, 1.f)};
  follow.hiteEffect.push_back(kits::BloodPrefab());

  // The water tint: a canvas of its own holding one full-screen image.
  SceneObject& canvas = s.CreateObject("Water Overlay");
  canvas.AddComponent<ui::Canvas>();
  SceneObject& tint = s.CreateObject("Water Image", &canvas.transform());
  tint.AddComponent<ui::RectTransform>().Stretch();
  tint.AddComponent<ui::Image>().color = ui::Color(0.08f, 0.32f, 0.55f, 0.38f);
  tint.SetActive(false);
  follow.waterImage = &tint;

  rig.camera = &cam;
  rig.follow = &follow;
  rig.waterOverlay = &tint;
  return rig;
}

}  // namespace content
