#pragma once
// The hero's health, swimming and wading, added to a hero the recipe has
// built (body, capsule, animator, head look, player control):
//
//   engine::SceneObject& hero = ...;            // tagged "Player", with its RigidBody
//   content::AttachHeroHealth(hero).controler = &playerControl;
//   content::AttachHeroSwimming(hero);
//
// Both listen on one trigger volume that rides on the hero's body as its
// child "Trigger Volume" (made by whichever call comes first); wading
// listens on a second, small one at his feet.
namespace engine {
class SceneObject;
}
class HealthController;
class SwimmingController;

namespace content {

// The hero's trigger volume: found by name under the hero, or made as a
// trigger capsule a little wider than his body, on his layer.
engine::SceneObject& HeroTriggerVolume(engine::SceneObject& hero);
// HealthController on the trigger volume, with the blood of a melee hit
// spawned at chest height. The caller hands it the player control.
HealthController& AttachHeroHealth(engine::SceneObject& hero);
// SwimmingController on the trigger volume, and FootStepController on a
// trigger sphere at the feet.
SwimmingController& AttachHeroSwimming(engine::SceneObject& hero);

}  // namespace content
