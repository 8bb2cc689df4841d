#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Getters named like properties give world values unless prefixed "local".
// The world pose is cached: a change marks the transform and its subtree
// stale, and the next world read recomputes it from the parent's cache, so
// reading an object that has not moved is a load, not a walk up the tree.
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

class SceneObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  SceneObject& object() const { return owner_; }

  vec3 localPosition() const { return localPos_; }
  quat localRotation() const { return localRot_; }
  vec3 localScale() const { return localScale_; }
  vec3 localEulerAngles() const { return Mathf::EulerAngles(localRot_); }
  void SetLocalPosition(const vec3& p) {
    localPos_ = p;
    MarkDirty();
  }
  void SetLocalRotation(const quat& q) {
    localRot_ = glm::normalize(q);
    MarkDirty();
  }
  void SetLocalScale(const vec3& s) {
    localScale_ = s;
    MarkDirty();
  }
  void SetLocalEulerAngles(const vec3& e) {
    localRot_ = Mathf::Euler(e);
    MarkDirty();
  }

  vec3 position() const { return vec3(World().matrix[3]); }
  quat rotation() const { return World().rotation; }
  vec3 eulerAngles() const { return Mathf::EulerAngles(rotation()); }
  vec3 lossyScale() const { return World().scale; }
  void SetPosition(const vec3& p);
  void SetRotation(const quat& q);
  void SetEulerAngles(const vec3& e) { SetRotation(Mathf::Euler(e)); }
  void SetPositionAndRotation(const vec3& p, const quat& q) { SetPosition(p); SetRotation(q); }

  vec3 forward() const { return rotation() * vec3(0, 0, 1); }
  vec3 right() const { return rotation() * vec3(1, 0, 0); }
  vec3 up() const { return rotation() * vec3(0, 1, 0); }
  void SetForward(const vec3& f) { SetRotation(Mathf::LookRotation(f)); }

  const glm::mat4& localToWorldMatrix() const { return World().matrix; }
  glm::mat4 worldToLocalMatrix() const;
  vec3 TransformPoint(const vec3& p) const { return vec3(World().matrix * glm::vec4(p, 1.f)); }
  vec3 InverseTransformPoint(const vec3& p) const;
  vec3 TransformDirection(const vec3& d) const { return rotation() * d; }
  vec3 InverseTransformDirection(const vec3& d) const { return glm::inverse(rotation()) * d; }
  vec3 TransformVector(const vec3& v) const { return glm::mat3(World().matrix) * v; }

  void Translate(const vec3& delta, Space space = Space::Self);
  void Rotate(const vec3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const vec3& point, const vec3& axis, float degrees);
  void LookAt(const vec3& target, const vec3& up = vec3(0, 1, 0));

  Transform* parent() const { return parent_; }
  Transform& root();
  // Keeps the world pose by default, as re-parenting a carried object should.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform& GetChild(size_t i) const { return *children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path of names joined by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  void DetachChildren();
  int GetSiblingIndex() const;

 private:
  struct WorldPose {
    glm::mat4 matrix{1.f};
    quat rotation{1.f, 0.f, 0.f, 0.f};
    vec3 scale{1.f};
    // Some scale on the way down is zero: the matrix has no inverse.
    bool singular = false;
  };
  const WorldPose& World() const {
    if (dirty_) Recompute();
    return world_;
  }
  void Recompute() const;
  // Marks this transform and everything below it stale. A stale transform's
  // whole subtree is stale (a read cleans the ancestors first), so the walk
  // stops at the first one already marked.
  void MarkDirty();

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  vec3 localPos_{0.f};
  quat localRot_{1.f, 0.f, 0.f, 0.f};
  vec3 localScale_{1.f};
  mutable WorldPose world_;
  mutable glm::mat4 inverse_{1.f};
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
};

}  // namespace engine
