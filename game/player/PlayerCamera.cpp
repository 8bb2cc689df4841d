#include "game/player/PlayerCamera.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
#include "game/missions/activateOBjects.h"
#include "game/player/ControlScheme.h"
#include "game/vehicles/BikeRiderDeathController.h"
#include "game/vehicles/BottleEffectController.h"
#include "kits/touch/TouchInput.h"

using engine::vec3;
using engine::Mathf::Clamp;
using engine::Mathf::SmoothDamp;

namespace {
// Every layer but "Ignore Raycast" (2) and the camera-only shapes (24, a
// tree's crown), which keep the lens out but never stop a shot.
constexpr uint32_t kDefaultRaycastLayers = ~((1u << 2) | (1u << 24));
}  // namespace

void PlayerCamera::Start() {
  GlobalConstant::isPause = false;
  position_ = transform().position();
  temp_CameraDistance_ = cameraDistance;
  temp_offset_ = targetOffset;
  target = scene().FindWithTag("Player");
  if (!target) engine::Log::Warning("PlayerCamera: no object tagged Player to follow");
  engine::Application::SetCursorVisible(visibleMouseCursor);
  const vec3 angles = transform().eulerAngles();
  x = angles.y;
  y = angles.x;
  // The smoothings start from where the camera stands, not from zero: a
  // camera the scene put at its rest stays there, instead of swinging
  // round from yaw 0 and reaching ten metres back (into the wall behind
  // the hero) on its first frames.
  xSmooth = x;
  ySmooth = y;
  targetPos_ = vec3(0.f, targetOffset.y, 0.f);
  if (target) {
    const vec3 lookPoint = target->transform().position() + targetPos_;
    // The goal sits 0.1 short of the distance, toward the hero.
    distance_ = engine::Mathf::Distance(transform().position(), lookPoint) + 0.1f;
  }
}

void PlayerCamera::LateUpdate() {
  if (GlobalConstant::isGameOver || GlobalConstant::isPause || !target) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform& hero = target->transform();

  if (GlobalConstant::shootPos) {
    cameraDistance = ShotingCameraDistanc;
    targetOffset = ShootingtargetOffset;
  } else {
    cameraDistance = temp_CameraDistance_;
    targetOffset = temp_offset_;
  }

  if (ControlScheme::Current() == kits::ControlMode::simple) {
    const float mouseX = engine::Input::GetAxis("Mouse X");
    const float mouseY = engine::Input::GetAxis("Mouse Y");
    x += mouseX * xSpeed * 0.02f;
    y -= mouseY * ySpeed * 0.02f;
    xSmooth2_ = SmoothDamp(xSmooth2_, mouseX / 5.f, xSmooth2Velocity_, 0.1f, dt);
    ySmooth2_ = SmoothDamp(ySmooth2_, mouseY / 5.f, ySmooth2Velocity_, 0.1f, dt);
  } else {
    // The look leads stay where they were: a finger's drag is too coarse
    // to lead the look point with.
    x += kits::TouchInput::GetAxis("Mouse X") * xSpeed * 0.02f;
    y -= kits::TouchInput::GetAxis("Mouse Y") * ySpeed * 0.02f;
  }

  CastCrosshairRay();

  if (y < -360.f) y += 360.f;
  if (y > 360.f) y -= 360.f;
  y = Clamp(y, yMinLimit, yMaxLimit);

  // Looking up (negative pitch) draws the camera in so the hero still fills
  // the frame; looking down keeps the full distance.
  distance_ =
      SmoothDamp(distance_, Clamp(y / 30.f, -100.f, 0.f) + cameraDistance, distanceVelocity_, 0.2f, dt);

  xSmooth = SmoothDamp(xSmooth, x, xVelocity_, smoothTime, dt);
  ySmooth = SmoothDamp(ySmooth, y, yVelocity_, smoothTime, dt);
  rotation_ = engine::Mathf::Euler(ySmooth, xSmooth, 0.f);

  const vec3 lookGoal = transform().right() * Clamp(xSmooth2_, -0.4f, 0.4f) +
                        vec3(0.f, targetOffset.y - Clamp(ySmooth2_, -0.2f, 0.2f), 0.f);
  targetPos_ = SmoothDamp(targetPos_, lookGoal, lookPointVelocity_, smoothRotate, dt);

  const vec3 back = rotation_ * vec3(0.f, 0.f, -1.f);

  float usable = distance_;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(targetPos_ + hero.position(), back, hit, distance_, lineOfSightMask))
    usable = hit.distance;

  transform().SetRotation(rotation_);

  const vec3 goal = targetPos_ + hero.position() +
                    transform().TransformDirection(vec3(targetOffset.x, 0.f, 0.1f)) + back * usable;
  // Each smoothing keeps its own velocity; sharing one made every settle
  // fifty times slower than smoothTime says.
  engine::vec3& velocity = sharedSmoothingVelocity ? lookPointVelocity_ : positionVelocity_;
  transform().SetPosition(SmoothDamp(transform().position(), goal, velocity, smoothTime, dt));
}

void PlayerCamera::CastCrosshairRay() {
  const engine::render::Camera* mainCamera = engine::render::Camera::main();
  const vec3 forward = mainCamera ? mainCamera->transform().forward() : transform().forward();
  // The nearest hit that is not the hero. He is skipped by who he is, not
  // by his layer: every person shares that layer, and a mask that left it
  // out would blind the crosshair to them.
  const engine::RaycastHit* hit = nullptr;
  const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
      transform().position(), forward, engine::Physics::kInfinity, kDefaultRaycastLayers);
  for (const engine::RaycastHit& h : hits)
    if (h.collider && !IsHeroCollider(*h.collider)) {
      hit = &h;
      break;
    }
  if (!hit) {
    // Nothing under the crosshair: a shot at the sky is spent there, not
    // kept for whoever the crosshair crosses next.
    GlobalConstant::isFireing = false;
    humanFront_ = false;
    return;
  }
  engine::SceneObject& hitObject = hit->collider->object();

  if (hitObject.CompareTag("Human")) {
    humanFront_ = true;
    if (GlobalConstant::isFireing) {
      GlobalConstant::isFireing = false;
      // One shot through the crosshair kills outright, whatever the bullet
      // itself would have done.
      if (auto* rider = hitObject.GetComponent<BikeRiderDeathController>()) {
        rider->isDead = true;
        if (rider->status) rider->status->hp = 0.f;
      } else if (auto* status = hitObject.GetComponent<StatusInGame>()) {
        status->hp = 0.f;
      } else {
        engine::Log::Warning("PlayerCamera: shot person ", hitObject.name(), " has no StatusInGame");
      }
      engine::Transform& body = hitObject.transform();
      kits::EffectPool* pool = kits::EffectPool::Instance();
      if (body.childCount() > 0 && !hiteEffect.empty() && pool) {
        engine::Transform& spot = body.GetChild(0);
        pool->Spawn(hiteEffect[0], spot.position(), spot.rotation(), 1.f, &body);
      }
    }
  } else if (hitObject.CompareTag("Bottle")) {
    if (GlobalConstant::isFireing) {
      GlobalConstant::isFireing = false;
      if (auto* bottle = hitObject.GetComponent<BottleEffectController>()) bottle->BottleBlast();
    }
  } else {
    GlobalConstant::isFireing = false;
    humanFront_ = false;
  }

  // A "man" target dies the moment the crosshair is on him, fired or not.
  if (hitObject.CompareTag("man")) {
    if (auto* animator = hitObject.GetComponent<engine::Animator>()) animator->SetBool("die", true);
    if (auto* setPiece = scene().FindObjectOfType<activateOBjects>()) setPiece->isAlive = false;
  }
}

bool PlayerCamera::IsHeroCollider(const engine::Collider& collider) const {
  if (!target) return false;
  return collider.object().transform().IsChildOf(target->transform());
}

const CrosshairTexture* PlayerCamera::CurrentCrosshair() const {
  if (GlobalConstant::isGameOver || GlobalConstant::isOnGunShopingPoint || GlobalConstant::isPause ||
      GlobalConstant::isguide || GlobalConstant::isGameSuccess)
    return nullptr;
  return humanFront_ ? &crosshairImage2 : &crosshairImage;
}

engine::vec2 PlayerCamera::CrosshairCorner(const CrosshairTexture& image, int screenWidth, int screenHeight) {
  // Whole-pixel halves, so an odd-sized picture sits on a pixel grid.
  return {static_cast<float>(screenWidth / 2 - image.width / 2),
          static_cast<float>(screenHeight / 2 - image.height / 2)};
}

void PlayerCamera::OnGUI() {
  const CrosshairTexture* image = CurrentCrosshair();
  if (!image) return;
  const engine::vec2 corner =
      CrosshairCorner(*image, engine::ui::Screen::width(), engine::ui::Screen::height());
  const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
  if (image->texture != 0) {
    engine::ui::Gui::Texture({corner.x, corner.y, w, h}, image->texture, image->color);
    return;
  }
  const engine::vec2 centre = corner + engine::vec2(w, h) * 0.5f;
  const float r = std::min(w, h) * 0.5f;
  engine::ui::Gui::Circle(centre, r * 0.6f, image->color, false, 2.f);
  engine::ui::Gui::Line(centre - engine::vec2(r, 0), centre - engine::vec2(r * 0.3f, 0), image->color, 2.f);
  engine::ui::Gui::Line(centre + engine::vec2(r * 0.3f, 0), centre + engine::vec2(r, 0), image->color, 2.f);
  engine::ui::Gui::Line(centre - engine::vec2(0, r), centre - engine::vec2(0, r * 0.3f), image->color, 2.f);
  engine::ui::Gui::Line(centre + engine::vec2(0, r * 0.3f), centre + engine::vec2(0, r), image->color, 2.f);
}

void PlayerCamera::OnTriggerEnter(engine::Collider& other) {
  if ((other.object().CompareTag("water") || other.object().CompareTag("pool")) && waterImage)
    waterImage->SetActive(true);
}

void PlayerCamera::OnTriggerExit(engine::Collider& other) {
  if ((other.object().CompareTag("water") || other.object().CompareTag("pool")) && waterImage)
    waterImage->SetActive(false);
}
