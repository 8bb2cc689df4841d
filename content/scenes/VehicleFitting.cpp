#include "content/scenes/VehicleFitting.h"

#include "content/city/CityBuild.h"
#include "content/prefabs/Person.h"
#include "content/sound/SharedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/StatusInGame.h"
#include "game/vehicles/BikeComponents.h"
#include "game/vehicles/BikeRiderDeathController.h"
#include "game/vehicles/CarComponents.h"
#include "game/vehicles/ExplosionForce.h"
#include "game/vehicles/VehicleDamage.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

// A vehicle's own triggers (its handles, the passenger's sit point, the prop
// knocker) listen for people, pick-ups, props and other vehicles, never for
// the road they ride over: told so, the physics never pairs them with it.
// The box on the vehicle's root, which shows its tag to volumes it enters,
// is nothing to people either: they feel a car by its hull, and nothing on
// the car listens for them through that box.
void NarrowTriggerLayers(SceneObject& vehicle) {
  const auto* body = vehicle.GetComponent<engine::RigidBody>();
  std::vector<engine::Collider*> colliders;
  vehicle.GetComponentsInChildren<engine::Collider>(colliders, true);
  for (engine::Collider* c : colliders) {
    if (!c->isTrigger() || c->attachedRigidbody() != body) continue;
    uint32_t off = 1u << CityBuildOptions{}.groundLayer;
    if (&c->object() == &vehicle) off |= 1u << kPersonLayer;
    c->SetTriggerLayers(c->triggerLayers() & ~off);
  }
}

SceneObject& Child(engine::Scene& s, SceneObject& parent, const char* name, vec3 local) {
  auto& o = s.CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(local);
  return o;
}

SceneObject& Shape(engine::Scene& s, SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                   vec4 color, vec3 local) {
  auto& o = Child(s, parent, name, local);
  engine::render::Material m;
  m.color = color;
  o.AddComponent<engine::render::MeshRenderer>(std::move(mesh), m);
  return o;
}

SceneObject* Find(SceneObject& root, const char* name) {
  engine::Transform* t = root.transform().Find(name);
  return t ? &t->object() : nullptr;
}

// The hull box in the car's frame.
struct Hull {
  vec3 size{1.8f, 1.2f, 4.2f};
  vec3 centre{0.f, 0.5f, 0.f};
};
Hull HullOf(SceneObject& car) {
  Hull h;
  if (SceneObject* o = Find(car, "Hull"))
    if (auto* box = o->GetComponent<engine::BoxCollider>()) h.size = box->size, h.centre = box->center;
  return h;
}

// The explosion left where a car blows up: a flash of fire, its sound, a
// push on whatever loose lies near, gone after a few seconds.
Prefab ExplosionTemplate() {
  return Prefab("Car Explosion", [](engine::Scene& s) -> SceneObject& {
    auto& o = s.CreateObject("Car Explosion");
    o.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::Explosion);
    auto& bang = o.AddComponent<engine::AudioSource>();
    bang.clip = SharedClip("Explosion");
    bang.playOnAwake = true;
    // Heard over the block: an explosion two streets off still turns heads.
    bang.spatial = true;
    bang.minDistance = 12.f;
    bang.maxDistance = 220.f;
    // Enough to shove a neighbouring car a metre or two and toss loose
    // props, not to launch the wreck over the houses.
    auto& push = o.AddComponent<ExplosionForce>();
    push.radius = 8.f;
    push.power = 5000.f;
    s.Destroy(o, 4.f);
    return o;
  });
}

void DamageEffects(engine::Scene& s, SceneObject& car, VehicleDamage& damage, const Hull& h) {
  const float top = h.centre.y + h.size.y * 0.5f;
  auto& smoke = Child(s, car, "Smoke", vec3(0, top, h.size.z * 0.35f));
  smoke.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::Smoke);
  smoke.SetActive(false);
  damage.Smoke = smoke;
  auto& fire = Child(s, car, "Fire", vec3(0, top, h.size.z * 0.3f));
  fire.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::Fire);
  fire.SetActive(false);
  damage.fire = fire;

  // The wreck: a burnt shell of the hull's size, solid once it stands on
  // its own, with the camera that watches the player's car burn out.
  auto& wreck = Shape(s, car, "Wreck", Mesh::Box(h.size * vec3(1, 0.8f, 1)), vec4(0.12f, 0.11f, 0.1f, 1),
                      h.centre - vec3(0, h.size.y * 0.1f, 0));
  auto& wreckSmoke = Child(s, wreck, "Wreck Smoke", vec3(0, h.size.y * 0.5f, 0));
  wreckSmoke.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::Smoke);
  wreck.SetActive(false);
  damage.explosionCarObj = wreck;
  auto& cam = Child(s, wreck, "Wreck Camera", vec3(6, 4, -8));
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::render::Camera>().fieldOfView = 60;
  cam.transform().LookAt(car.transform().TransformPoint(h.centre));
  cam.SetActive(false);
  damage.LastCamera = cam;
  damage.explosion = ExplosionTemplate();
  damage.carBody = Find(car, "Model");
}

}  // namespace

SceneObject& SeatedPerson(engine::Scene& s, SceneObject& seat, const char* name) {
  static const vec4 kShirts[] = {
      {0.2f, 0.3f, 0.7f, 1}, {0.7f, 0.2f, 0.2f, 1}, {0.25f, 0.55f, 0.3f, 1}, {0.8f, 0.7f, 0.3f, 1}};
  auto& man = Child(s, seat, name, vec3(0));
  man.SetTag("Human");
  Shape(s, man, "Torso", Mesh::Box(vec3(0.42f, 0.6f, 0.26f)), kShirts[engine::Random::Range(0, 4)],
        vec3(0, 0.35f, 0));
  Shape(s, man, "Head", Mesh::Sphere(0.13f), vec4(0.85f, 0.68f, 0.55f, 1), vec3(0, 0.8f, 0));
  Shape(s, man, "Legs", Mesh::Box(vec3(0.36f, 0.16f, 0.5f)), vec4(0.2f, 0.2f, 0.25f, 1),
        vec3(0, 0.05f, 0.2f));
  // His own body rides the car kinematically; the collider waits for the fall.
  auto& body = man.AddComponent<engine::RigidBody>();
  body.mass = 70;
  body.isKinematic = true;
  auto& box = man.AddComponent<engine::BoxCollider>();
  box.size = vec3(0.45f, 0.95f, 0.35f);
  box.center = vec3(0, 0.45f, 0);
  box.SetEnabled(false);
  man.AddComponent<StatusInGame>();
  auto& voice = man.AddComponent<engine::AudioSource>();
  voice.playOnAwake = false;
  voice.spatial = true;
  voice.minDistance = 3.f;
  voice.maxDistance = 50.f;
  return man;
}

void FitCar(engine::Scene& s, SceneObject& car, const CarFitting& fit) {
  const Hull h = HullOf(car);
  car.SetLayer(kLooseObjectLayer);
  if (SceneObject* hull = Find(car, "Hull")) hull->SetLayer(kLooseObjectLayer);
  auto* cc = car.GetComponent<CarComponents>();
  if (!cc) cc = &car.AddComponent<CarComponents>();
  cc->taxi = fit.taxi;
  cc->van = fit.van;
  cc->handleTrigger = Find(car, "HandleTrigger");
  cc->door = Find(car, "Door");
  cc->sitPoint = Find(car, "SitPoint");
  cc->deathSoundClips = {SharedClip("S_playerHitSound"), SharedClip("s_WomenHitedSound")};
  if (auto* drive = car.GetComponent<kits::VehicleDrive>()) {
    if (drive->openDoorSound) drive->openDoorSound->clip = SharedClip("DoorOpen");
    if (drive->closeDoorSound) drive->closeDoorSound->clip = SharedClip("DoorClose");
    if (drive->engineSound) drive->engineSound->clip = SharedClip("CarEngine");
    if (drive->hornSound) drive->hornSound->clip = SharedClip("Horn");
  }
  vec4 paint{0.5f, 0.5f, 0.5f, 1};
  if (SceneObject* model = Find(car, "Model"))
    if (auto* r = model->GetComponent<engine::render::MeshRenderer>()) paint = r->material.color;
  // Door panels on the hinges, so an opening door shows.
  const float doorLen = std::min(1.1f, h.size.z * 0.3f);
  const vec3 panel(0.06f, h.size.y * 0.55f, doorLen);
  if (cc->door)
    Shape(s, *cc->door, "Door Panel", Mesh::Box(panel), paint * 0.85f, vec3(-0.04f, 0, -doorLen * 0.5f));

  // The passenger side mirrors the driver's.
  if (cc->handleTrigger) {
    const engine::Transform& d = cc->handleTrigger->transform();
    auto& handle2 = Child(s, car, "HandleTrigger2", d.localPosition() * vec3(-1, 1, 1));
    handle2.transform().SetLocalEulerAngles(vec3(0, -90, 0));
    cc->handleTrigger2 = handle2;
    // Where a walking passenger knows he has reached the car.
    auto& reach = Child(s, car, "Passenger Sit Point Trigger", d.localPosition() * vec3(-1, 1, 1));
    reach.SetTag("passengerSitPoint");
    auto& box = reach.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.size = vec3(1.0f, 2.f, 1.2f);
  }
  if (cc->door) {
    auto& door2 = Child(s, car, "Door2", cc->door->transform().localPosition() * vec3(-1, 1, 1));
    Shape(s, door2, "Door Panel", Mesh::Box(panel), paint * 0.85f, vec3(0.04f, 0, -doorLen * 0.5f));
    cc->door2nd = door2;
  }
  if (cc->sitPoint)
    cc->sitPoint2 = Child(s, car, "SitPoint2", cc->sitPoint->transform().localPosition() * vec3(-1, 1, 1));
  if (fit.withDriver && cc->sitPoint) cc->driver = SeatedPerson(s, *cc->sitPoint, "Driver");
  cc->driving = fit.withDriver;

  if (auto* hp = car.GetComponent<StatusInGame>()) hp->hp = fit.hitPoints;
  auto* damage = car.GetComponent<VehicleDamage>();
  if (!damage) damage = &car.AddComponent<VehicleDamage>();
  DamageEffects(s, car, *damage, h);
  NarrowTriggerLayers(car);
}

void FitBike(engine::Scene& s, SceneObject& bike, bool withRider) {
  auto& bc = bike.AddComponent<BikeComponents>();
  bc.handleTrigger = Find(bike, "HandleTrigger");
  bc.sitPoint = Find(bike, "SitPoint");
  bc.deathSoundClips = {SharedClip("S_playerHitSound")};
  bc.status = bike.GetComponent<StatusInGame>();
  bc.aiVechicle = bike.GetComponent<kits::VehicleAI>();
  bc.bikeControl = bike.GetComponent<kits::VehicleDrive>();
  if (auto* drive = bc.bikeControl.get()) {
    // A smaller engine: the same note most of an octave up.
    if (drive->engineSound) drive->engineSound->clip = SharedClip("CarEngine");
    drive->enginePitch = 1.8f;
    if (drive->hornSound) drive->hornSound->clip = SharedClip("Horn");
  }
  if (withRider && bc.sitPoint) {
    SceneObject& rider = SeatedPerson(s, *bc.sitPoint, "Rider");
    bc.driver = rider;
    bc.forcePoint = rider.GetComponent<engine::RigidBody>();
  }
  bc.driving = withRider;
  auto& shot = bike.AddComponent<BikeRiderDeathController>();
  shot.status = bc.status;
  // Bikes keep their hit points for the rider's fate only.
  auto& damage = bike.AddComponent<VehicleDamage>();
  damage.isBike = true;
  NarrowTriggerLayers(bike);
}

}  // namespace content
