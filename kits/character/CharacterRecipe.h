#pragma once
// A walking person in one call: the hero, pedestrians, police and fighters
// are all this recipe with their own fields on top.
//
//   kits::CharacterRecipe r;
//   r.name = "Pedestrian";
//   r.position = {4, 0, 10};
//   r.footsteps = {{content::Clip("Footstep")}, {content::Clip("FootstepWater")}};
//   kits::ThirdPersonCharacter& motor = kits::BuildCharacter(scene, r);
//
// The object it makes stands with its feet on its origin and carries, in
// this order: a CapsuleCollider, a RigidBody, an Animator playing the
// locomotion description below, an AudioSource for the footsteps and the
// ThirdPersonCharacter motor; a child "Model" draws the Person mesh.
#include <memory>
#include <string>

#include "engine/core/Mathf.h"
#include "kits/character/Footsteps.h"

namespace engine {
class AnimatorController;
class Scene;
class Transform;
}  // namespace engine

namespace kits {

class ThirdPersonCharacter;

struct CharacterRecipe {
  std::string name = "Character";
  std::string tag = "Untagged";
  int layer = 0;
  engine::Transform* parent = nullptr;
  engine::vec3 position{0.f};
  float yaw = 0.f;  // degrees; 0 faces +z

  float height = 1.8f;    // an adult's height, the Person mesh's too
  float radius = 0.3f;    // shoulders fit through a doorway and past a lamp post
  float mass = 70.f;      // a person: a car's push sends him flying, a crate's barely moves him
  float moveSpeed = 3.f;  // a brisk walk at full push; the hero's sprint multiplier takes it to a run

  engine::vec4 shirtColor{0.2f, 0.4f, 0.8f, 1.f};
  bool withModel = true;  // false: an invisible walker (a stand-in, a bench of hundreds)
  FootstepClips footsteps;
  // Metres within which its steps and voice are heard in full: a person's
  // own, or the hero's, whom the camera follows a few metres behind.
  float soundMinDistance = 2.5f;
  // Empty: the shared LocomotionController().
  std::shared_ptr<const engine::AnimatorController> controller;
};

// The locomotion description every walker plays: "Grounded" (the walk
// blend), "Crouching" and "Airborne", switched by the motor's bools
// "OnGround" and "Crouch"; floats "Forward", "Turn", "Jump" and "JumpLeg"
// feed the blends. Made once and shared.
std::shared_ptr<const engine::AnimatorController> LocomotionController();
// Adds those parameters, states and transitions to a description of one's
// own, so a character with more to do (the hero dances, punches, drives)
// keeps the motor's locomotion. "Grounded" becomes the entry state only if
// the description had no states yet.
void AddLocomotion(engine::AnimatorController& controller);

ThirdPersonCharacter& BuildCharacter(engine::Scene& scene, const CharacterRecipe& recipe);

}  // namespace kits
