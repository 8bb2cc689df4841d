/*
 * Times the set piece with delayed calls and a coroutine, while Update polls the success flag and
 * isAlive to start the clap or the death. Each of the two happens at most once, and a death rules
 * out a later clap.
 */
#include "game/missions/activateOBjects.h"

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"

void activateOBjects::Start() { Invoke<&activateOBjects::ActivateStart>(2.f); }

void activateOBjects::ActivateStart() { StartCoroutine(ActivateObj()); }

engine::Routine activateOBjects::ActivateObj() {
  // This wait adds to the two seconds before ActivateStart, so the effects show about 3 seconds
  // after Start and the targets about 3.5.
  co_await engine::WaitSeconds{1.f};
  for (const auto& o : effect)
    if (o) o->SetActive(true);
  co_await engine::WaitSeconds{0.5f};
  for (const auto& o : WatermelonObjects)
    if (o) o->SetActive(true);
}

void activateOBjects::Update() {
  if (GlobalConstant::isGameSuccess && !isclapping_ && !died_) {
    if (man) man->SetBool("clap", true);
    isclapping_ = true;
  }
  if (!isAlive && !died_) Die();
}

void activateOBjects::Die() {
  // Set first because isAlive stays false, and Update would otherwise call Die again every frame.
  died_ = true;
  // His popup is the level's outcome: a success on its way is not paid.
  if (GameUI* hud = GameUI::Instance.get()) hud->CancelReward();
  // What he balanced falls free of him.
  for (const auto& o : WatermelonObjects) {
    if (!o || o->isDestroying()) continue;
    // A target that already has a body keeps it.
    if (!o->GetComponent<engine::RigidBody>()) o->AddComponent<engine::RigidBody>();
    // Unparented so that it no longer follows the man's transform.
    o->transform().SetParent(nullptr);
  }
  Invoke<&activateOBjects::FailPopUp>(4.f);
}

void activateOBjects::FailPopUp() {
  if (Missionfail) Missionfail->SetActive(true);
}
