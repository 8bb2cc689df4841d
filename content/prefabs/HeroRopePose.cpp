#include "content/prefabs/HeroRopePose.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kTau = 6.2831853f;

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// 0 at a, 1 at b, eased in between.
float Ease(float t, float a, float b) {
  const float k = Clamp01((t - a) / (b - a));
  return k * k * (3 - 2 * k);
}
float Mix(float from, float to, float k) { return from + (to - from) * k; }

// The throw, then the tug: the right arm winds up overhead and whips
// forward, both hands close on the rope, and he leans back on it until the
// yank (the state holds for the whole pull, about three lengths).
LimbAngles RopeThrow(float t) {
  LimbAngles p;
  const float wind = Ease(t, 0.f, 0.25f), whip = Ease(t, 0.25f, 0.45f), grip = Ease(t, 0.45f, 0.7f);
  const float heave = Ease(t, 2.3f, 2.85f);  // the yank lands near 2.9
  p.armR.x = Mix(Mix(0, -170, wind), -85, whip) + 45 * heave;
  p.armL.x = Mix(0, -80, grip) + 45 * heave;
  p.armL.y = 20 * grip;
  p.torso.y = Mix(-25 * wind, 10, whip);
  p.torso.x = Mix(10 * whip, -15, grip) - 15 * heave;
  p.legL.x = -25 * grip;  // front foot braced
  p.legR.x = 15 * grip;
  p.bodyDrop = 0.12f * grip;
  return p;
}

// The spring: he crouches and points the rope hand at where he is going.
LimbAngles FlyHeroIdle(float t) {
  LimbAngles p;
  const float k = Ease(t, 0.f, 0.8f);
  p.armR.x = -150 * k;
  p.armL.x = -40 * k;
  p.armL.z = 25 * k;
  p.legL.x = -45 * k;
  p.legR.x = -45 * k;
  p.torso.x = 20 * k;
  p.bodyDrop = 0.25f * k;
  return p;
}

// Arms first along the rope, body stretched, legs trailing and fluttering.
LimbAngles Fly(float t) {
  LimbAngles p;
  const float s = std::sin((t - std::floor(t)) * kTau);
  p.armR.x = -165;
  p.armL.x = -150 + 6 * s;
  p.armL.z = 12;
  p.armR.z = -8;
  p.torso.x = 25;
  p.head.x = -20;  // looking ahead, not at the ground
  p.legL.x = 25 + 10 * s;
  p.legR.x = 40 - 10 * s;
  return p;
}

// Flat to the wall, hands up on it, knees bent against it. Climbing swings
// arms and legs in turn, faster the harder the stick is pushed; a side step
// leans him into it.
LimbAngles IdleOnWall(float t, const PoseParams& in) {
  LimbAngles p;
  const float climb = std::min(1.f, std::abs(in.wallForward) + std::abs(in.wallTurn));
  const float s = std::sin(t * kTau * 1.5f) * climb;
  p.armL.x = -150 + 35 * s;
  p.armR.x = -150 - 35 * s;
  p.armL.z = 20;
  p.armR.z = -20;
  p.legL.x = -35 - 30 * s;
  p.legR.x = -35 + 30 * s;
  const float side = std::clamp(in.wallTurn, -1.f, 1.f);
  p.torso.z = -12 * side;
  p.legL.z = side < 0 ? -25 * side : 0;
  p.legR.z = side > 0 ? -25 * side : 0;
  p.torso.x = 8;
  p.head.x = -25;  // looking up the wall
  return p;
}

// Hands on the edge, a push, one knee up over it, then standing on the roof.
LimbAngles RoofClimb(float t) {
  LimbAngles p;
  const float push = Ease(t, 0.f, 0.4f), up = Ease(t, 0.3f, 0.65f), stand = Ease(t, 0.65f, 1.f);
  p.armL.x = p.armR.x = Mix(Mix(-160, -30, push), 0, stand);
  p.torso.x = Mix(Mix(0, 45, push), 0, stand);
  p.legR.x = Mix(-90 * up, 0, stand);
  p.legL.x = Mix(20 * push, 0, stand);
  p.bodyDrop = Mix(0.3f * up, 0, stand);
  return p;
}

// A hop up the wall: crouch on it, then both arms reach high.
LimbAngles MoveUp(float t) {
  LimbAngles p;
  const float crouch = Ease(t, 0.f, 0.35f), reach = Ease(t, 0.35f, 0.6f), settle = Ease(t, 0.6f, 1.f);
  p.armL.x = p.armR.x = Mix(Mix(-150, -110, crouch), -178, reach) + 28 * settle;
  p.legL.x = p.legR.x = Mix(Mix(-35, -75, crouch), -10, reach) - 25 * settle;
  p.bodyDrop = 0.2f * crouch * (1 - reach);
  p.head.x = -30;
  return p;
}

// Both fists raised overhead, then slammed down as the ring leaves (its
// spawn comes 0.75 s in, a little past half the cast).
LimbAngles AreaMagic1(float t) {
  LimbAngles p;
  const float raise = Ease(t, 0.f, 0.4f), slam = Ease(t, 0.42f, 0.56f), rise = Ease(t, 0.75f, 1.f);
  p.armL.x = p.armR.x = Mix(Mix(0, -175, raise), -35, slam) * (1 - rise);
  p.torso.x = Mix(-10 * raise, 35, slam) * (1 - rise);
  p.legL.x = p.legR.x = -40 * slam * (1 - rise);
  p.bodyDrop = 0.35f * slam * (1 - rise);
  return p;
}

// Arms flung wide and up at once, chest out, as the storm bursts round him.
LimbAngles AreaMagic2(float t) {
  LimbAngles p;
  const float open = Ease(t, 0.f, 0.15f), close = Ease(t, 0.7f, 1.f);
  const float k = open * (1 - close);
  p.armL.z = 110 * k;
  p.armR.z = -110 * k;
  p.armL.x = p.armR.x = -30 * k;
  p.torso.x = -15 * k;
  p.head.x = -20 * k;
  p.legL.z = 15 * k;
  p.legR.z = -15 * k;
  return p;
}

// Both palms thrust straight ahead at once for the beam, then back.
LimbAngles ThrowLaser(float t) {
  LimbAngles p;
  const float k = Ease(t, 0.f, 0.1f) * (1 - Ease(t, 0.75f, 1.f));
  p.armL.x = p.armR.x = -90 * k;
  p.armL.y = -12 * k;
  p.armR.y = 12 * k;
  p.torso.x = 10 * k;
  p.legL.x = -20 * k;
  p.legR.x = 15 * k;
  return p;
}

// The ball is gathered at the chest with the body turned away, then hurled
// with the right arm as it leaves (1.5 s of 2, three quarters in).
LimbAngles ThrowBall(float t) {
  LimbAngles p;
  const float gather = Ease(t, 0.f, 0.6f), hurl = Ease(t, 0.68f, 0.78f), back = Ease(t, 0.85f, 1.f);
  p.torso.y = Mix(-35 * gather, 25, hurl) * (1 - back);
  p.armR.x = Mix(-60 * gather, -100, hurl) * (1 - back);
  p.armL.x = Mix(-60 * gather, -20, hurl) * (1 - back);
  p.armL.y = 30 * gather * (1 - hurl);
  p.armR.y = -30 * gather * (1 - hurl);
  p.legL.x = -25 * hurl * (1 - back);
  p.legR.x = 20 * hurl * (1 - back);
  p.bodyDrop = 0.1f * gather * (1 - back);
  return p;
}

}  // namespace

bool RopePoseFor(const std::string& state, float t, const PoseParams& params, LimbAngles& pose) {
  if (state == "Rope Throw")
    pose = RopeThrow(t);
  else if (state == "Fly Hero Idle")
    pose = FlyHeroIdle(t);
  else if (state == "Fly")
    pose = Fly(t);
  else if (state == "Idle On Wall")
    pose = IdleOnWall(t, params);
  else if (state == "Roof Climb")
    pose = RoofClimb(t);
  else if (state == "Move Up")
    pose = MoveUp(t);
  else if (state == "Area Magic 1")
    pose = AreaMagic1(t);
  else if (state == "Area Magic 2")
    pose = AreaMagic2(t);
  else if (state == "Throw Laser")
    pose = ThrowLaser(t);
  else if (state == "Throw Ball")
    pose = ThrowBall(t);
  else
    return false;
  return true;
}

}  // namespace content
