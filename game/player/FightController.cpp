/*
 * Runs each blow as a small timed sequence. FixedUpdate reads the buttons, takes the isPress_
 * lock, raises an animator flag and schedules the sounds and one stop call. That stop call lowers
 * the flag, closes the hit window and frees the lock, so no new blow can start before it has run.
 */
#include "game/player/FightController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/Store.h"
#include "game/player/ControlScheme.h"
#include "game/player/HeroHeading.h"
#include "kits/touch/TouchInput.h"

namespace {

// Gives null for an empty list, so a blow without clips is silent. The pointer refers into the
// list itself and holds only while the list is unchanged.
const engine::AudioClipPtr* Pick(const std::vector<engine::AudioClipPtr>& clips) {
  if (clips.empty()) return nullptr;
  return &clips[size_t(engine::Random::Range(0, int(clips.size())))];
}

}  // namespace

void FightController::Start() {
  animator = GetComponent<engine::Animator>();
  source = GetComponent<engine::AudioSource>();
  TPSCamera = engine::render::Camera::main();
  GlobalConstant::isWalkOnWater = false;
}

void FightController::FixedUpdate() {
  const bool touch = ControlScheme::IsTouch();
  // Shopping, the keys are the shop's: no swing at the counter.
  const bool free = !Store::HeroInside();
  // Keys are read as held, so holding one starts another blow when the lock frees; touch needs a
  // new press.
  const bool punch =
      free && (touch ? kits::TouchInput::GetButtonDown("punch") : engine::Input::GetButton("Punch"));
  const bool kick = free && (touch ? kits::TouchInput::GetButtonDown("kick") : engine::Input::GetButton("Kick"));

  if (punch && !isPress_) {
    TurnToCamera();
    isPress_ = true;
    SetBool("isPunch", true);
    Invoke<&FightController::PunchSoundPlay1>(kPunchSound1);
    Invoke<&FightController::PunchSoundPlay2>(kPunchSound2);
    Invoke<&FightController::PunchStop>(kPunchEnd);
    GlobalConstant::isAttack = true;
  }
  // The punch above may have just taken the lock, so pressing both in one step gives a punch.
  if (kick && !isPress_) {
    // The sequence holds 0 and 1, so either kick is equally likely. The value chooses both the
    // animator flag and the stop that clears it.
    animstate_ = kickAnimStateSequence[size_t(engine::Random::Range(0, int(kickAnimStateSequence.size())))];
    TurnToCamera();
    isPress_ = true;
    if (KickCollider) KickCollider->SetEnabled(true);
    GlobalConstant::isAttack = true;
    const float soundAt = touch ? kKickSoundTouch : kKickSoundKeys;
    Invoke<&FightController::kickSoundPlay>(soundAt);
    if (animstate_ == 0) {
      SetBool("isKick", true);
      Invoke<&FightController::KickStop>(kKickEnd);
      // The keyboard's first kick is the loud one: two thuds at once.
      if (!touch && source)
        for (int i = 0; i < 2; ++i)
          if (auto* clip = Pick(kickSound)) source->PlayOneShot(*clip);
    } else {
      SetBool("isKick2", true);
      // Must pair with isKick2: KickStop would lower isKick and leave this flag raised.
      Invoke<&FightController::KickStop2>(kKickEnd);
    }
  }
}

void FightController::PlayPunch() {
  if (!source) return;
  if (auto* clip = Pick(punchSound)) source->PlayOneShot(*clip, 1.f);
}

void FightController::kickSoundPlay() {
  if (!source) return;
  if (auto* clip = Pick(kickSound)) source->PlayOneShot(*clip);
}

void FightController::PunchStop() {
  SetBool("isPunch", false);
  isPress_ = false;
  GlobalConstant::isAttack = false;
}

void FightController::KickStop() {
  SetBool("isKick", false);
  if (KickCollider) KickCollider->SetEnabled(false);
  isPress_ = false;
  GlobalConstant::isAttack = false;
}

void FightController::KickStop2() {
  if (KickCollider) KickCollider->SetEnabled(false);
  SetBool("isKick2", false);
  isPress_ = false;
  GlobalConstant::isAttack = false;
}

void FightController::TurnToCamera() {
  // Passes the fixed step because blows start in FixedUpdate. Without a main camera at start, the
  // hero keeps his facing.
  if (TPSCamera) TurnTowardCameraHeading(transform(), TPSCamera->transform(), engine::Time::fixedDeltaTime());
}

void FightController::SetBool(const char* name, bool value) {
  // Without an animator the sounds, lock and hit window still run.
  if (animator) animator->SetBool(name, value);
}
