#pragma once
// Stock effect prefabs and sounds for the launchers, built in code so a gun
// works in any scene before content gives it its own.
#include "engine/audio/AudioClip.h"
#include "kits/weapons/EffectPool.h"

namespace kits {

EffectPrefab MuzzleFlashPrefab();
EffectPrefab SparksPrefab();
EffectPrefab BloodPrefab();
// A small brass case that is thrown sideways and falls.
EffectPrefab ShellPrefab();

// Short synthesized clips: a crack for the shot, a slide for the reload,
// a click for the end of the reload.
engine::AudioClipPtr ShotClip();
engine::AudioClipPtr ReloadingClip();
engine::AudioClipPtr ReloadedClip();

// Moves an ejected shell: an initial push, gravity, and nothing else (a
// shell lives a second and must not disturb the physics world).
class ShellMotion : public engine::Component {
 public:
  engine::vec3 velocity{0.f};
  float gravity = 9.81f;
  void OnEnable() override;
  void Update() override;
};

}  // namespace kits
