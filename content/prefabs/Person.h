#pragma once
// A person of the city, in one call, by role: the character motor walking
// a figure of jointed limbs, the behaviour brain (AICharacterControl) with
// its navigation agent, hit points, the trigger the fists and the crosshair
// find, a gun for shooters and officers, a death cry and a money bag. The
// limbs are a rag doll: bodies and joints that wait, switched off, until
// the person dies.
#include <memory>
#include <string>

#include "engine/core/Mathf.h"
#include "game/npc/CharacterAction.h"

namespace engine {
class AnimatorController;
class CapsuleCollider;
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

struct PersonRecipe {
  std::string name = "Person";
  CharacterAction role = CharacterAction::Runner;
  engine::Transform* parent = nullptr;  // position and yaw are still world values
  engine::vec3 position{0.f};
  float yaw = 0.f;
  engine::vec4 shirt{0.2f, 0.4f, 0.8f, 1.f};
};

constexpr int kPersonLayer = 15;  // the characters' layer, as the hero's

// Locomotion plus the people's own states: "Run", "Flee", "Attack",
// "Walk Attack", "Fight", "Aim" and "Win", entered on the brain's flags.
std::shared_ptr<const engine::AnimatorController> PersonAnimatorController();

// Tagged "Human" on kPersonLayer, feet on the position.
engine::SceneObject& BuildPerson(engine::Scene& s, const PersonRecipe& recipe);

// The trigger the hero's fists and kick and the crosshair find a person by,
// a little wider than the walking capsule; `centreY` above the feet.
engine::CapsuleCollider& AddReach(engine::SceneObject& person, float height, float radius, float centreY);

// A random role in the city's mix: mostly runners, some bystanders and
// fighters, a few armed thugs and officers.
CharacterAction RandomCityRole();

}  // namespace content
