#pragma once
// The hero's orbiting follow camera on foot. Mouse or touch turns it; it
// holds the hero at a framing distance and offset, pulls in when a wall
// blocks the view, moves over the shoulder while the hero aims, and draws
// the crosshair. It also owns the crosshair ray: whatever lies under the
// screen centre takes the shot the weapon launcher reports.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTypes.h"
#include "kits/weapons/EffectPool.h"

// A picture the immediate-mode pass draws at its own pixel size. Until the
// renderer hands out interface textures (texture 0), a drawn ring and cross
// of the same size and colour stands in, so the player always has an aim.
struct CrosshairTexture {
  engine::ui::TextureId texture = 0;
  int width = 0;
  int height = 0;
  engine::ui::Color color = engine::ui::Colors::White;
};

class PlayerCamera : public engine::Component {
 public:
  // The hero (the object tagged "Player"), found again at start.
  engine::Ref<engine::SceneObject> target;
  // Layers that block the view to the hero; the scene sets them.
  uint32_t lineOfSightMask = 0;
  float smoothTime = 0.15f;
  float smoothRotate = 0.1f;
  float xSpeed = 150.f;
  float ySpeed = 150.f;
  float yMinLimit = -40.f;
  float yMaxLimit = 60.f;
  float cameraDistance = 2.5f;
  engine::vec3 targetOffset{0.f};
  bool visibleMouseCursor = true;
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;  // not used
  float xSmooth = 0.f;
  float ySmooth = 0.f;
  float zSmooth = 0.f;                            // not used
  CrosshairTexture crosshairImage;                // nothing to shoot under it
  CrosshairTexture crosshairImage2;               // a person under it
  engine::Ref<engine::SceneObject> crosshairPos;  // not used
  // Entry 0: the blood effect left on a person the crosshair ray kills.
  std::vector<kits::EffectPrefab> hiteEffect;
  float ShotingCameraDistanc = 1.5f;
  engine::vec3 ShootingtargetOffset{0.f};
  // Full-screen water overlay, shown while the camera is in water.
  engine::Ref<engine::SceneObject> waterImage;
  // Lets the look-point smoothing and the position smoothing write one
  // velocity, as this camera once did. Two critically damped smoothings on
  // one velocity fight each other and a settle that should take a fraction
  // of a second drags on for seconds; kept only so the difference can be
  // measured on the rig. Leave it off.
  bool sharedSmoothingVelocity = false;

  void Start() override;
  void LateUpdate() override;
  void OnGUI() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The crosshair this interface pass draws, or null when none shows.
  const CrosshairTexture* CurrentCrosshair() const;
  // Its top-left corner: centred on the screen in whole pixels.
  static engine::vec2 CrosshairCorner(const CrosshairTexture& image, int screenWidth, int screenHeight);

  bool humanFront() const { return humanFront_; }
  float distance() const { return distance_; }

 private:
  void CastCrosshairRay();
  // Whether a collider belongs to the hero himself (his body, his trigger
  // volumes, his limbs): the crosshair looks through him.
  bool IsHeroCollider(const engine::Collider& collider) const;

  float xSmooth2_ = 0.f;
  float ySmooth2_ = 0.f;
  float distance_ = 10.f;
  float xVelocity_ = 0.f;
  float yVelocity_ = 0.f;
  float xSmooth2Velocity_ = 0.f;
  float ySmooth2Velocity_ = 0.f;
  float distanceVelocity_ = 0.f;
  engine::vec3 lookPointVelocity_{0.f};
  engine::vec3 positionVelocity_{0.f};
  engine::vec3 targetPos_{0.f};
  engine::quat rotation_{1.f, 0.f, 0.f, 0.f};
  float temp_CameraDistance_ = 0.f;
  engine::vec3 temp_offset_{0.f};
  engine::vec3 position_{0.f};  // not used after start
  bool humanFront_ = false;
};
