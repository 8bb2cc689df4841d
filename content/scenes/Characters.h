#pragma once
// The hero's looks, indexed by the profile's selected character.
#include "engine/core/Mathf.h"
#include "game/core/Prefab.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

int CharacterLookCount();
// One hero, tagged "Player" on the characters' layer, with the guidance arrow.
engine::SceneObject& BuildCharacter(engine::Scene& s, int look);
// A template of the given look, for scenes that spawn their hero.
Prefab CharacterPrefab(int look);
// The guidance arrow's model: a glowing shaft and head along the object's
// +z, children that turn with it.
void AddArrowModel(engine::Scene& s, engine::SceneObject& arrow);

}  // namespace content
