#include "content/prefabs/PersonPose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

using engine::vec3;
constexpr float kTau = 6.2831853f;

float Jab(float t) { return std::sin(std::fmin(std::fmax(t, 0.f), 1.f) * 3.14159265f); }

}  // namespace

PersonAngles PersonPoseFor(const std::string& state, float t, float forward) {
  PersonAngles p;
  const float phase = t - std::floor(t);
  if (state == "Run" || state == "Flee") {
    p.body = PoseFor("Sprint", t, 1.f);
    p.elbowL = p.elbowR = 80;
    p.kneeL = 40 * std::fmax(0.f, std::sin(phase * kTau));
    p.kneeR = 40 * std::fmax(0.f, -std::sin(phase * kTau));
    return p;
  }
  if (state == "Attack" || state == "Fight" || state == "Walk Attack") {
    // Guard up, a jab with each hand per cycle; walking in, the legs keep
    // the walk.
    if (state == "Walk Attack") p.body = PoseFor("Grounded", t, 1.f);
    const float a = Jab(phase * 2.f), b = Jab(phase * 2.f - 1.f);
    p.body.armR.x = -50 - 40 * a;
    p.body.armL.x = -50 - 40 * b;
    p.elbowR = 110 * (1 - a);
    p.elbowL = 110 * (1 - b);
    p.body.torso.y = 15 * (a - b);
    return p;
  }
  if (state == "Aim") {
    p.body.armR.x = -90;
    p.body.armL.x = -75;
    p.body.armL.y = 30;
    p.elbowL = 30;
    return p;
  }
  if (state == "Win") {
    const float s = std::sin(phase * kTau);
    p.body.armL.z = 150 + 20 * s;
    p.body.armR.z = -150 + 20 * s;
    p.body.bodyDrop = 0.06f * (1 + s);
    p.kneeL = p.kneeR = 20 * (1 + s);
    return p;
  }
  p.body = PoseFor(state, t, forward);
  // A relaxed arm hangs a little bent; a walking knee bends on the back swing.
  p.elbowL = p.elbowR = 10;
  if (state == "Grounded") {
    p.kneeL = 30 * forward * std::fmax(0.f, -std::sin(phase * kTau));
    p.kneeR = 30 * forward * std::fmax(0.f, std::sin(phase * kTau));
  }
  return p;
}

void PersonPose::LateUpdate() {
  if (!animator || !animator->enabled()) return;
  // Turns are dealt out in the order people first pose: not from the game's
  // random source, so posing never shifts what a seeded run does, and not
  // from the component's address, which changes with the heap's history (a
  // cold cache allocates differently) and with it where a far limb stands
  // when a shot or a car meets it.
  if (turn_ < 0) {
    static unsigned dealt = 0;
    turn_ = int(dealt++ % unsigned(std::max(farEvery, 1)));
  }
  if (const engine::render::Camera* cam = engine::render::Camera::main(); cam && farEvery > 1) {
    const vec3 d = cam->transform().position() - transform().position();
    if (glm::dot(d, d) > farDistance * farDistance &&
        int(engine::Time::frameCount() % uint64_t(farEvery)) != turn_)
      return;
  }
  const PersonAngles a =
      PersonPoseFor(animator->currentStateName(), animator->normalizedTime(), animator->GetFloat("Forward"));
  auto set = [](engine::Ref<engine::SceneObject>& o, const vec3& e) {
    if (o) o->transform().SetLocalEulerAngles(e);
  };
  if (pelvis) {
    if (pelvisHeight_ < 0) pelvisHeight_ = pelvis->transform().localPosition().y;
    vec3 at = pelvis->transform().localPosition();
    at.y = pelvisHeight_ - a.body.bodyDrop;
    pelvis->transform().SetLocalPosition(at);
  }
  set(torso, a.body.torso);
  set(head, a.body.head);
  set(armL, a.body.armL);
  set(armR, a.body.armR);
  set(legL, a.body.legL);
  set(legR, a.body.legR);
  // Elbows bend forward (negative pitch), knees backward.
  set(elbowL, vec3(-a.elbowL, 0, 0));
  set(elbowR, vec3(-a.elbowR, 0, 0));
  set(kneeL, vec3(a.kneeL, 0, 0));
  set(kneeR, vec3(a.kneeR, 0, 0));
}

}  // namespace content
