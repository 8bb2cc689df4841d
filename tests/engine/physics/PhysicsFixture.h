/*
 * Gives the physics tests ready-made colliders and a record of contacts to check against. A test
 * places objects through the static builders, adds a log to the object it watches, advances in
 * fixed steps and then compares what was recorded. Entries are appended in the order the callbacks
 * arrive and are not cleared here, so a count covers the log's whole life.
 */
#pragma once
// A scene with helpers to place static and moving colliders, and a
// component that writes down every contact callback it receives.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/SceneFixture.h"

namespace physics_test {

struct ContactLog : engine::Component {
  std::vector<std::string> events;  // "TriggerEnter other", ...
  // Grows together with enters, so the same index in both means the same contact. Triggers add to
  // events alone.
  std::vector<float> enterSpeeds;
  std::vector<engine::Collision> enters;
  void OnTriggerEnter(engine::Collider& c) override { events.push_back("TriggerEnter " + c.object().name()); }
  void OnTriggerStay(engine::Collider& c) override { events.push_back("TriggerStay " + c.object().name()); }
  void OnTriggerExit(engine::Collider& c) override { events.push_back("TriggerExit " + c.object().name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    events.push_back("CollisionEnter " + c.collider->object().name());
    enterSpeeds.push_back(c.relativeSpeed);
    enters.push_back(c);
  }
  void OnCollisionStay(const engine::Collision& c) override {
    events.push_back("CollisionStay " + c.collider->object().name());
  }
  void OnCollisionExit(const engine::Collision& c) override {
    events.push_back("CollisionExit " + c.collider->object().name());
  }
  int Count(const std::string& e) const {
    int n = 0;
    // Adds 1 for each exact match of the whole string, so "CollisionEnter ground" does not count
    // other events or longer names.
    for (auto& s : events) n += s == e;
    return n;
  }
};

class PhysicsFixture : public testing_support::SceneFixture {
 protected:

  // Adds no body, which is what makes the box static; a test may add one later. The size is the
  // full extent, not half of it.
  static engine::BoxCollider& StaticBox(engine::Scene& s, const std::string& name, engine::vec3 pos,
                                        engine::vec3 size, int layer = 0) {
    auto& o = s.CreateObject(name);
    o.transform().SetPosition(pos);
    o.SetLayer(layer);
    auto& b = o.AddComponent<engine::BoxCollider>();
    b.size = size;
    return b;
  }
  // The top of this ground is at y = 0.
  static engine::BoxCollider& Ground(engine::Scene& s, int layer = 0) {
    // Centred at -0.5 and 1 thick; it reaches 20 out from the origin along x and z.
    return StaticBox(s, "ground", {0, -0.5f, 0}, {40, 1, 40}, layer);
  }
  static engine::RigidBody& Ball(engine::Scene& s, const std::string& name, engine::vec3 pos, float radius = 0.5f,
                                 int layer = 0) {
    auto& o = s.CreateObject(name);
    o.transform().SetPosition(pos);
    o.SetLayer(layer);
    o.AddComponent<engine::SphereCollider>().radius = radius;
    // Returns the body rather than the collider; tests reach the rest through object().
    return o.AddComponent<engine::RigidBody>();
  }
  // Exactly one fixed step per frame.
  void StepFixed(int steps = 1) { Step(steps, engine::Physics::kFixedStep); }
};

}  // namespace physics_test
