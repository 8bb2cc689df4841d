/*
 * Maintains a tree of transforms in which the local parts are the stored state and the world pose
 * is a cache. Setters change local values and call MarkDirty; the next world read goes through
 * Recompute, which pulls the parent's pose first. World-space setters convert into the parent's
 * space and store the local result. Parent and child links are raw pointers without ownership, so
 * the destructor and SetParent must update both ends.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ObjectWatcher.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform::~Transform() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  // Surviving children become roots and keep their local values, so their world pose changes and
  // has to be marked stale.
  for (Transform* c : children_) {
    c->parent_ = nullptr;
    c->MarkDirty();
  }
}

void Transform::MarkDirty() {
  if (dirty_) return;
  dirty_ = true;
  inverseDirty_ = true;
  // The watcher hears of the change from clean to stale, not of each setter call: two moves with
  // no world read between them give one notice.
  if (ObjectWatcher* w = owner_.watcher()) w->OnObjectMoved(owner_);
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::Recompute() const {
  // The local matrix is put together from its parts, and the parent's is
  // applied as the affine map it is: the same sums, in the same order, as
  // the full products of translation, rotation and scale, without the
  // terms that are known to be zero or one. Every moved object's pose is
  // made here, many times a step.
  const glm::mat3 r = glm::mat3_cast(localRot_);
  glm::mat4 local(1.f);
  local[0] = glm::vec4(r[0] * localScale_.x, 0.f);
  local[1] = glm::vec4(r[1] * localScale_.y, 0.f);
  local[2] = glm::vec4(r[2] * localScale_.z, 0.f);
  local[3] = glm::vec4(localPos_, 1.f);
  const bool zeroScale = localScale_.x == 0.f || localScale_.y == 0.f || localScale_.z == 0.f;
  if (parent_) {
    const WorldPose& p = parent_->World();
    const glm::mat4& m = p.matrix;
    for (int c = 0; c < 3; ++c) world_.matrix[c] = m[0] * local[c].x + m[1] * local[c].y + m[2] * local[c].z;
    world_.matrix[3] = m[0] * localPos_.x + m[1] * localPos_.y + m[2] * localPos_.z + m[3];
    world_.rotation = p.rotation * localRot_;
    // Multiplied per axis, so shear from a rotated child under an unevenly scaled parent shows in
    // the matrix but not here.
    world_.scale = p.scale * localScale_;
    world_.singular = p.singular || zeroScale;
  } else {
    world_.matrix = local;
    world_.rotation = localRot_;
    world_.scale = localScale_;
    world_.singular = zeroScale;
  }
  dirty_ = false;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::SetPosition(const vec3& p) {
  localPos_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}

void Transform::SetRotation(const quat& q) {
  // Solves parent * local = q for the local rotation; normalizing keeps rounding errors from
  // building up.
  localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  MarkDirty();
}

vec3 Transform::InverseTransformPoint(const vec3& p) const {
  const WorldPose& w = World();
  if (!w.singular) {
    if (inverseDirty_) {
      inverse_ = glm::inverse(w.matrix);
      inverseDirty_ = false;
    }
    return vec3(inverse_ * glm::vec4(p, 1.f));
  }
  // A flattened axis has no inverse: map it to zero, level by level.
  vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  vec3 s = localScale_;
  vec3 unrotated = glm::inverse(localRot_) * (inParent - localPos_);
  return {s.x != 0 ? unrotated.x / s.x : 0.f, s.y != 0 ? unrotated.y / s.y : 0.f,
          s.z != 0 ? unrotated.z / s.z : 0.f};
}

void Transform::Translate(const vec3& delta, Space space) {
  // TransformDirection rotates without scaling, so a Self delta of length 1 moves one world unit
  // even on a scaled object.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const vec3& e, Space space) {
  quat r = Mathf::Euler(e);
  // Multiplying on the right turns about the object's own axes; the World case multiplies on the
  // left to turn about the world's.
  if (space == Space::Self) SetLocalRotation(localRot_ * r);
  else SetRotation(r * rotation());
}

void Transform::RotateAround(const vec3& point, const vec3& axis, float degrees) {
  quat r = Mathf::AngleAxis(degrees, axis);
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const vec3& target, const vec3& up) {
  vec3 d = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays.
  if (glm::dot(d, d) > 1e-12f) SetRotation(Mathf::LookRotation(d, up));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  assert(!parent || !parent->IsChildOf(*this));  // no cycles
  // The active state and world pose are read before the link changes, because afterwards the
  // getters would answer through the new parent.
  const bool wasActive = owner_.activeInHierarchy();
  vec3 wp = position();
  quat wr = rotation();
  vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    vec3 ps = parent_ ? parent_->lossyScale() : vec3(1.f);
    // A world scale of 6 under a parent scale of 3 becomes a local 2. On an axis where the
    // parent's scale is zero, the old world value is stored instead of dividing.
    SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                   ps.z != 0 ? ws.z / ps.z : ws.z});
  }
  owner_.OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name: for "Arm/Hand" the search goes on past an "Arm" that has no
    // "Hand".
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  // SetParent removes the child from children_, so the loop needs its own copy.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace engine
