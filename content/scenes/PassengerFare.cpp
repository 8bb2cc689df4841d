#include "content/scenes/PassengerFare.h"

#include "content/prefabs/Person.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/AIPassenger.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

// Close enough that a new player meets him in his first few seconds at the
// wheel; the ride is a short hop further down the same street.
constexpr float kPickUpAhead = 22.f, kDropOffAhead = 50.f;
// Beside the car's passenger door when it pulls up on its own line.
constexpr float kWaitsBeside = 3.f;

void Piece(engine::Scene& s, engine::SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
           vec4 color, vec3 at) {
  auto& o = s.CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(at);
  engine::render::Material m;
  m.color = color;
  o.AddComponent<engine::render::MeshRenderer>(std::move(mesh), m);
}

}  // namespace

PassengerFarePlaces PlacePassengerFare(engine::Scene& s, const engine::SceneObject& startCar) {
  const engine::Transform& car = startCar.transform();
  const vec3 ahead = glm::normalize(vec3(car.forward().x, 0, car.forward().z));
  // The passenger's side is the one across from the driver's handle.
  float side = 1.f;
  if (const engine::Transform* handle = car.Find("HandleTrigger"))
    side = handle->localPosition().x > 0 ? -1.f : 1.f;
  vec3 right = car.right() * side;
  right = glm::normalize(vec3(right.x, 0, right.z));
  const vec3 road(car.position().x, car.position().y, car.position().z);

  auto& man = s.CreateObject("Passenger");
  man.SetTag("Human");
  man.SetLayer(kPersonLayer);
  man.transform().SetPosition(road + ahead * kPickUpAhead + right * kWaitsBeside);
  man.transform().SetRotation(engine::Mathf::LookRotation(-right, vec3(0, 1, 0)));
  Piece(s, man, "Torso", Mesh::Box(vec3(0.44f, 0.62f, 0.26f)), vec4(0.95f, 0.75f, 0.1f, 1), vec3(0, 1.2f, 0));
  Piece(s, man, "Head", Mesh::Sphere(0.13f), vec4(0.85f, 0.68f, 0.55f, 1), vec3(0, 1.66f, 0));
  Piece(s, man, "Legs", Mesh::Box(vec3(0.36f, 0.86f, 0.22f)), vec4(0.2f, 0.2f, 0.25f, 1), vec3(0, 0.45f, 0));
  // His trigger meets the car's "passengerSitPoint" volume.
  auto& reach = man.AddComponent<engine::CapsuleCollider>();
  reach.SetTrigger(true);
  reach.height = 1.7f;
  reach.radius = 0.4f;
  reach.center = vec3(0, 0.9f, 0);
  man.AddComponent<engine::RigidBody>().isKinematic = true;
  auto& agent = man.AddComponent<engine::NavAgent>();
  agent.speed = 2.f;
  agent.radius = 0.35f;
  agent.SetEnabled(false);
  auto& fare = man.AddComponent<AIPassenger>();
  fare.navMeshAgent = agent;
  fare.SetEnabled(false);  // the pick-up switches him on

  PassengerFarePlaces out;
  out.man = &man;
  out.fare = &fare;
  out.ahead = ahead;
  out.facing = engine::Mathf::LookRotation(ahead, vec3(0, 1, 0));
  out.pickUp = road + ahead * kPickUpAhead;
  out.dropOff = road + ahead * kDropOffAhead;
  return out;
}

}  // namespace content
