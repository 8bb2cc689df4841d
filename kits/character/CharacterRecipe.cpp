#include "kits/character/CharacterRecipe.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kits/character/ThirdPersonCharacter.h"

namespace kits {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

void AddLocomotion(engine::AnimatorController& controller) {
  engine::AnimatorController* c = &controller;
  c->AddParameter("Forward", AnimatorParameterType::Float);
  c->AddParameter("Turn", AnimatorParameterType::Float);
  c->AddParameter("Jump", AnimatorParameterType::Float);
  c->AddParameter("JumpLeg", AnimatorParameterType::Float);
  c->AddParameter("Crouch", AnimatorParameterType::Bool);
  // A character is built standing on the ground.
  c->AddParameter("OnGround", AnimatorParameterType::Bool, 1.f);
  // One walk cycle is two strides: at 3 m/s and 1.4 m strides, a little
  // under a second.
  c->AddState("Grounded", 0.93f, /*loop=*/true);
  c->AddState("Crouching", 1.2f, /*loop=*/true);
  c->AddState("Airborne", 0.6f, /*loop=*/true);
  // Short fades: a landing or a duck must read at once, not drift in.
  c->AddTransition("Grounded", "Airborne").When("OnGround", AnimatorConditionMode::IfNot).Duration(0.1f);
  c->AddTransition("Crouching", "Airborne").When("OnGround", AnimatorConditionMode::IfNot).Duration(0.1f);
  c->AddTransition("Airborne", "Grounded").When("OnGround", AnimatorConditionMode::If).Duration(0.1f);
  c->AddTransition("Grounded", "Crouching").When("Crouch", AnimatorConditionMode::If).Duration(0.15f);
  c->AddTransition("Crouching", "Grounded").When("Crouch", AnimatorConditionMode::IfNot).Duration(0.15f);
}

std::shared_ptr<const engine::AnimatorController> LocomotionController() {
  static const std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("Locomotion");
    AddLocomotion(*c);
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return shared;
}

ThirdPersonCharacter& BuildCharacter(engine::Scene& scene, const CharacterRecipe& r) {
  engine::SceneObject& o = scene.CreateObject(r.name, r.parent);
  o.SetTag(r.tag);
  o.SetLayer(r.layer);
  o.transform().SetPositionAndRotation(r.position, engine::Mathf::Euler(0.f, r.yaw, 0.f));

  // The capsule stands on the origin, so "position" is where the feet are
  // and the ground ray starts from the soles.
  auto& capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule.height = r.height;
  capsule.radius = r.radius;
  capsule.center = engine::vec3(0.f, r.height * 0.5f, 0.f);

  auto& body = o.AddComponent<engine::RigidBody>();
  body.mass = r.mass;
  // The motor sets the walking velocity every step; drag would only fight
  // it and slow a fall.
  body.drag = 0.f;
  // People do not tip over when they walk into a wall; the motor turns them.
  body.constraints = engine::kFreezeRotation;
  // The camera follows the hero between physics steps.
  body.interpolate = true;

  auto& animator = o.AddComponent<engine::Animator>();
  animator.controller = r.controller ? r.controller : LocomotionController();
  // The motor moves the body by velocity; the clips only show it.
  animator.applyRootMotion = false;

  auto& audio = o.AddComponent<engine::AudioSource>();
  // Footsteps are one-shots; the source has nothing of its own to start.
  audio.playOnAwake = false;
  // Steps and voices are heard near by, gone across the street.
  audio.spatial = true;
  audio.minDistance = r.soundMinDistance;
  audio.maxDistance = 50.f;

  auto& motor = o.AddComponent<ThirdPersonCharacter>();
  motor.m_MoveSpeed = r.moveSpeed;
  motor.footstepClips = r.footsteps;

  if (r.withModel) {
    engine::SceneObject& model = scene.CreateObject("Model", &o.transform());
    engine::render::Material look;
    model.AddComponent<engine::render::MeshRenderer>(engine::render::Mesh::Person(r.shirtColor), look);
  }
  return motor;
}

}  // namespace kits
