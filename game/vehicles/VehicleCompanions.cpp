/*
 * Four independent components that share no state with one another. The garage one applies the
 * purchase list at start and switches its cars on four seconds later. The shutter one passes
 * isClose from its trigger callbacks to Update, which does the closing. The other two watch or set
 * up a VehicleAI.
 */
#include "game/vehicles/VehicleCompanions.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Data.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleRecipe.h"

void CarActivationController::Start() {
  ShowBuyPoint();
  Invoke<&CarActivationController::ActiveAllCar>(4.f);
}

void CarActivationController::ShowBuyPoint() {
  const std::vector<int> bought = Data::Instance.GetPurchaseCarList();
  for (size_t i = 0; i < triggerHandler.size(); ++i) {
    // The list holds car indices: with 0 and 2 bought, handles 0 and 2 go live and effect 1 shows.
    const bool owned = std::find(bought.begin(), bought.end(), int(i)) != bought.end();
    if (triggerHandler[i]) triggerHandler[i]->SetActive(owned);
    if (i < ParticleBuy.size() && ParticleBuy[i]) ParticleBuy[i]->SetActive(!owned);
  }
}

void CarActivationController::ActiveAllCar() {
  for (auto& car : AllCars)
    if (car) car->SetActive(true);
}

void SignIndication::Update() {
  if (car && car->vehicleStatus == kits::VehicleStatus::Player) scene().Destroy(object());
}

void ShutterController::OnTriggerStay(engine::Collider& other) {
  if (!other.object().CompareTag(kits::kHullTag) || !shutter) return;
  isClose = false;
  engine::Transform& t = shutter->transform();
  // Moves a fraction of the remaining gap, 2 percent at speed 1 and a 0.02 s step, so it slows
  // near the end; the cap prevents overshoot.
  t.SetPosition(glm::mix(t.position(), EndPosition, std::min(1.f, speed * engine::Time::fixedDeltaTime())));
}

// A hull still inside clears the flag again on its next OnTriggerStay.
void ShutterController::OnTriggerExit(engine::Collider&) { isClose = true; }

void ShutterController::Update() {
  if (!isClose || !shutter) return;
  engine::Transform& t = shutter->transform();
  t.SetPosition(glm::mix(t.position(), startPosition, std::min(1.f, speed * engine::Time::fixedDeltaTime())));
}

void AutoRunCar::Start() {
  auto* ai = GetComponent<kits::VehicleAI>();
  if (!ai || !CurrentNode) return;
  ai->laneMode = kits::LaneMode::Left;
  ai->stateText = "NextPoint";
  if (CurrentNode->previous) {
    engine::vec3 d = CurrentNode->previous->transform().position() - transform().position();
    d.y = 0;
    if (glm::length(d) > 1e-4f) transform().SetForward(glm::normalize(d));
  }
  ai->currentNode = CurrentNode;
  ai->nextNode = CurrentNode->next;
  // Must follow the turn above, since right() depends on the new heading.
  transform().SetPosition(transform().position() + transform().right() * CurrentNode->laneWidth);
}
