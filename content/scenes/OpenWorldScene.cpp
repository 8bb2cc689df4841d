#include "content/scenes/OpenWorldScene.h"

#include "content/prefabs/TemporaryHeroFollow.h"
#include "content/scenes/Cars.h"
#include "content/scenes/Characters.h"
#include "content/scenes/CityBlock.h"
#include "content/scenes/GameplayRig.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameController.h"

namespace content {
namespace {

using engine::vec3;

// The hero's start, the first objective and the cars parked from the start.
constexpr vec3 kHeroStart{3, 0, -12};
constexpr vec3 kFirstPoint{0, 0, 30};
struct Parked {
  int car;  // index into the player's cars, for their looks
  vec3 pos;
  float yaw;
};
constexpr Parked kParked[] = {{1, {8, 0, -4}, 0}, {3, {-8, 0, 14}, 180}, {5, {14, 0, 8}, 90}};

}  // namespace

void BuildOpenWorldScene(engine::Scene& s) {
  GameController& gc = BuildGameplayRig(s);
  GameController::OpenWorldHandler& h = gc.openWorldHandler;
  // Behind the hero's start, until the player camera takes over the view.
  gc.camera->transform().SetPosition(kHeroStart + vec3(0, 3, -7));
  gc.camera->transform().SetEulerAngles(vec3(12, 0, 0));
  // TEMPORARY until the player camera rig lands (see TemporaryHeroFollow.h).
  gc.camera->AddComponent<TemporaryHeroFollow>();

  auto& city = s.CreateObject("City");
  BuildOpenWorldCity(s, city.transform());
  city.SetActive(false);
  h.enviorment = city;
  h.envPos = Marker(s, "City Position", vec3(0));
  h.playerPos = Marker(s, "Hero Start", kHeroStart);

  // The pedestrian and traffic spawner; its components come with traffic.
  auto& spawner = s.CreateObject("AI Control");
  spawner.SetActive(false);
  h.AIControl = spawner;
  auto& first = Marker(s, "Guide Point 1", kFirstPoint);
  first.SetActive(false);
  h.firstPoint = first;

  std::vector<Prefab> cars = PlayerCars();
  for (const Parked& p : kParked) {
    engine::SceneObject* car = cars[size_t(p.car)].Instantiate(s, p.pos, engine::Mathf::Euler(vec3(0, p.yaw, 0)));
    car->SetTag("Vehicle");
    car->SetActive(false);
    h.vehicleFirst.push_back(*car);
  }

  // Every look stands in the scene, switched off; the set-up wakes the
  // selected one.
  for (int i = 0; i < CharacterLookCount(); ++i) {
    auto& hero = BuildCharacter(s, i);
    hero.SetActive(false);
    gc.player.push_back(hero);
  }
  gc.MainPlayer = gc.player.front();
}

}  // namespace content
