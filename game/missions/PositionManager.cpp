#include "game/missions/PositionManager.h"

#include <algorithm>

#include "game/core/GameController.h"
#include "game/missions/InfoItem.h"

void PositionManager::Start() {
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->racingModeHandler.infoItem) return;
  const engine::Ref<InfoItem>& player = gc->racingModeHandler.infoItem;
  if (std::find(allBalls.begin(), allBalls.end(), player) == allBalls.end()) allBalls.push_back(player);
}

void PositionManager::Update() { Rank(); }

void PositionManager::Rank() {
  std::erase_if(allBalls, [](const engine::Ref<InfoItem>& r) { return !r; });
  // Three stable passes, least significant key first, so each pass keeps
  // the order the previous one left among equals.
  std::stable_sort(allBalls.begin(), allBalls.end(),
                   [](const engine::Ref<InfoItem>& a, const engine::Ref<InfoItem>& b) {
                     return a->distance < b->distance;
                   });
  std::stable_sort(allBalls.begin(), allBalls.end(),
                   [](const engine::Ref<InfoItem>& a, const engine::Ref<InfoItem>& b) {
                     return a->crossCheckPointCounter > b->crossCheckPointCounter;
                   });
  std::stable_sort(allBalls.begin(), allBalls.end(),
                   [](const engine::Ref<InfoItem>& a, const engine::Ref<InfoItem>& b) {
                     // A finished car is ahead of one still racing; among finishers the
                     // earlier one is ahead.
                     const bool af = a->finished(), bf = b->finished();
                     if (af != bf) return af;
                     return af && a->finishOrder() < b->finishOrder();
                   });
  indexList.clear();
  for (size_t i = 0; i < allBalls.size(); ++i) {
    allBalls[i]->postionItem = int(i) + 1;
    indexList.push_back(int(i) + 1);
  }
}
