#pragma once
// The hero on foot, in one call: the character motor with the hero's
// animator description, a model of separate limbs that HeroPose moves, the
// player control, fighting and guns, the fighting limbs and kick sphere,
// the trigger volume for water and pick-ups, and the blood effect.
#include <string>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

struct HeroLook {
  std::string name = "Hero";
  engine::vec4 shirt{0.85f, 0.2f, 0.18f, 1};
  engine::vec4 tint{1, 1, 1, 1};  // skin and trousers, so looks differ in more than the shirt
};

// The hero's guns by index, as the item stores number them.
struct HeroGun {
  const char* name;
  bool isPistol;
  int magazineSize;
  float reloadTime;
  float timeBetweenShots;
  int bulletsPerShot;
  float spreadDegrees;
  float length;  // metres of barrel, for the model
};
const std::vector<HeroGun>& HeroGuns();

// Skins, shirts and trousers: each look wears variant 0 of each until the
// profile says otherwise.
constexpr int kOutfitVariants = 3;

constexpr int kHeroLayer = 15;  // the characters' layer; the hero's bullets leave it out

// Tagged "Player" on kHeroLayer, standing at the origin facing +z.
engine::SceneObject& BuildHero(engine::Scene& s, const HeroLook& look);

}  // namespace content
