#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneObject.h"

namespace engine {

Transform::~Transform() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  for (Transform* c : children_) c->parent_ = nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPos_) * glm::mat4_cast(localRot_) *
                glm::scale(glm::mat4(1.f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPos_) : localPos_;
}

quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRot_ : localRot_; }

vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const vec3& p) {
  localPos_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const quat& q) {
  localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

vec3 Transform::TransformPoint(const vec3& p) const {
  vec3 local = localRot_ * (p * localScale_) + localPos_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

vec3 Transform::InverseTransformPoint(const vec3& p) const {
  vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  vec3 s = localScale_;
  vec3 unrotated = glm::inverse(localRot_) * (inParent - localPos_);
  return {s.x != 0 ? unrotated.x / s.x : 0.f, s.y != 0 ? unrotated.y / s.y : 0.f,
          s.z != 0 ? unrotated.z / s.z : 0.f};
}

vec3 Transform::TransformVector(const vec3& v) const {
  vec3 local = localRot_ * (v * localScale_);
  return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::Translate(const vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const vec3& e, Space space) {
  quat r = Mathf::Euler(e);
  if (space == Space::Self) localRot_ = glm::normalize(localRot_ * r);
  else SetRotation(r * rotation());
}

void Transform::RotateAround(const vec3& point, const vec3& axis, float degrees) {
  quat r = Mathf::AngleAxis(degrees, axis);
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const vec3& target, const vec3& up) {
  vec3 d = target - position();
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
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    vec3 ps = parent_ ? parent_->lossyScale() : vec3(1.f);
    localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                   ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  owner_.OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace engine
