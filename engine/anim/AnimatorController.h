#pragma once
// The state-machine description one kind of character animates by: its
// parameters, its states with their lengths, and the transitions between
// them. Content builds one per character kind and shares it between every
// Animator that plays it; the description never changes while it plays.
//
//   auto hero = std::make_shared<AnimatorController>();
//   hero->AddParameter("isPunch", AnimatorParameterType::Bool);
//   hero->AddState("Idle", 2.0f, /*loop=*/true);
//   hero->AddState("Punch", 1.4f);
//   hero->AddTransition("Idle", "Punch").When("isPunch", AnimatorConditionMode::If);
//   hero->AddTransition("Punch", "Idle").ExitTime(1.0f).Duration(0.1f);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  // Bools and triggers hold 0 or 1; ints are stored exactly in a float.
  float defaultValue = 0;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of the clip at speed 1
  bool loop = false;
  float speed = 1.0f;
  // Name of a float parameter that multiplies the speed; empty for none.
  std::string speedParameter;
  // What the clip's root would do, in the character's own axes: units per
  // second and yaw degrees per second. Used when applyRootMotion is on.
  vec3 rootVelocity{0.f};
  float rootYawSpeed = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the source state
  float duration = 0.0f;  // seconds of cross-fade
  float offset = 0.0f;    // normalized time the destination starts at
  // An any-state transition into the state already playing restarts it
  // only when this is set.
  bool canTransitionToSelf = false;

  // Builder helpers, so a description reads as a list of rules.
  AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
  AnimatorTransition& Offset(float normalized) {
    offset = normalized;
    return *this;
  }
  AnimatorTransition& ToSelf(bool allowed = true) {
    canTransitionToSelf = allowed;
    return *this;
  }
};

// A transition with its states and parameters as indices into the
// controller's lists, so a tick tests its rules without comparing names.
struct ResolvedTransition {
  bool any = false;  // from any state
  int from = -1;
  int to = -1;
  std::vector<int> parameters;  // one per condition, in order
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}

  AnimatorParameter& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  // The first state added is the entry state unless SetDefaultState says otherwise.
  AnimatorState& AddState(std::string name, float lengthSeconds, bool loop = false, float speed = 1.0f);
  // References stay valid only until the next AddTransition: finish one rule
  // before starting the next.
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultStateIndex() const;

  int FindParameter(std::string_view name) const;  // -1 when absent
  int FindState(std::string_view name) const;      // -1 when absent

  // Asserts that every transition names existing states and parameters and
  // can fire at all (conditions or an exit time). Called by the Animator.
  void Validate() const;
  // The transitions resolved to indices, one for one. Made on first use: a
  // controller animators run no longer changes.
  const std::vector<ResolvedTransition>& resolved() const;

 private:
  std::string name_;
  std::string defaultState_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  mutable std::vector<ResolvedTransition> resolved_;
};

}  // namespace engine
