#pragma once
// A behaviour attached to a scene object. The scene calls only the callbacks
// a component type overrides, so an idle component costs nothing per frame.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
class Collider;
struct Collision;

enum CallbackBit : uint32_t {
  kCbFixedUpdate = 1u << 0,
  kCbUpdate = 1u << 1,
  kCbLateUpdate = 1u << 2,
  kCbOnGUI = 1u << 3,
  // Not frame phases: which contact callbacks the physics world delivers.
  kCbTriggerContact = 1u << 4,
  kCbCollisionContact = 1u << 5,
  // Of those, whoever overrides the stay callback: a stay comes every step
  // for as long as two things touch, to listeners that mostly want the
  // enter alone.
  kCbTriggerStay = 1u << 6,
  kCbCollisionStay = 1u << 7,
};
enum Phase : int { kPhaseFixedUpdate = 0, kPhaseUpdate, kPhaseLateUpdate, kPhaseOnGUI, kPhaseCount };

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  // Called once, when the object is first active in the scene and every
  // component the builder added to it exists with its fields set.
  virtual void Awake() {}
  // Called when the component becomes enabled on an active object, and
  // again after each OnDisable when it comes back.
  virtual void OnEnable() {}
  // Called when the component or its object stops being active, and before
  // OnDestroy.
  virtual void OnDisable() {}
  // Called once before the component's first fixed step or frame update, at
  // the start of the frame after it was enabled; every Awake of its scene
  // has run by then.
  virtual void Start() {}
  // Called every physics step (0.02 s of game time), before the physics
  // world moves; may run zero or several times a frame.
  virtual void FixedUpdate() {}
  // Called once per frame after the physics steps.
  virtual void Update() {}
  // Called once per frame after every Update, timed call and routine.
  virtual void LateUpdate() {}
  // Called once per frame in the interface pass, after the world is drawn.
  virtual void OnGUI() {}
  // Called at the end of the frame the component or its object was
  // destroyed in, after OnDisable; Refs to it turn false right after.
  virtual void OnDestroy() {}
  // Physics contact callbacks, delivered after each physics step to the
  // components of both objects.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // The window gained or lost the keyboard focus.
  virtual void OnApplicationFocus(bool) {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;

  // Timed calls by member: Invoke<&Hud::ShowPanel>(2.0f).
  template <auto Method>
  void Invoke(float delay) {
    InvokeRepeating<Method>(delay, 0.f);
  }
  template <auto Method>
  void InvokeRepeating(float delay, float rate);
  template <auto Method>
  void CancelInvoke() {
    CancelTimedCalls(&kInvokeKey<Method>);
  }
  void CancelInvoke() { CancelTimedCalls(nullptr); }
  template <auto Method>
  bool IsInvoking() const {
    return HasTimedCall(&kInvokeKey<Method>);
  }
  bool IsInvoking() const { return HasTimedCall(nullptr); }

  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  bool isStarted() const { return started_; }
  bool isAwake() const { return awoken_; }
  bool isDestroying() const { return destroying_; }
  uint32_t callbackMask() const { return mask_; }

 private:
  friend class SceneObject;
  friend class Scene;
  template <auto M>
  static constexpr char kInvokeKey = 0;
  template <typename T>
  struct MemberOwner;
  template <typename T>
  struct MemberOwner<void (T::*)()> {
    using type = T;
  };

  Scheduler& scheduler() const;
  void CancelTimedCalls(const void* key);
  bool HasTimedCall(const void* key) const;

  SceneObject* object_ = nullptr;
  uint32_t mask_ = 0;
  int32_t slot_[kPhaseCount] = {-1, -1, -1, -1};
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without its matching OnDisable
  bool startQueued_ = false;
  bool destroying_ = false;
};

template <auto Method>
void Component::InvokeRepeating(float delay, float rate) {
  using Owner = typename MemberOwner<decltype(Method)>::type;
  static_assert(std::is_base_of_v<Component, Owner>);
  Owner* self = static_cast<Owner*>(this);
  scheduler().AddTimedCall(*this, &kInvokeKey<Method>, delay, rate, [self] { (self->*Method)(); });
}

// Which frame callbacks T overrides, found at compile time from the type of
// &T::Update: it still names Component's member when T leaves it alone.
template <typename T>
constexpr uint32_t CallbackMaskOf() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kCbFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kCbUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kCbLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kCbOnGUI;
  using TriggerCb = void (Component::*)(Collider&);
  using CollisionCb = void (Component::*)(const Collision&);
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerCb> ||
                !std::is_same_v<decltype(&T::OnTriggerStay), TriggerCb> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), TriggerCb>)
    m |= kCbTriggerContact;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionCb> ||
                !std::is_same_v<decltype(&T::OnCollisionStay), CollisionCb> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), CollisionCb>)
    m |= kCbCollisionContact;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerCb>) m |= kCbTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionCb>) m |= kCbCollisionStay;
  return m;
}

}  // namespace engine
