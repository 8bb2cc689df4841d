#include "content/scenes/CityPeople.h"

#include "content/city/CityBuild.h"
#include "content/prefabs/Person.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameController.h"
#include "game/npc/AICharacterControl.h"
#include "game/npc/EnemyActivater.h"
#include "game/npc/NavmeshController.h"
#include "game/npc/NearObjectController.h"
#include "game/npc/PoliceDispatch.h"
#include "game/npc/PoliceManHandlerInCar.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleRecipe.h"
#include "kits/weapons/WeaponLauncher.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

void Draw(engine::Scene& s, engine::SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
          vec4 color, vec3 at) {
  auto& o = s.CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(at);
  engine::render::Material m;
  m.color = color;
  o.AddComponent<engine::render::MeshRenderer>(std::move(mesh), m);
}

// Where the shirts of the crowd come from.
vec4 RandomShirt() {
  static const vec4 kShirts[] = {{0.2f, 0.4f, 0.8f, 1},   {0.8f, 0.25f, 0.3f, 1}, {0.3f, 0.7f, 0.4f, 1},
                                 {0.85f, 0.75f, 0.3f, 1}, {0.5f, 0.3f, 0.6f, 1},  {0.9f, 0.9f, 0.88f, 1}};
  return kShirts[engine::Random::Range(0, 6)];
}

engine::SceneObject& Person(engine::Scene& s, CharacterAction role, const char* name, vec3 at, float yaw,
                            engine::Transform* parent = nullptr) {
  PersonRecipe r;
  r.parent = parent;
  r.name = name;
  r.role = role;
  r.position = at;
  r.yaw = yaw;
  r.shirt = RandomShirt();
  return BuildPerson(s, r);
}

// A figure in the background of the park: it only strolls, carried along
// the mesh by its agent, and, struck, goes for the hero. No hit points, no
// role: the city's crowd proper is the Person recipe.
engine::SceneObject& BackgroundWalker(engine::Scene& s, vec3 at, engine::Transform* parent) {
  kits::CharacterRecipe r;
  r.name = "Park Stroller";
  r.tag = "Pedestrian";
  r.layer = kPersonLayer;
  r.parent = parent;
  r.shirtColor = RandomShirt();
  r.controller = PersonAnimatorController();
  kits::ThirdPersonCharacter& motor = kits::BuildCharacter(s, r);
  engine::SceneObject& w = motor.object();
  w.transform().SetPosition(at);
  AddReach(w, 1.7f, 0.45f, 0.95f);
  auto& agent = w.AddComponent<engine::NavAgent>();
  agent.speed = 1.4f;
  agent.radius = r.radius;
  agent.areaMask = CityNavAreas::kPedestrianMask;
  agent.stoppingDistance = 0.5f;
  w.AddComponent<NavmeshController>();
  return w;
}

}  // namespace

void UseCityPeople(kits::TrafficManager& traffic) {
  traffic.spawnPerson = [](engine::Scene& scene, const kits::TrafficSpawnPoint& at) -> engine::SceneObject* {
    return &Person(scene, RandomCityRole(), "Pedestrian", at.position, engine::Random::Range(0.f, 360.f));
  };
}

engine::SceneObject& MakePoliceCar(engine::Scene& s, const vec3& at, const engine::quat& facing) {
  kits::VehicleRecipe r;
  r.name = "Police Car";
  r.shape = kits::VehicleShape::Sedan;
  r.color = {0.92f, 0.93f, 0.95f, 1};
  r.position = at;
  r.heading = engine::Mathf::EulerAngles(facing).y;
  r.status = kits::VehicleStatus::ChasePlayer;
  kits::VehicleParts car = kits::BuildVehicle(s, r);
  if (GameController::Instance) car.ai->chaseTarget = GameController::Instance->MainPlayer;
  // Cruising pursuit, not a rocket: the hero on foot can still dodge it.
  car.ai->chaseSpeedKmh = 70.f;
  engine::SceneObject& root = *car.root;
  Draw(s, root, "Light Bar Red", Mesh::Box(vec3(0.5f, 0.12f, 0.25f)), vec4(0.95f, 0.1f, 0.1f, 1),
       vec3(-0.3f, 1.55f, 0));
  Draw(s, root, "Light Bar Blue", Mesh::Box(vec3(0.5f, 0.12f, 0.25f)), vec4(0.1f, 0.2f, 0.95f, 1),
       vec3(0.3f, 1.55f, 0));

  // The officer at the wheel: a seated figure that turns to shoot.
  auto& officer = s.CreateObject("Officer", &root.transform());
  officer.transform().SetLocalPosition(vec3(-0.4f, 0.75f, 0.1f));
  Draw(s, officer, "Chest", Mesh::Box(vec3(0.4f, 0.5f, 0.24f)), vec4(0.1f, 0.16f, 0.42f, 1),
       vec3(0, 0.25f, 0));
  Draw(s, officer, "Head", Mesh::Sphere(0.13f), vec4(0.86f, 0.68f, 0.55f, 1), vec3(0, 0.65f, 0));
  auto& gun = s.CreateObject("Gun", &officer.transform());
  gun.transform().SetLocalPosition(vec3(0.25f, 0.45f, 0.3f));
  auto& launcher = gun.AddComponent<kits::WeaponLauncher>();
  launcher.belongsToNpc = true;
  launcher.isPistol = true;
  launcher.magazineSize = 12;
  launcher.reloadTime = 2.f;
  launcher.timeBetweenShots = 0.5f;
  launcher.spreadDegrees = 4.f;
  launcher.range = 40.f;
  launcher.UseStockEffects();
  auto& brain = officer.AddComponent<PoliceManHandlerInCar>();
  brain.weaponController = launcher;
  if (GameController::Instance && GameController::Instance->MainPlayer)
    launcher.target = GameController::Instance->MainPlayer;
  return root;
}

void PlaceCityPeople(engine::Scene& s, const BuiltCity& city, const engine::Transform& heroStart,
                     engine::SceneObject& holder) {
  engine::Transform* under = &holder.transform();
  const vec3 start = heroStart.position();
  const vec3 right = heroStart.right();
  const float yaw = heroStart.eulerAngles().y;
  // The start lies on the pavement by the kerb; everyone placed here
  // stands along it, out of the traffic. A bystander who stands his ground
  // a step to the hero's left: the first person a new player can turn to
  // and punch. His agent is off,
  // so he never sets out for the one point a bystander walks to.
  auto& bystander = Person(s, CharacterAction::Other, "Bystander", start - right * 0.85f, yaw + 90.f,
                           under);  // turned to the hero
  if (auto* agent = bystander.GetComponent<engine::NavAgent>()) agent->SetEnabled(false);
  // An officer on the beat along the pavement: gunfire in the first street
  // brings him.
  Person(s, CharacterAction::PoliceMan, "Officer On The Beat", start + right * 6.f, yaw - 90.f, under);
  for (int i = 0; i < 3; ++i)
    Person(s, CharacterAction::Runner, "Pedestrian", start - right * (4.f + 3.f * float(i)),
           engine::Random::Range(0.f, 360.f), under);

  for (int i = 0; i < 2; ++i) BackgroundWalker(s, start + right * (10.f + 4.f * float(i)), under);

  // Two officers guard the police lock-up (the city's garage); walking or
  // driving up to its door wakes them. Not the gun shop: every customer
  // would wake them, and they would shoot him on his way in.
  const BuiltPlace* lockUp = city.Place(PlaceKind::Garage);
  if (!lockUp || !lockUp->entrance) return;
  const engine::Transform& door = lockUp->entrance->transform();
  auto& zone = s.CreateObject("Lock-up Guard Zone", under);
  zone.transform().SetPositionAndRotation(door.position(), door.rotation());
  auto& area = zone.AddComponent<engine::BoxCollider>();
  area.SetTrigger(true);
  area.size = vec3(14, 4, 14);
  area.center = vec3(0, 2, 0);
  auto& activater = zone.AddComponent<EnemyActivater>();
  for (float side : {-3.f, 3.f}) {
    auto& guard =
        Person(s, CharacterAction::PoliceManStatic, "Lock-up Guard",
               door.position() + door.right() * side + door.forward() * 1.5f, door.eulerAngles().y, under);
    activater.nearObjController.emplace_back(guard.GetComponent<AICharacterControl>());
  }
}

void AddPoliceWatcher(engine::SceneObject& hero) {
  auto& watcher = hero.AddComponent<NearObjectController>();
  watcher.areaCenterPoint = hero;
}

PoliceDispatch& AddAlarmPolice(engine::SceneObject& control, kits::TrafficManager& traffic) {
  traffic.spawnChaseVehicle = [](engine::Scene& scene,
                                 const kits::TrafficSpawnPoint& at) -> engine::SceneObject* {
    return &MakePoliceCar(scene, at.position, at.rotation);
  };
  auto& dispatch = control.AddComponent<PoliceDispatch>();
  dispatch.traffic = traffic;
  return dispatch;
}

}  // namespace content
