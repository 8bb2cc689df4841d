/*
 * Turns an animator state name and its normalized time into joint angles, then writes them onto
 * the limb pivots each frame. PoseFor keeps no state: the rope's poses get the first try, then a
 * chain of name comparisons, and each branch starts from an all-zero pose. LateUpdate feeds it the
 * animator's floats and applies the result; only the pelvis rest height outlasts a frame.
 */
#include "content/prefabs/HeroPose.h"

#include <cmath>
#include <string>

#include "content/prefabs/HeroRopePose.h"
#include "engine/anim/Animator.h"

namespace content {
namespace {

using engine::vec3;
constexpr float kTau = 6.2831853f;

// Each arm swings against the leg on its own side at 0.8 of its angle: with swing 35, amount 1 and
// t 0.25, the left leg is at 35 and the left arm at -28. Amount 0 stands still.
LimbAngles Walk(float t, float amount, float swing) {
  LimbAngles p;
  const float s = std::sin(t * kTau) * swing * amount;
  p.legL.x = s;
  p.legR.x = -s;
  p.armL.x = -0.8f * s;
  p.armR.x = 0.8f * s;
  return p;
}

// 0 -> 1 -> 0 over a blow, peaking at its middle.
float Strike(float t) { return std::sin(std::fmin(std::fmax(t, 0.f), 1.f) * 3.14159265f); }

}  // namespace

LimbAngles PoseFor(const std::string& state, float t, const PoseParams& params) {
  LimbAngles p;
  if (RopePoseFor(state, t, params, p)) return p;
  const float forward = params.forward;
  // Looping poses use the fraction, so 2.25 reads as 0.25; one-shots use t itself, clamped, and so
  // rest at their end once past 1.
  const float phase = t - std::floor(t);
  if (state == "Grounded") return Walk(phase, forward, 35.f);
  if (state == "Sprint") {
    p = Walk(phase, 1.f, 60.f);
    p.torso.x = 15;
    return p;
  }
  if (state == "Crouching") {
    p = Walk(phase, forward, 20.f);
    p.legL.x += 50;
    p.legR.x += 50;
    p.torso.x = 25;
    p.bodyDrop = 0.35f;
    return p;
  }
  if (state == "Airborne") {
    p.legL.x = 30;
    p.legR.x = -10;
    p.armL.z = 40;
    p.armR.z = -40;
    return p;
  }
  if (state == "Punch") {
    // Two jabs, right then left, over the blow.
    const float a = Strike(t * 2.f), b = Strike(t * 2.f - 1.f);
    // At t 0.25 a is 1 and b is 0; at 0.75 they have swapped.
    p.armR.x = -85 * a;
    p.armL.x = -85 * b;
    p.torso.y = 20 * (a - b);
    return p;
  }
  if (state == "Kick") {
    p.legR.x = -95 * Strike(t);
    p.torso.x = -15 * Strike(t);
    p.armL.z = 30;
    return p;
  }
  if (state == "Kick2") {
    // A side kick with the left leg.
    p.legL.z = 80 * Strike(t);
    p.torso.z = -20 * Strike(t);
    p.armR.z = -35;
    return p;
  }
  if (state == "Dance") {
    const float s = std::sin(phase * kTau);
    p.armL.z = 60 + 40 * s;
    p.armR.z = -60 + 40 * s;
    p.torso.z = 12 * s;
    p.legL.x = 20 * std::fmax(0.f, s);
    p.legR.x = 20 * std::fmax(0.f, -s);
    p.bodyDrop = 0.05f * (1 + s);
    return p;
  }
  if (state == "Aim Pistol" || state == "Shooting Pistol") {
    p.armR.x = -90;
    p.armL.x = -80;
    p.armL.y = 25;
    return p;
  }
  if (state == "Aim Rifle" || state == "Shooting Rifle") {
    p.armR.x = -80;
    p.armL.x = -90;
    p.armL.y = 35;
    p.torso.y = -10;
    return p;
  }
  if (state == "Reload") {
    p.armR.x = -50;
    // Two full waves over the reload: -70 at t 0.125, -10 at 0.375, settling at -40.
    p.armL.x = -40 - 30 * std::sin(std::fmin(t, 1.f) * kTau * 2.f);
    p.head.x = 25;
    return p;
  }
  if (state == "Swim") {
    // Lying flat, arms in a crawl, legs fluttering.
    p.torso.x = 80;
    p.armL.x = -180 * phase;
    // Half a cycle from the left arm: at phase 0.25 the left is at -45, the right at -135.
    p.armR.x = -180 * (phase < 0.5f ? phase + 0.5f : phase - 0.5f);
    // The legs hang off the pelvis, not the torso, so they need their own 80 degrees to lie flat.
    p.legL.x = 80 + 15 * std::sin(phase * kTau * 2.f);
    p.legR.x = 80 - 15 * std::sin(phase * kTau * 2.f);
    p.bodyDrop = 0.6f;
    return p;
  }
  if (state == "Death") {
    const float k = std::fmin(t, 1.f);
    p.torso.x = -85 * k;
    p.legL.x = -85 * k;
    p.legR.x = -85 * k;
    p.armL.z = 70 * k;
    p.armR.z = -70 * k;
    p.bodyDrop = 0.8f * k;
    return p;
  }
  if (state == "Drive Car" || state == "Drive Bike") {
    p.legL.x = -80;
    p.legR.x = -80;
    p.armL.x = -60;
    p.armR.x = -60;
    p.bodyDrop = 0.4f;
    return p;
  }
  if (state == "Bicep Curl") {
    const float s = 0.5f + 0.5f * std::sin(phase * kTau);
    p.armL.x = -100 * s;
    p.armR.x = -100 * (1 - s);
    return p;
  }
  if (state == "Weight Lift") {
    const float s = 0.5f + 0.5f * std::sin(phase * kTau);
    p.armL.x = -180 + 60 * s;
    p.armR.x = -180 + 60 * s;
    p.bodyDrop = 0.1f * s;
    return p;
  }
  if (state == "Treadmill") return Walk(phase, 1.f, 45.f);
  // A name no branch matches, such as a renamed state, gets the neutral pose.
  return p;
}

void HeroPose::LateUpdate() {
  if (!animator) return;
  PoseParams params;
  params.forward = animator->GetFloat("Forward");
  // Only the rope's characters climb walls.
  if (animator->HasParameter("WallForward")) params.wallForward = animator->GetFloat("WallForward");
  if (animator->HasParameter("WallTurn")) params.wallTurn = animator->GetFloat("WallTurn");
  current_ = PoseFor(animator->currentStateName(), animator->normalizedTime(), params);
  auto set = [](engine::Ref<engine::SceneObject>& o, const vec3& e) {
    if (o) o->transform().SetLocalEulerAngles(e);
  };
  if (pelvis) {
    // Read once, with -1 meaning not yet read. Dropping from the current height instead would sink
    // him further every frame.
    if (pelvisHeight_ < 0) pelvisHeight_ = pelvis->transform().localPosition().y;
    vec3 at = pelvis->transform().localPosition();
    at.y = pelvisHeight_ - current_.bodyDrop;
    pelvis->transform().SetLocalPosition(at);
  }
  set(torso, current_.torso);
  set(head, current_.head);
  set(armL, current_.armL);
  set(armR, current_.armR);
  set(legL, current_.legL);
  set(legR, current_.legR);
}

}  // namespace content
