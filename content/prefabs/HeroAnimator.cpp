#include "content/prefabs/HeroAnimator.h"

#include <vector>

#include "engine/anim/AnimatorController.h"
#include "kits/character/CharacterRecipe.h"

namespace content {
namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;

// A bool-driven action: entered from anywhere while its bool is set and no
// action above it in the list is, left back to the walk when the bool
// clears. The "no higher action" guard keeps two set bools from tossing
// the hero between their states every frame.
struct Action {
  const char* state;
  const char* parameter;
  float length;
  bool loop;
  bool exits;  // death has no way back
};
constexpr Action kActions[] = {
    {"Death", "isDead", 1.2f, false, false},
    {"Swim", "isSwimming", 1.2f, true, true},
    {"Drive Car", "DriveCar", 1.0f, false, true},
    {"Drive Bike", "DriveBike", 1.0f, false, true},
    {"Punch", "isPunch", 1.4f, false, true},
    {"Kick", "isKick", 0.9f, false, true},
    {"Kick2", "isKick2", 0.9f, false, true},
    {"Reload", "isReloading", 1.5f, false, true},
    {"Aim Pistol", "isPistol", 0.5f, true, true},
    {"Aim Rifle", "isShooting", 0.5f, true, true},
    {"Shooting Pistol", "isSMpistol", 1.0f, true, true},
    {"Shooting Rifle", "isSMGun", 1.0f, true, true},
    {"Dance", "isDance", 2.0f, true, true},
    {"Bicep Curl", "exbicep", 2.0f, true, true},
    {"Weight Lift", "exweight", 2.5f, true, true},
    {"Treadmill", "exrunning", 0.6f, true, true},
};

// The rope and the magic: each trigger plays its state from anywhere. The
// flight and the wall hold hold until the rope says otherwise ("IsGrounding"
// back to the walk); the one-shots fall back to the walk when done.
struct RopeMove {
  const char* state;
  const char* trigger;
  float length;
  bool holds;
  const char* after;  // where a one-shot goes when done
};
constexpr RopeMove kRopeMoves[] = {
    {"Rope Throw", "RopeThrow", 0.7f, true, nullptr},
    {"Fly Hero Idle", "FlyHeroIdle", 0.2f, true, nullptr},
    {"Fly", "Fly", 0.8f, true, nullptr},
    {"Idle On Wall", "IdleOnWall", 1.0f, true, nullptr},
    {"Roof Climb", "RoofClimb", 0.9f, false, "Grounded"},
    {"Move Up", "MoveUp", 0.5f, false, "Idle On Wall"},
    {"Area Magic 1", "IsAreaMagicAttack_1", 1.4f, false, "Grounded"},
    {"Area Magic 2", "IsAreaMagicAttack_2", 1.2f, false, "Grounded"},
    {"Throw Laser", "IsThrowMagicLaser", 1.0f, false, "Grounded"},
    {"Throw Ball", "IsThrowMagicBall", 2.0f, false, "Grounded"},
};

void AddRopeStates(AnimatorController& c) {
  c.AddParameter("IsGrounding", AnimatorParameterType::Trigger);
  c.AddParameter("WallForward", AnimatorParameterType::Float);
  c.AddParameter("WallTurn", AnimatorParameterType::Float);
  for (const RopeMove& m : kRopeMoves) {
    c.AddParameter(m.trigger, AnimatorParameterType::Trigger);
    c.AddState(m.state, m.length, m.holds);
    c.AddAnyStateTransition(m.state).When(m.trigger, AnimatorConditionMode::If).Duration(0.1f);
    if (m.holds)
      c.AddTransition(m.state, "Grounded").When("IsGrounding", AnimatorConditionMode::If).Duration(0.15f);
    else
      c.AddTransition(m.state, m.after).ExitTime(1.0f).Duration(0.15f);
  }
}

std::shared_ptr<const AnimatorController> Make() {
  auto c = std::make_shared<AnimatorController>("Hero");
  kits::AddLocomotion(*c);
  for (const Action& a : kActions) c->AddParameter(a.parameter, AnimatorParameterType::Bool);
  c->AddParameter("isRunFast", AnimatorParameterType::Bool);
  c->AddParameter("BikeHit", AnimatorParameterType::Bool);
  c->AddParameter("hitGround", AnimatorParameterType::Bool);
  c->AddParameter("CarStatus", AnimatorParameterType::Float);
  c->AddParameter("BikeStatus", AnimatorParameterType::Float);
  c->AddParameter("Blend", AnimatorParameterType::Float);

  // The sprint: the walk state's faster cousin, on the ground only.
  c->AddState("Sprint", 0.6f, true);
  c->AddTransition("Grounded", "Sprint").When("isRunFast", AnimatorConditionMode::If).Duration(0.1f);
  c->AddTransition("Sprint", "Grounded").When("isRunFast", AnimatorConditionMode::IfNot).Duration(0.1f);
  c->AddTransition("Sprint", "Airborne").When("OnGround", AnimatorConditionMode::IfNot).Duration(0.1f);

  for (size_t i = 0; i < std::size(kActions); ++i) {
    const Action& a = kActions[i];
    c->AddState(a.state, a.length, a.loop);
    auto& in = c->AddAnyStateTransition(a.state);
    in.When(a.parameter, AnimatorConditionMode::If).Duration(0.1f);
    for (size_t j = 0; j < i; ++j) in.When(kActions[j].parameter, AnimatorConditionMode::IfNot);
  }
  for (const Action& a : kActions)
    if (a.exits) c->AddTransition(a.state, "Grounded").When(a.parameter, AnimatorConditionMode::IfNot).Duration(0.15f);
  AddRopeStates(*c);
  c->Validate();
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> HeroAnimatorController() {
  static const std::shared_ptr<const AnimatorController> made = Make();
  return made;
}

}  // namespace content
