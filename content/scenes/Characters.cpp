/*
 * Turns a look index into a hero: the index picks a row of a colour table, BuildHero makes the
 * figure from it, and an arrow is hung above it and handed to the hero's ArrowManager. The arrow
 * model has its own function so that other objects can carry it too. CharacterPrefab wraps the
 * same build in a template and picks its name from the same row.
 */
#include "content/scenes/Characters.h"

#include <string>

#include "content/prefabs/Hero.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/missions/ArrowManager.h"

namespace content {
namespace {

using engine::vec4;

struct Look {
  const char* name;
  vec4 shirt;
  vec4 tint;  // the whole figure, so skin and trousers differ too
};

// Shirt colours and tints, in the store's character order.
constexpr Look kLooks[] = {
    {"Hero Red", {0.85f, 0.2f, 0.18f, 1}, {1, 1, 1, 1}},
    {"Hero Blue", {0.2f, 0.4f, 0.9f, 1}, {0.92f, 0.95f, 1, 1}},
    {"Hero Green", {0.25f, 0.7f, 0.3f, 1}, {1, 0.95f, 0.88f, 1}},
    {"Hero Black", {0.12f, 0.12f, 0.14f, 1}, {0.8f, 0.75f, 0.7f, 1}},
    {"Hero Yellow", {0.95f, 0.8f, 0.15f, 1}, {1, 0.97f, 0.92f, 1}},
};

}  // namespace

int CharacterLookCount() { return int(std::size(kLooks)); }

engine::SceneObject& BuildCharacter(engine::Scene& s, int look) {
  // The index wraps instead of running off the table: with five looks, 7 gives row 2, Hero Green.
  const Look& l = kLooks[size_t(look) % std::size(kLooks)];
  HeroLook hl;
  hl.name = l.name;
  hl.shirt = l.shirt;
  hl.tint = l.tint;
  auto& hero = BuildHero(s, hl);
  auto& arrow = s.CreateObject("Guide Arrow", &hero.transform());
  arrow.transform().SetLocalPosition(engine::vec3(0, 2.3f, 0));
  AddArrowModel(s, arrow);
  hero.AddComponent<ArrowManager>().arrow = arrow;
  return hero;
}

void AddArrowModel(engine::Scene& s, engine::SceneObject& arrow) {
  using engine::vec3;
  const vec4 colour(1, 0.78f, 0.1f, 1);
  auto part = [&](const char* name, vec3 size, vec3 at, float yaw) {
    auto& o = s.CreateObject(name, &arrow.transform());
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(vec3(0, yaw, 0));
    engine::render::Material m;
    m.color = colour;
    m.emission = 0.7f;
    auto& r = o.AddComponent<engine::render::MeshRenderer>(engine::render::Mesh::Box(size), m);
    r.castShadows = false;
  };
  part("Arrow Shaft", vec3(0.12f, 0.06f, 0.7f), vec3(0, 0, -0.1f), 0);
  // Each head bar sits 0.12 off the axis and turns 35 degrees inwards; half its length, 0.21 * sin
  // 35, is about 0.12, so the front ends meet on the axis.
  part("Arrow Head", vec3(0.1f, 0.07f, 0.42f), vec3(-0.12f, 0, 0.3f), 35);
  part("Arrow Head", vec3(0.1f, 0.07f, 0.42f), vec3(0.12f, 0, 0.3f), -35);
}

Prefab CharacterPrefab(int look) {
  // The lambda takes look by value, as it can run after this call has returned.
  return Prefab(kLooks[size_t(look) % std::size(kLooks)].name,
                [look](engine::Scene& s) -> engine::SceneObject& { return BuildCharacter(s, look); });
}

}  // namespace content
