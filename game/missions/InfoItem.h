#pragma once
// The race tracker on every racing car, the player's included. It counts
// the numbered checkpoints the car drives through, watches the player's
// direction, steers the car's target along the track and stops the car at
// the finish; the position manager ranks the trackers by what they count.
//
// A finished car keeps its place: it ranks ahead of every car still racing,
// in the order the cars finished. The player's car finishes only on a
// valid crossing and counts nothing afterwards, so a rolling car cannot
// flash the wrong-way warning over the success panel.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RigidBody;
namespace ui {
class Text;
}
}  // namespace engine
namespace kits {
class VehicleDrive;
}
class NodeCounter;

class InfoItem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;     // the point the car heads for
  int postionItem = 0;                         // 1 = leading; written by the position manager
  engine::Ref<engine::ui::Text> ShowInfoText;  // a rival's position label
  bool isPlayer = false;
  int crossCheckPointCounter = 0;  // number of the last checkpoint counted
  // The car's drive (switched off at the finish; it holds the finish
  // camera) and body (its drag stops the car past the line). Taken from
  // the car itself on waking when the scene leaves them empty.
  engine::Ref<kits::VehicleDrive> drive;
  engine::Ref<engine::RigidBody> vehicleRigidbody;
  float distance = 0.f;  // straight-line distance to target, each frame

  // The checkpoint crossed last (null before the first).
  NodeCounter* nodeCounter() const { return nodeCounter_.get(); }
  // A rival has crossed the finish.
  bool isFinishedCross() const { return isFinishedCross_; }
  // This car has crossed the finish line for good (a rival on any crossing,
  // the player on a valid one), and where it came among the finishers: a
  // rising number over the run, 0 while still racing.
  bool finished() const { return finishOrder_ != 0; }
  uint64_t finishOrder() const { return finishOrder_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The two contact reactions, by what was crossed; public for tests.
  void CrossCheckPoint(NodeCounter* checkpoint);
  void CrossFinish();

 private:
  void MarkFinished();

  std::string tagNode_ = "Node";
  std::string tagFinishPoint_ = "finishPoint";
  engine::Ref<NodeCounter> nodeCounter_;
  int tempPostionItem_ = 0;
  bool isFinishedCross_ = false;
  bool frameUpdateOn_ = true;
  uint64_t finishOrder_ = 0;
  static inline uint64_t finishSequence_ = 0;
};
