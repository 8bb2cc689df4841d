#pragma once
// The brain of one vehicle: who is in it (VehicleStatus), and what drives
// its VehicleDrive. A traffic car (AI) follows the path nodes in its lane,
// slows for junctions and brakes for what its sensors see ahead; a chasing
// car (ChasePlayer) heads for its chase target; the player's vehicle
// (Player) follows the control manager's inputs; an empty vehicle holds its
// brakes.
//
// The game's vehicle behaviours (damage, smoke, fire, explosion, coins) are
// components of their own on the same object: they receive the object's
// trigger and collision callbacks themselves and read this component's
// state. For code that cannot be a component the hooks below run each
// frame and from this component's own contact callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "kits/vehicles/PathNode.h"
#include "kits/vehicles/VehicleStatus.h"

class StatusInGame;

namespace engine {
class SceneObject;
class RigidBody;
}

namespace kits {

class VehicleDrive;

class VehicleAI : public engine::Component {
 public:
  VehicleStatus vehicleStatus = VehicleStatus::AI;
  bool isBike = false;
  // The vehicle's hit points: the StatusInGame on its object, taken on Awake.
  engine::Ref<StatusInGame> status;

  // --- Traffic.
  LaneMode laneMode = LaneMode::Right;
  engine::Ref<PathNode> currentNode;
  engine::Ref<PathNode> nextNode;
  // "Driving", "Junction", "Braking", "Blocked", "EndOfPath", "Parked",
  // "Player", "Chasing"; the game may write its own ("NextPoint").
  std::string stateText = "Driving";
  float cruiseSpeedKmh = 40.f;
  float junctionSpeedKmh = 20.f;
  // The speed a turn of 45 degrees or more is taken at; gentler bends are
  // taken proportionally faster. Held until the car points along its new
  // lane again, so it never accelerates out of a turn it is still making.
  float cornerSpeedKmh = 14.f;
  // A car that presses on but has not moved for this long (its nose in a
  // kerb, a wall or a wreck its sensors cannot see) backs off for
  // reverseSeconds and tries again.
  float stuckSeconds = 2.f;
  float reverseSeconds = 1.5f;
  // A car held up this long by another that points across its way (nose
  // to nose after a wide turn, a ring of cars in a crossing) backs off too.
  float faceOffSeconds = 3.f;
  // A node counts as reached within this distance of it.
  float nodeReachDistance = 2.5f;
  // How far ahead the sensors look, and the gap kept to what they see.
  float sensorLength = 14.f;
  float stopDistance = 5.f;
  // How far beyond its lane's edge something still counts as in a traffic
  // car's way (its lane, its path into the next one).
  float wayMargin = 0.25f;
  // Where the sensors start, in the body's frame (the front bumper).
  engine::vec3 sensorOrigin{0.f, 0.7f, 2.4f};
  // Half the bumper's width: the corner rays start this far to each side.
  float sensorHalfWidth = 0.8f;
  // What stopped or slowed the car at the last step (null when clear).
  engine::SceneObject* obstacle() const { return obstacle_.get(); }
  // A moving traffic car looks ahead with its rays every this many steps
  // (each car on its own turn) and twice as seldom standing; in between it
  // goes by the last look, less the ground it covered since.
  int senseEvery = 3;

  // --- Level of detail.
  // Out of the hero's reach (kits::SimulationDetail) a traffic car leaves
  // the physics world: its body, colliders and drive switch off and this
  // planner moves it along its lane at the speed it would drive, keeping
  // its distance to the car ahead by the lanes' lists, not by rays. It comes
  // back to its wheels, at that speed, when the hero nears. Anything but
  // traffic (the player's car, a chaser, a parked car) is always in full.
  bool isFar() const { return far_; }
  // Switch now; false when the car cannot go at the moment (not traffic,
  // off its wheels, no lane; near: its place taken, unless forced).
  bool GoFar();
  bool GoNear(bool force);
  // Steps between two looks at whether to switch, each car on its own turn.
  static constexpr int kDetailEvery = 10;
  // The gap along the lanes from this car's nose to the tail of the next
  // traffic car ahead on its own path (only cars moved by the far planner
  // when farOnly), and that car; infinity when none within the sensors.
  float LaneGapAhead(bool farOnly, VehicleAI** car = nullptr) const;

  // --- Chase.
  engine::Ref<engine::SceneObject> chaseTarget;
  float chaseSpeedKmh = 110.f;

  // --- Hooks (optional).
  std::function<void(VehicleAI&)> onFrame;
  std::function<void(VehicleAI&, engine::Collider&)> onTriggerEnter;
  std::function<void(VehicleAI&, const engine::Collision&)> onCollisionEnter;

  VehicleDrive* drive() const { return drive_; }
  // Places the car on the path: current = node, next = node's next, facing
  // along the segment and shifted into its lane.
  void PlaceOnPath(PathNode& node);
  // The point the car aims at between current and next node, lane applied.
  engine::vec3 LaneOffset(const PathNode& from, const PathNode& to) const;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionStay(const engine::Collision& c) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DriveTraffic();
  void DriveFar();
  void UpdateDetail();
  // Steps past the nodes already reached; false at the end of the path.
  bool AdvanceNodes(const engine::vec3& pos);
  // The point a little ahead along the lane the car steers for; seg and len
  // are the current segment's flat direction and length.
  engine::vec3 AimPoint(const engine::vec3& pos, float lookahead, engine::vec3& seg, float& len) const;
  // The lane's height under pos, between the current and the next node.
  float LaneHeight(const engine::vec3& pos) const;
  // Keeps this car in the list of the node its stretch starts at (none
  // unless it is traffic).
  void KeepLane();
  void SetLane(PathNode* node);
  void DriveChase();
  void DrivePlayer();
  void HoldStill(const char* state);
  // Distance to the nearest thing ahead worth braking for, or infinity.
  float SenseAhead();
  bool InOwnWay(const engine::vec3& point) const;
  // Of the centre of the body at full lock, from the wheelbase; worked out
  // on first use (the wheels come after the body).
  float TurningRadius();
  void SteerToward(const engine::vec3& point);
  void HoldSpeed(float targetKmh);
  // The cap on speed from the bend ahead and the turn still being made.
  float CornerLimit(const engine::vec3& pos, const engine::vec3& laneDir) const;
  // The lane's speed here in km/h, cruise, junction or the bend ahead,
  // whichever is least, and the state it names; driven and far alike.
  float LaneSpeed(const engine::vec3& pos, const engine::vec3& laneDir, const engine::vec3& nextPoint);
  // `target` held to what a gap of `ahead` metres to the car in front allows.
  float GapSpeed(float target, float ahead);
  // True while backing out of a place the car got stuck in.
  bool Unstick(bool pressing);

  VehicleDrive* drive_ = nullptr;
  engine::Ref<engine::SceneObject> obstacle_;
  // The last look ahead, held between looks.
  float heldAhead_ = 0.f;
  engine::Ref<engine::SceneObject> heldObstacle_;
  int senseLeft_ = -1;
  // Level of detail: what the far planner keeps.
  bool far_ = false;
  bool inReach_ = false;  // has been within full reach since it came
  int detailLeft_ = -1;
  float farSpeed_ = 0.f;     // m/s along the heading
  float rideHeight_ = 0.5f;  // the body's height over the ground on its wheels
  std::vector<engine::Ref<engine::Collider>> ghosted_;
  std::vector<engine::Ref<engine::RigidBody>> ghostedBodies_;
  engine::Ref<PathNode> lane_;
  // A body the nose was pressed against at the last step, or null. Up
  // against a hull the sensor's rays start inside it and see nothing.
  engine::SceneObject* pressedAgainst_ = nullptr;
  float pressWait_ = 0.f;
  void NotePress(const engine::Collision& c);
  bool wasPlayer_ = false;
  float turningRadius_ = 0.f;
  float stuckFor_ = 0.f;
  float facedFor_ = 0.f;
  float reversingFor_ = 0.f;
  float blockedFor_ = 0.f;
  float honkLeft_ = 0.f;
  void UpdateHorn();
  float reverseSteer_ = 0.f;
};

}  // namespace kits
