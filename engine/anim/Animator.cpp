/*
 * Runs a shared state-machine description for one object. EnsureStarted builds the parameter
 * values and the entry state from the controller, and parameter access, Play, CrossFade and Tick
 * go through it first. Values sit in a list parallel to the controller's parameters, so a name is
 * looked up once and then used as an index. Tick moves the clocks, the cross-fade and the root
 * motion, then tests the transitions; a rule that fires goes through Take to Enter, which Play and
 * CrossFade also use to change state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Gives the name getters something lasting to return by reference when there is no state.
const std::string kNoState;

const char* KindName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// Frame times such as 0.02f are a hair under their decimal value, so a clock
// summed from them lands just short of a whole number of plays: 50 frames
// of 0.02f make 0.99999998. Game code waits for "progress >= 1", so a clock
// that close to a whole number is put on it rather than cost a frame.
float SnapToWhole(float normalizedTime) {
  // 0.999995 becomes 1, while 0.99998 is left alone.
  constexpr float kSnap = 1e-5f;
  float whole = std::round(normalizedTime);
  return std::fabs(normalizedTime - whole) < kSnap ? whole : normalizedTime;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------

void Animator::Awake() { EnsureStarted(); }

void Animator::OnEnable() { scene().System<AnimatorSystem>().Add(*this); }

void Animator::OnDisable() {
  // The scene may have no animator system at this point, hence the lookup that can come back null.
  if (auto* s = scene().FindSystem<AnimatorSystem>()) s->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller = std::move(c);
  // Forgetting the running controller makes EnsureStarted rebuild even when c is the one already
  // playing.
  running_.reset();
  EnsureStarted();
}

// Compares pointers, so it costs little to call often, and a controller assigned straight to the
// public field is picked up at the next call. A rebuild drops old values, spring velocities and
// any cross-fade, since their indices belong to the old description.
void Animator::EnsureStarted() {
  if (running_ == controller) return;
  running_ = controller;
  values_.clear();
  dampVelocity_.clear();
  current_ = previous_ = {};
  transitionWeight_ = 1;
  if (!running_) return;
  running_->Validate();
  for (auto& p : running_->parameters()) values_.push_back(p.defaultValue);
  dampVelocity_.assign(values_.size(), 0.f);
  current_.index = running_->defaultStateIndex();
}

// Index -1 stands for no state, so callers get null for an animator without a controller and for
// the previous state outside a cross-fade.
const AnimatorState* Animator::StateAt(int index) const {
  if (!running_ || index < 0) return nullptr;
  return &running_->states()[size_t(index)];
}

// --- parameters --------------------------------------------------------------

void Animator::Warn(std::string_view name, const char* why) const {
  // Keyed by name alone: once a name has been logged, a different complaint about it stays silent
  // too.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  Log::Warning("animator on ", object().name(), ": parameter \"", name, "\" ", why);
}

// Returns an index valid for both values_ and dampVelocity_, or -1 after warning. It is const
// because the getters use it, yet it may have to start the animator, hence the cast.
int Animator::ParameterFor(std::string_view name, AnimatorParameterType type) const {
  const_cast<Animator*>(this)->EnsureStarted();
  if (!running_) {
    Warn(name, "written before the animator has a controller");
    return -1;
  }
  int i = running_->FindParameter(name);
  if (i < 0) {
    Warn(name, "does not exist");
    return -1;
  }
  if (running_->parameters()[size_t(i)].type != type) {
    Warn(name, (std::string("is a ") + KindName(running_->parameters()[size_t(i)].type) + ", not a " +
                KindName(type))
                   .c_str());
    return -1;
  }
  return i;
}

// Asks controller rather than running_, so it works before the animator has started and logs
// nothing.
bool Animator::HasParameter(std::string_view name) const {
  return controller && controller->FindParameter(name) >= 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterFor(name, AnimatorParameterType::Bool); i >= 0) values_[size_t(i)] = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = ParameterFor(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[size_t(i)] != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterFor(name, AnimatorParameterType::Float); i >= 0) {
    values_[size_t(i)] = value;
    // A direct write ends any easing, so a later damped write starts from rest.
    dampVelocity_[size_t(i)] = 0;
  }
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  int i = ParameterFor(name, AnimatorParameterType::Float);
  if (i < 0) return;
  // With no damping time there is nothing to ease over, so the value is set at once.
  if (dampTime <= 0) {
    values_[size_t(i)] = value;
    dampVelocity_[size_t(i)] = 0;
    return;
  }
  // The velocity is kept per parameter between calls; without it each frame would restart the
  // spring from rest.
  values_[size_t(i)] =
      Mathf::SmoothDamp(values_[size_t(i)], value, dampVelocity_[size_t(i)], dampTime, deltaTime);
}
float Animator::GetFloat(std::string_view name) const {
  int i = ParameterFor(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[size_t(i)] : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterFor(name, AnimatorParameterType::Int); i >= 0) values_[size_t(i)] = float(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = ParameterFor(name, AnimatorParameterType::Int);
  return i >= 0 ? int(std::lround(values_[size_t(i)])) : 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterFor(name, AnimatorParameterType::Trigger); i >= 0) values_[size_t(i)] = 1.f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterFor(name, AnimatorParameterType::Trigger); i >= 0) values_[size_t(i)] = 0.f;
}

// --- states ------------------------------------------------------------------

void Animator::Play(std::string_view state, float normalizedTime) {
  EnsureStarted();
  int i = running_ ? running_->FindState(state) : -1;
  if (i < 0) {
    Log::Warning("animator on ", object().name(), ": no state \"", state, "\" to play");
    return;
  }
  // A fade of 0 makes Enter cut straight over and drop any cross-fade in progress.
  Enter(i, normalizedTime, 0.f);
}

void Animator::CrossFade(std::string_view state, float durationSeconds, float normalizedTime) {
  EnsureStarted();
  int i = running_ ? running_->FindState(state) : -1;
  if (i < 0) {
    Log::Warning("animator on ", object().name(), ": no state \"", state, "\" to cross-fade to");
    return;
  }
  Enter(i, normalizedTime, durationSeconds);
}

void Animator::SetNormalizedTime(float normalizedTime) {
  EnsureStarted();
  // Moves the clock only; a running cross-fade and its weight carry on.
  current_.normalizedTime = normalizedTime;
}

const std::string& Animator::currentStateName() const {
  const AnimatorState* s = StateAt(current_.index);
  return s ? s->name : kNoState;
}

const std::string& Animator::previousStateName() const {
  const AnimatorState* s = StateAt(previous_.index);
  return s ? s->name : kNoState;
}

float Animator::currentStateLength() const {
  const AnimatorState* s = StateAt(current_.index);
  return s ? s->length : 0.f;
}

bool Animator::currentStateLoops() const {
  const AnimatorState* s = StateAt(current_.index);
  return s && s->loop;
}

float Animator::PoseTime(bool previous) const {
  const Playing& p = previous ? previous_ : current_;
  const AnimatorState* s = StateAt(p.index);
  if (!s) return 0.f;
  float t = p.normalizedTime;
  // For a clip of 2 seconds at normalized time 2.25, a looping state gives 0.25 * 2 = 0.5 seconds
  // and a held one gives 2. floor also brings negative times into range: -0.25 wraps to 0.75.
  float wrapped = s->loop ? t - std::floor(t) : std::clamp(t, 0.f, 1.f);
  return wrapped * s->length;
}

float Animator::StateSpeed(const AnimatorState& s) const {
  float v = s.speed;
  // The parameter must exist, as Validate asserts, because the index is used unchecked. A speed of
  // 1.5 with a parameter at 0.5 plays at 0.75.
  if (!s.speedParameter.empty()) v *= values_[size_t(running_->FindParameter(s.speedParameter))];
  return v;
}

// Copies current_ to previous_ before overwriting it. Starting a fade during another one drops the
// older source state and fades from the state that was current. Without a fade, or with no state
// to fade from, previous_ is emptied, which is what isInTransition reads.
void Animator::Enter(int state, float normalizedTime, float fadeSeconds) {
  if (fadeSeconds > 0 && current_.index >= 0) {
    previous_ = current_;
    transitionSeconds_ = fadeSeconds;
    transitionElapsed_ = 0;
    transitionWeight_ = 0;
  } else {
    previous_ = {};
    transitionWeight_ = 1;
  }
  current_ = {state, normalizedTime};
}

// --- the clock ---------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t, const ResolvedTransition& r) const {
  // r.parameters runs parallel to t.conditions, so k serves both. An empty condition list passes
  // and leaves the decision to the exit time.
  for (size_t k = 0; k < t.conditions.size(); ++k) {
    const AnimatorCondition& c = t.conditions[k];
    float v = values_[size_t(r.parameters[k])];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Exact comparison suits ints, which are stored as whole floats; an eased float may never
        // equal its threshold.
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  // A clock summed from frame times lands a hair short of round marks;
  // that rounding must not cost the transition a whole frame.
  constexpr float kExitSlack = 1e-5f;
  // The clock is not wrapped here: in a looping state an exit time of 0.9 is first met at 0.9 and
  // still holds at 1.2, so a rule that waits on a condition as well can fire at any later point.
  if (t.hasExitTime && current_.normalizedTime < t.exitTime - kExitSlack) return false;
  return true;
}

void Animator::Take(const AnimatorTransition& t, const ResolvedTransition& r) {
  // Firing consumes the triggers it tested, so one SetTrigger fires once.
  for (int i : r.parameters)
    if (running_->parameters()[size_t(i)].type == AnimatorParameterType::Trigger) values_[size_t(i)] = 0;
  Enter(r.to, t.offset, t.duration);
}

void Animator::ApplyRootMotion(const AnimatorState& s, float stateSeconds) {
  // stateSeconds already includes the playback speeds, so feet and ground stay in step. The move
  // comes before the turn and so follows the facing from before this tick.
  if (s.rootVelocity != vec3(0.f)) transform().Translate(s.rootVelocity * stateSeconds, Space::Self);
  if (s.rootYawSpeed != 0) transform().Rotate(vec3(0, s.rootYawSpeed * stateSeconds, 0), Space::Self);
}

void Animator::Tick(float deltaTime) {
  EnsureStarted();
  const AnimatorState* cur = StateAt(current_.index);
  // A zero step also skips the rules, so triggers set while the game is frozen stay set.
  if (!cur || deltaTime <= 0) return;

  // Clip seconds, not game seconds: a 0.02 step at state speed 2 gives 0.04, which is 0.02 of a
  // clip 2 seconds long.
  const float seconds = deltaTime * speed * StateSpeed(*cur);
  current_.normalizedTime = SnapToWhole(current_.normalizedTime + seconds / cur->length);
  // The state being faded out keeps moving at its own speed until the fade ends.
  if (const AnimatorState* prev = StateAt(previous_.index)) {
    previous_.normalizedTime =
        SnapToWhole(previous_.normalizedTime + deltaTime * speed * StateSpeed(*prev) / prev->length);
    // fabs lets a fade finish when the animator runs backwards. The states' own speeds don't
    // affect it, but an animator speed of 0 holds it.
    transitionElapsed_ += deltaTime * std::fabs(speed);
    transitionWeight_ = std::min(1.f, transitionElapsed_ / transitionSeconds_);
    // Clearing previous_ ends the transition, so the rules below are already tested on this tick.
    if (transitionWeight_ >= 1) previous_ = {};
  }
  // During a fade only the destination moves the object. This runs before the rules, so the motion
  // belongs to the state whose clock was just advanced.
  if (applyRootMotion) ApplyRootMotion(*cur, seconds);

  // A running cross-fade is not interrupted; what asked for the next one
  // (a trigger, a bool) waits for it to end.
  if (isInTransition()) return;
  const int here = current_.index;
  const std::vector<AnimatorTransition>& rules = running_->transitions();
  const std::vector<ResolvedTransition>& resolved = running_->resolved();
  // The first pass tries any-state rules, the second those leaving the current state. An any-state
  // rule therefore wins over a state's own rule even if added later; within a pass the order of
  // adding decides.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < rules.size(); ++i) {
      const AnimatorTransition& t = rules[i];
      const ResolvedTransition& r = resolved[i];
      const bool any = r.any;
      if (pass == 0 ? !any : (any || r.from != here)) continue;
      // Without this, a bool that stays true would restart the state again and again.
      if (any && r.to == here && !t.canTransitionToSelf) continue;
      if (!ConditionsHold(t, r)) continue;
      Take(t, r);
      return;
    }
  }
}

}  // namespace engine
