#include "game/missions/InfoItem.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/NodeCounter.h"
#include "game/missions/RankSuffix.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleDrive.h"

namespace {
// A checkpoint more than this far past the last one counted was reached by
// a short cut (or from the wrong side of the loop), not by driving on.
constexpr int kLargestStep = 10;
// The player's crossing of the finish counts only after this checkpoint.
constexpr int kFinishAfter = 100;
}  // namespace

void InfoItem::Awake() {
  if (!drive) drive = GetComponent<kits::VehicleDrive>();
  if (!vehicleRigidbody) vehicleRigidbody = GetComponent<engine::RigidBody>();
}

void InfoItem::Start() {
  // Outside a race the tracker keeps still; it still reacts to triggers.
  frameUpdateOn_ = GlobalConstant::Mode == GameMode::Racing;
}

void InfoItem::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.object();
  if (o.CompareTag(tagNode_))
    CrossCheckPoint(o.GetComponent<NodeCounter>());
  else if (o.CompareTag(tagFinishPoint_))
    CrossFinish();
}

void InfoItem::CrossCheckPoint(NodeCounter* checkpoint) {
  // Past his own line the player's race is over: nothing more counts.
  if (isPlayer && finished()) return;
  if (!checkpoint) return;
  nodeCounter_ = checkpoint;
  const int n = checkpoint->CheckPointNum;
  int& c = crossCheckPointCounter;
  if (isPlayer) {
    if (n < c || n - c > kLargestStep) {
      GlobalConstant::isWorngWay = true;
    } else {
      GlobalConstant::isWorngWay = false;
      c = n;
    }
  } else if (!isFinishedCross_) {
    c = n;
  }
  if (checkpoint->node && checkpoint->node->next) target = checkpoint->node->next->object();
}

void InfoItem::CrossFinish() {
  if (isPlayer) {
    if (finished() || GlobalConstant::isWorngWay || crossCheckPointCounter <= kFinishAfter) return;
    if (auto* follow = scene().FindObjectOfType<kits::VehicleCamera>()) follow->object().SetActive(false);
    if (drive && drive->finishCamera) drive->finishCamera->SetActive(true);
    GlobalConstant::isGameSuccess = true;
    if (drive) drive->SetEnabled(false);
    if (vehicleRigidbody) vehicleRigidbody->drag = 1.f;
    MarkFinished();
    return;
  }
  if (isFinishedCross_) return;
  isFinishedCross_ = true;
  if (ShowInfoText) ShowInfoText->object().SetActive(false);
  if (drive) drive->SetEnabled(false);
  if (vehicleRigidbody) vehicleRigidbody->drag = 3.f;
  MarkFinished();
}

void InfoItem::MarkFinished() {
  // One sequence for the whole run: only the order among finishers matters.
  finishOrder_ = ++finishSequence_;
}

void InfoItem::Update() {
  if (!frameUpdateOn_) return;
  if (isPlayer) {
    GlobalConstant::playerRank = postionItem;
  } else if (postionItem != tempPostionItem_) {
    tempPostionItem_ = postionItem;
    if (ShowInfoText) ShowInfoText->text = RankText(postionItem);
  }
  if (target) distance = glm::length(target->transform().position() - transform().position());
}
