/*
 * Keeps a walker strolling between random mesh points until a blow sets isAttack, which stops
 * Update from choosing new strolls. Nothing in this class clears isAttack again.
 */
#include "game/npc/NavmeshController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"

// The probe lies within radius of the walker and the mesh point within radius of the probe, so a
// radius of 20 can give a point up to 40 away. A miss returns the world origin.
engine::vec3 NavmeshController::RandomNavmeshLocation(float radius) {
  const engine::vec3 probe = engine::Random::InsideUnitSphere() * radius + transform().position();
  engine::NavMeshHit hit;
  const int mask = agent ? agent->areaMask : 1;
  if (scene().System<engine::NavWorld>().SamplePosition(probe, radius, mask, hit)) return hit.position;
  return engine::vec3(0.f);
}

void NavmeshController::AttackAnimControl(bool h_attack) {
  if (!animator) return;
  animator->SetBool("isAttack", h_attack);
  animator->SetBool("isRun", !h_attack);
}

void NavmeshController::Start() {
  animator = GetComponent<engine::Animator>();
  agent = GetComponent<engine::NavAgent>();
  if (agent && glm::length(agent->desiredVelocity()) < 0.1f)
    agent->SetDestination(RandomNavmeshLocation(10.f));
}

void NavmeshController::Update() {
  if (!agent || !agent->isActiveAndEnabled() || agent->pathPending()) return;
  // A point within 20 is drawn whenever the walker can plan; it becomes the
  // next stroll once the last one is walked (never while it goes for the
  // hero).
  nextPoint_ = RandomNavmeshLocation(20.f);
  // With a stoppingDistance of 1, the next stroll starts once 1.5 or less remains.
  if (!isAttack && (!agent->hasPath() || agent->remainingDistance() <= agent->stoppingDistance + 0.5f))
    agent->SetDestination(nextPoint_);
}

void NavmeshController::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag("fightingOrgan") || !GlobalConstant::isAttack) return;
  if (GameController::Instance && GameController::Instance->MainPlayer) {
    player = GameController::Instance->MainPlayer;
    // The destination is the hero's position at the moment of the blow; another blow renews it.
    if (agent) agent->SetDestination(player->transform().position());
  }
  isAttack = true;
  AttackAnimControl(true);
}
