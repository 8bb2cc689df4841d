// The hero's magic: two attacks of two variants each. This only places and
// times the effects; what an effect does (push, hurt) is on its template.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/rope/RopeThrowController.h"

using namespace engine;

void RopeThrowController::AreaMagicThrow() {
  if (lookAtPoint) Face(lookAtPoint->transform().position(), false);
  Level();
  const int index = Random::Range(0, 2);
  Log::Info("index2 :: ", index);
  if (index == 1) {
    Trigger("IsAreaMagicAttack_2");
    Spawn(3, 5.f);
  } else {
    Trigger("IsAreaMagicAttack_1");
    // The effect leaves with the hands, once the animation has raised them.
    Invoke<&RopeThrowController::SpawningDelayArea>(0.75f);
  }
}

void RopeThrowController::LaserOrBallThrow() {
  if (lookAtPoint) Face(lookAtPoint->transform().position(), false);
  Level();
  const int index = Random::Range(0, 2);
  Log::Info("index1 :: ", index);
  if (index == 1) {
    Trigger("IsThrowMagicLaser");
    Spawn(1, 4.f);
  } else {
    Trigger("IsThrowMagicBall");
    Invoke<&RopeThrowController::SpawningDelayBall>(1.5f);
  }
}

void RopeThrowController::Spawn(size_t index, float lifetime) {
  if (index >= magicParticleEffects.size() || !magicParticleEffects[index]) {
    Log::Warning("RopeThrowController: no magic effect ", index);
    return;
  }
  vec3 at = transform().position();
  quat rotation = transform().rotation();
  if (index < particlesSpawnPoints.size() && particlesSpawnPoints[index]) {
    at = particlesSpawnPoints[index]->transform().position();
    rotation = particlesSpawnPoints[index]->transform().rotation();
  }
  if (SceneObject* effect = magicParticleEffects[index].Instantiate(scene(), at, rotation))
    scene().Destroy(*effect, lifetime);
}
