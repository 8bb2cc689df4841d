/*
 * Builds coin pick-ups and lays them in rows of three along stretches of a lane. Each coin is a
 * trigger box whose children hold the disc, the burst and the sound, and its CollectCoins is
 * handed the last two. The row placer walks the nodes, picks the stretches that suit and moves
 * each new coin to its place.
 */
#include "content/scenes/LaneCoins.h"

#include "content/sound/SharedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/CollectCoins.h"
#include "kits/vehicles/PathNode.h"

namespace content {

using namespace engine;

SceneObject& CoinPickup(Scene& s, Transform* parent) {
  auto& coin = s.CreateObject("Coin", parent);
  coin.SetTag("coin");
  auto& trigger = coin.AddComponent<BoxCollider>();
  trigger.SetTrigger(true);
  trigger.size = vec3(2.4f, 2.4f, 2.4f);
  // Half the box's height, so the trigger stands on the coin's origin and reaches 2.4 m up from
  // the road.
  trigger.center = vec3(0, 1.2f, 0);

  // A gold disc on its edge at a car's bonnet height.
  auto& model = s.CreateObject("Model", &coin.transform());
  model.transform().SetLocalPosition(vec3(0, 1.2f, 0));
  model.transform().SetLocalEulerAngles(vec3(90, 0, 0));
  auto& mr = model.AddComponent<render::MeshRenderer>();
  mr.mesh = render::Mesh::Cylinder(0.6f, 0.14f, 20);
  mr.material.color = {1.f, 0.78f, 0.15f, 1};
  mr.material.emission = 0.35f;

  auto& vfx = s.CreateObject("Coin Burst", &coin.transform());
  vfx.transform().SetLocalPosition(vec3(0, 1.2f, 0));
  vfx.AddComponent<render::ParticleSystem>(render::ParticlePreset::CoinBurst);
  vfx.SetActive(false);

  auto& sound = s.CreateObject("Coin Sound", &coin.transform());
  auto& source = sound.AddComponent<AudioSource>();
  source.clip = SharedClip("Coin");
  source.playOnAwake = true;
  source.spatial = true;
  source.minDistance = 4.f;
  source.maxDistance = 40.f;
  // Left disabled although playOnAwake is set; like the inactive burst, it is handed to
  // CollectCoins below.
  source.SetEnabled(false);

  auto& pick = coin.AddComponent<CollectCoins>();
  pick.coinVfx = vfx;
  pick.coisSound = source;
  return coin;
}

int PlaceLaneCoins(Scene& s, const std::vector<kits::PathNode*>& nodes, Transform* parent, int every,
                   int maxCoins) {
  int placed = 0;
  // The bound admits whole rows only: with maxCoins 10 it stops at 9. A skipped stretch still uses
  // up its turn, as the step counts nodes and not rows; an every of zero or less steps by one.
  for (size_t i = 0; i < nodes.size() && placed + 3 <= maxCoins; i += size_t(every > 0 ? every : 1)) {
    kits::PathNode* from = nodes[i];
    kits::PathNode* to = from ? from->next.get() : nullptr;
    if (!to || to->isJunction || from->isJunction) continue;
    const vec3 a = from->transform().position(), b = to->transform().position();
    if (glm::length(b - a) < 12.f) continue;  // too short for a row
    for (float t : {0.35f, 0.5f, 0.65f}) {
      SceneObject& coin = CoinPickup(s, parent);
      coin.transform().SetPosition(glm::mix(a, b, t));
      ++placed;
    }
  }
  return placed;
}

}  // namespace content
