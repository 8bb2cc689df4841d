/*
 * Passes a component's requests on to the scene of the object it is attached to, and through that
 * scene to its scheduler. object_ starts out null, so a component's own constructor is too early
 * for them.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Scheduler& Component::scheduler() const { return object_->scene().scheduler(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the scene is told, so anything the scene runs in response already reads the new
  // value.
  enabled_ = enabled;
  if (enabled) scene().EnableNow(*this);
  else scene().DisableNow(*this);
}

void Component::CancelTimedCalls(const void* key) { scheduler().CancelTimedCalls(*this, key); }
bool Component::HasTimedCall(const void* key) const { return scheduler().HasTimedCall(*this, key); }

RoutineId Component::StartCoroutine(Routine routine) {
  return scheduler().Start(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { scheduler().Stop(id); }
void Component::StopAllCoroutines() { scheduler().StopAll(*this); }

}  // namespace engine
