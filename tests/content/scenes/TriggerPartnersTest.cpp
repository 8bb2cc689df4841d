// Who a car's and a person's triggers meet, on the real traffic car and the
// real person: the car's own boxes and the person's reach and fists only
// meet what listens for them, while the hull and the walking capsule still
// touch, and a fist on the characters' layer still reaches the person.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/prefabs/Person.h"
#include "content/scenes/TrafficPieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "kits/vehicles/PathNode.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::vec3;

struct Heard : engine::Component {
  std::vector<std::string> triggers, triggersThatAreTriggers, collisions;
  void OnTriggerEnter(engine::Collider& c) override {
    triggers.push_back(c.object().name());
    if (c.isTrigger()) triggersThatAreTriggers.push_back(c.object().name());
  }
  void OnCollisionEnter(const engine::Collision& c) override { collisions.push_back(c.collider->object().name()); }
};

class TriggerPartnersTest : public testing_support::SceneFixture {};

TEST_F(TriggerPartnersTest, CarAndPersonMeetOnlyThroughWhatListens) {
  SceneObject* car = nullptr;
  SceneObject* person = nullptr;
  SceneObject* fist = nullptr;
  LoadScene([&](Scene& s) {
    Box(s, "Ground", vec3(0, -0.5f, 0), vec3(60, 1, 60));
    auto& a = s.CreateObject("Node A");
    auto& b = s.CreateObject("Node B");
    b.transform().SetPosition(vec3(0, 0, 50));
    kits::PathNode::Link(a.AddComponent<kits::PathNode>(), b.AddComponent<kits::PathNode>());
    car = &content::MakeTrafficCar(s, *a.GetComponent<kits::PathNode>(), vec3(0, 0, 10));
    // On the side away from the driver's handle, pressed against the hull.
    content::PersonRecipe r;
    r.name = "Passer-by";
    r.position = vec3(1.2f, 0, 10);
    person = &content::BuildPerson(s, r);
    // A fist on the characters' layer, as the hero's, held well away.
    fist = &s.CreateObject("Fist Probe");
    fist->SetLayer(content::kPersonLayer);
    fist->transform().SetPosition(vec3(-20, 1, -20));
    fist->AddComponent<engine::SphereCollider>().SetTrigger(true);
    fist->AddComponent<engine::RigidBody>().isKinematic = true;
  });
  auto& carHeard = car->AddComponent<Heard>();
  auto& personHeard = person->AddComponent<Heard>();
  // The car stands: its brain and drive would take it off down the lane.
  if (auto* body = car->GetComponent<engine::RigidBody>()) body->isKinematic = true;
  Step(6, 0.02f);

  for (const std::string& name : personHeard.triggers)
    EXPECT_NE(name, car->name()) << "the car's tag box is nothing to people";
  for (const std::string& name : personHeard.triggers) EXPECT_NE(name, "Prop Knocker");
  // The car hears the walking capsule in its passenger's sit point; the
  // reach, a trigger, is nothing to any of the car's boxes.
  for (const std::string& name : carHeard.triggersThatAreTriggers)
    EXPECT_NE(name, "Passer-by") << "nor the person's reach to the car";
  EXPECT_NE(std::find(personHeard.collisions.begin(), personHeard.collisions.end(), "Hull"),
            personHeard.collisions.end())
      << "the hull and the walking capsule still touch";

  fist->transform().SetPosition(person->transform().position() + vec3(0, 1.2f, 0));
  Step(3, 0.02f);
  EXPECT_NE(std::find(personHeard.triggers.begin(), personHeard.triggers.end(), "Fist Probe"),
            personHeard.triggers.end())
      << "a fist on the characters' layer reaches the person";
}

}  // namespace
