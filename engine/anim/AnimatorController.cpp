/*
 * Builds and looks up the description that animators share. The Add methods fill three lists, and
 * a position in a list is the index animators use at run time. Rules are kept by name, so they may
 * be added before the states they mention; resolved() turns the names into indices later, and
 * Validate checks that they exist.
 */
#include "engine/anim/AnimatorController.h"

#include <cassert>

namespace engine {

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                    float defaultValue) {
  assert(FindParameter(name) < 0 && "parameter names are unique");
  parameters_.push_back({std::move(name), type, defaultValue});
  // The reference points into a vector, so adding another parameter may invalidate it.
  return parameters_.back();
}

AnimatorState& AnimatorController::AddState(std::string name, float lengthSeconds, bool loop, float speed) {
  assert(FindState(name) < 0 && "state names are unique");
  // Animators divide by the length to advance their clocks.
  assert(lengthSeconds > 0 && "a state needs a length to have a normalized time");
  AnimatorState s;
  s.name = std::move(name);
  s.length = lengthSeconds;
  s.loop = loop;
  s.speed = speed;
  states_.push_back(std::move(s));
  return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  // An empty source name is what marks a rule as any-state.
  return AddTransition("", std::move(to));
}

// Gives -1 with no states, 0 when no default was named, and otherwise the named state, or -1 if it
// is unknown.
int AnimatorController::defaultStateIndex() const {
  if (states_.empty()) return -1;
  if (defaultState_.empty()) return 0;
  return FindState(defaultState_);
}

const std::vector<ResolvedTransition>& AnimatorController::resolved() const {
  // Only the count is compared: an added rule triggers a rebuild, but a change to an existing rule
  // does not. Finish every rule before the first call.
  if (resolved_.size() == transitions_.size()) return resolved_;
  resolved_.clear();
  for (const AnimatorTransition& t : transitions_) {
    ResolvedTransition r;
    r.any = t.from.empty();
    r.from = r.any ? -1 : FindState(t.from);
    r.to = FindState(t.to);
    // One index per condition, in the same order; ConditionsHold pairs them by position.
    for (const AnimatorCondition& c : t.conditions) r.parameters.push_back(FindParameter(c.parameter));
    resolved_.push_back(std::move(r));
  }
  return resolved_;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

// Compiled out when NDEBUG is defined, so release builds must be given descriptions that already
// pass.
void AnimatorController::Validate() const {
#ifndef NDEBUG
  assert(!states_.empty() && "a controller needs at least one state");
  assert(defaultStateIndex() >= 0 && "the default state must exist");
  for (auto& s : states_)
    assert((s.speedParameter.empty() || FindParameter(s.speedParameter) >= 0) &&
           "speed parameter must exist");
  for (auto& t : transitions_) {
    assert((t.from.empty() || FindState(t.from) >= 0) && "transition from an unknown state");
    assert(FindState(t.to) >= 0 && "transition to an unknown state");
    // A rule with neither would fire on the first tick it was tested.
    assert((t.hasExitTime || !t.conditions.empty()) && "a transition needs a condition or an exit time");
    assert(t.duration >= 0);
    for (auto& c : t.conditions)
      assert(FindParameter(c.parameter) >= 0 && "condition on an unknown parameter");
  }
#endif
}

}  // namespace engine
