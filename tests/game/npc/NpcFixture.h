#pragma once
// City people (content's recipe) on a walkable yard with a hero stand-in
// the gameplay controller points at. The behaviour routine runs on the
// engine's frames; blows and crashes are handed to the brain as the physics
// would hand them.
#include <string>

#include "content/prefabs/Person.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/npc/AICharacterControl.h"
#include "tests/support/SceneFixture.h"

namespace npc_test {

using engine::vec3;

class NpcFixture : public testing_support::SceneFixture {
 protected:
  engine::SceneObject* hero = nullptr;
  engine::SceneObject* fist = nullptr;

  // The yard and the hero; extra adds the people.
  void Build(const std::function<void(engine::Scene&)>& extra) {
    // A controller with nothing to build: it only names the hero.
    GlobalConstant::Mode = GameMode::Fighting;
    LoadScene([&](engine::Scene& s) {
      auto& nav = s.System<engine::NavWorld>();
      nav.cacheDirectory.clear();
      nav.settings.tileSize = 64;
      auto& floor = s.CreateObject("Yard");
      floor.transform().SetPosition(vec3(0, -0.5f, 0));
      floor.AddComponent<engine::BoxCollider>().size = vec3(120, 1, 120);
      floor.AddComponent<engine::NavWalkable>().area = 0;
      hero = &s.CreateObject("Hero");
      hero->SetTag("Player");
      s.CreateObject("Blood Spot", &hero->transform()).transform().SetLocalPosition(vec3(0, 1.2f, 0));
      fist = &s.CreateObject("Fist", &hero->transform());
      fist->SetTag("fightingOrgan");
      auto& c = fist->AddComponent<engine::SphereCollider>();
      c.SetTrigger(true);
      c.radius = 0.1f;
      auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
      gc.MainPlayer = *hero;
      if (extra) extra(s);
    });
    Step(2);
  }

  static AICharacterControl& Person(engine::Scene& s, CharacterAction role, vec3 at,
                                    const char* name = "Person") {
    content::PersonRecipe r;
    r.name = name;
    r.role = role;
    r.position = at;
    return *content::BuildPerson(s, r).GetComponent<AICharacterControl>();
  }

  // The hero's fist lands on the person while his blow is live.
  void Blow(AICharacterControl& p) {
    GlobalConstant::isAttack = true;
    p.OnTriggerEnter(*fist->GetComponent<engine::Collider>());
    Step(20);  // past the window one fist counts once in
  }

  // A vehicle body hits the person at the given speed.
  static void RunOver(AICharacterControl& p, engine::Collider& car, float speed) {
    engine::Collision c;
    c.collider = &car;
    c.otherVelocity = vec3(speed, 0, 0);
    p.OnCollisionEnter(c);
  }

  static bool AnimBool(AICharacterControl& p, const char* name) { return p.h_animator->GetBool(name); }
};

}  // namespace npc_test
