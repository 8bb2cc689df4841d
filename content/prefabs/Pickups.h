#pragma once
// Things the hero picks up by walking into them: a health bag (tag
// "healthBag", refills him unless he is at full health) and a bundle of
// money (tag "money", pays 20, 30 or 40 coins). Each is a trigger box on
// the ground with its model; the hero's HealthController does the rest.
#include "game/core/Prefab.h"

namespace content {

Prefab HealthBagPrefab();
Prefab MoneyPrefab();

}  // namespace content
