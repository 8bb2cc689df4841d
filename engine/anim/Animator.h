#pragma once
// Plays an AnimatorController on one character: holds its parameter values,
// its current state and that state's clock, and takes the transitions the
// parameters ask for. No pose is computed here; a renderer poses the
// character from currentState(), normalizedTime() and, during a cross-fade,
// previousState(), previousNormalizedTime() and transitionWeight().
//
// The clock runs on game time after every Update (before the timed calls,
// routines and LateUpdate), so a parameter written in Update is acted on the
// same frame and a time scale of 0 freezes every character mid-move.
//
// One layer: every query is about layer 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// A snapshot of the state playing now, for code that reads several facts at once.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;  // seconds at speed 1
  bool loop = false;
  bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Component {
 public:
  // The description to play; set by the builder before the object wakes,
  // or later through SetController.
  std::shared_ptr<const AnimatorController> controller;
  // Multiplies every state's speed.
  float speed = 1.0f;
  // When set, the states' root velocities move the object's transform.
  bool applyRootMotion = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Replaces the description and starts again in its entry state with
  // default parameter values.
  void SetController(std::shared_ptr<const AnimatorController> c);

  // --- parameters ---------------------------------------------------------
  // An unknown name, or a name of another kind, logs one warning per
  // animator and name and is otherwise ignored: content may leave out a
  // parameter the game writes.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // Eases toward value with a critically damped spring of dampTime seconds,
  // as a locomotion blend is written every frame.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // A trigger stays set until a transition that tests it fires, which
  // clears it, or until ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // --- states -------------------------------------------------------------
  // Jumps to a state at once (no cross-fade) at the given normalized time;
  // playing the state already current restarts it.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // Starts a cross-fade of durationSeconds into a state from its start.
  void CrossFade(std::string_view state, float durationSeconds, float normalizedTime = 0.0f);
  // Forces the current state's clock ("restart" is SetNormalizedTime(0)).
  void SetNormalizedTime(float normalizedTime);

  // The state playing now. During a cross-fade this is already the
  // destination: game code that waits for a state to finish reads the new
  // state's clock at once, never the tail of the old one.
  const std::string& currentStateName() const;
  bool IsName(std::string_view state) const { return currentStateName() == state; }
  // 0 at the state's start, 1 at its end; keeps growing past 1 while a
  // non-looping state is held on its last pose or a looping one repeats.
  float normalizedTime() const { return current_.normalizedTime; }
  float currentStateLength() const;
  bool currentStateLoops() const;
  AnimatorStateInfo currentStateInfo() const {
    return {currentStateName(), normalizedTime(), currentStateLength(), currentStateLoops()};
  }

  // For the renderer: where the pose fades from during a transition.
  bool isInTransition() const { return previous_.index >= 0; }
  const std::string& previousStateName() const;  // empty outside a transition
  float previousNormalizedTime() const { return previous_.normalizedTime; }
  // 0 at the start of a cross-fade (all previous pose), 1 at its end.
  float transitionWeight() const { return isInTransition() ? transitionWeight_ : 1.0f; }
  // Clip time in seconds to sample for a state at a normalized time:
  // wrapped for a looping state, held at the end for the others.
  float PoseTime(bool previous = false) const;

  // Advances the clock by deltaTime game seconds and takes at most one
  // transition. The scene's animator system calls it every frame.
  void Tick(float deltaTime);

 private:
  struct Playing {
    int index = -1;
    float normalizedTime = 0;
  };
  const AnimatorState* StateAt(int index) const;
  void EnsureStarted();
  int ParameterFor(std::string_view name, AnimatorParameterType type) const;
  void Warn(std::string_view name, const char* why) const;
  bool ConditionsHold(const AnimatorTransition& t, const ResolvedTransition& r) const;
  void Take(const AnimatorTransition& t, const ResolvedTransition& r);
  void Enter(int state, float normalizedTime, float fadeSeconds);
  float StateSpeed(const AnimatorState& s) const;
  void ApplyRootMotion(const AnimatorState& s, float stateSeconds);

  std::shared_ptr<const AnimatorController> running_;  // what values_ was built for
  std::vector<float> values_;
  std::vector<float> dampVelocity_;
  Playing current_, previous_;
  float transitionWeight_ = 1.0f;
  float transitionSeconds_ = 0;
  float transitionElapsed_ = 0;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
