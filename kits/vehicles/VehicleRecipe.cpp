#include "kits/vehicles/VehicleRecipe.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SharedState.h"
#include "kits/vehicles/VehicleAI.h"
#include "kits/vehicles/VehicleDrive.h"
#include "kits/vehicles/WheelCollider.h"

namespace kits {

using engine::vec3;

namespace {

struct Tune {
  vec3 hull;             // collision box, metres
  float mass;            // kg
  float wheelRadius;
  float suspension;      // travel, metres
  float clearance;       // hull bottom above the ground at rest
  float wheelInset;      // wheel mounts in from the hull's corners (z)
  float topSpeed, acceleration, brake, steer, highSpeedSteer;
  float grip, downforce, antiRoll;
  int gears;
  bool bike;
  bool frontDrive, rearDrive;
};

// Why these numbers: a sedan is the reference - 0 to 100 km/h in about
// four seconds, 170 top, which feels quick on city blocks of 80 m. The sports
// car pulls harder, steers less at speed and gets more downforce so 240 km/h
// stays on the road. The truck and van are heavy and soft on grip so they
// lean into corners and lose to the player in a chase. The monster truck has
// big wheels and long, soft travel: ramps and kerbs are its playground. The
// bike is light and quick with two wheels in line, kept upright by the drive.
Tune TuneOf(VehicleShape s) {
  switch (s) {
    case VehicleShape::SportsCar:
      return {{1.85f, 0.8f, 4.3f}, 1100.f, 0.34f, 0.22f, 0.15f, 0.8f, 240.f, 13.f, 18.f, 28.f, 0.22f,
              1.9f, 0.0008f, 0.7f, 6, false, false, true};
    case VehicleShape::Truck:
      return {{2.4f, 2.2f, 7.0f}, 6000.f, 0.5f, 0.3f, 0.35f, 1.2f, 110.f, 5.f, 9.f, 30.f, 0.4f,
              1.2f, 0.0003f, 0.6f, 5, false, false, true};
    case VehicleShape::MonsterTruck:
      return {{2.4f, 1.2f, 4.4f}, 2500.f, 0.8f, 0.6f, 0.6f, 0.9f, 140.f, 10.f, 12.f, 32.f, 0.35f,
              1.6f, 0.0004f, 0.3f, 5, false, true, true};
    case VehicleShape::Van:
      return {{2.0f, 2.0f, 5.0f}, 2200.f, 0.38f, 0.28f, 0.22f, 0.9f, 130.f, 7.f, 12.f, 30.f, 0.35f,
              1.4f, 0.0004f, 0.5f, 5, false, true, false};
    case VehicleShape::Bike:
      return {{0.5f, 0.9f, 2.0f}, 220.f, 0.33f, 0.18f, 0.2f, 0.35f, 180.f, 11.f, 14.f, 30.f, 0.25f,
              1.7f, 0.0004f, 0.f, 6, true, false, true};
    case VehicleShape::Sedan:
    default:
      return {{1.8f, 1.0f, 4.2f}, 1200.f, 0.35f, 0.3f, 0.2f, 0.8f, 170.f, 9.f, 14.f, 32.f, 0.3f,
              1.6f, 0.0005f, 0.5f, 5, false, true, false};
  }
}

engine::SceneObject& Child(engine::Scene& scene, engine::SceneObject& parent, const char* name, vec3 local) {
  engine::SceneObject& o = scene.CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(local);
  return o;
}

}  // namespace

VehicleParts BuildVehicle(engine::Scene& scene, const VehicleRecipe& r) {
  const Tune k = TuneOf(r.shape);
  VehicleParts parts;
  parts.size = k.hull;
  const int wheelCount = k.bike ? 2 : 4;

  // The suspension sits a third into its travel at rest: room to soak a
  // landing, room to drop into a dip. Spring per unit of mass from that.
  const float restShare = 0.33f;
  const float spring = 9.81f / (float(wheelCount) * restShare * k.suspension);
  // About 0.6 of critical damping for the mass one wheel carries: settles in
  // one bounce after a jump without feeling wooden.
  const float damper = 0.6f * 2.f * std::sqrt(spring / float(wheelCount));

  // The body's origin is its centre of mass; the wheels mount at that height
  // so the centre sits low, at wheel-hub height plus the spring's sag.
  const float comHeight = k.wheelRadius + k.suspension * (1.f - restShare);
  const float hullCentre = k.clearance + k.hull.y * 0.5f - comHeight;

  engine::SceneObject& root = scene.CreateObject(r.name);
  root.SetTag(r.tag);
  root.transform().SetPosition(r.position + vec3(0.f, comHeight, 0.f));
  root.transform().SetEulerAngles(vec3(0.f, r.heading, 0.f));
  parts.root = &root;

  auto& body = root.AddComponent<engine::RigidBody>();
  body.mass = k.mass;
  body.drag = 0.05f;        // air drag: the drive's falloff sets the top speed
  body.angularDrag = 1.0f;  // calms a spin after a crash without dulling the steering
  body.interpolate = true;
  parts.body = &body;

  // The hull sits on a child of its own, tagged "vehicle_collider": finish
  // lines and garage doors look for that tag on the collider that enters
  // them, while coins, crashes and the traffic read the root's tag. The body
  // on the root still takes the child's box into its compound.
  engine::SceneObject& hullObject = Child(scene, root, "Hull", vec3(0.f));
  hullObject.SetTag(kHullTag);
  auto& hull = hullObject.AddComponent<engine::BoxCollider>();
  hull.size = k.hull;
  hull.center = vec3(0.f, hullCentre, 0.f);
  parts.hull = &hull;
  // The root carries the same box as a trigger, so volumes that read the
  // car's own tag see it enter (a coin: "Vehicle" collects, the driven
  // "P_Vehicle" passes through), as finish lines see the hull. A trigger
  // joins no compound: no mass, no contacts, and rays of the wheels, the
  // traffic's sensors and the camera pass it by.
  auto& sensor = root.AddComponent<engine::BoxCollider>();
  sensor.SetTrigger(true);
  sensor.size = k.hull;
  sensor.center = hull.center;
  parts.tagSensor = &sensor;

  if (r.hitPoints > 0.f) root.AddComponent<StatusInGame>().hp = r.hitPoints;

  // The model's origin is at road level.
  engine::SceneObject& model = Child(scene, root, "Model", vec3(0.f, -comHeight, 0.f));
  auto& mr = model.AddComponent<engine::render::MeshRenderer>();
  if (k.bike) {
    mr.mesh = engine::render::Mesh::Box(vec3(k.hull.x, k.hull.y, k.hull.z));
    model.transform().SetLocalPosition(vec3(0.f, hullCentre, 0.f));
    mr.material.color = r.color;
  } else {
    mr.mesh = engine::render::Mesh::Car(r.color);
    // The car mesh is 1.8 x 1.55 x 4.2 m; stretch it to the hull.
    model.transform().SetLocalScale(
        vec3(k.hull.x / 1.8f, (k.clearance + k.hull.y) / 1.55f, k.hull.z / 4.2f));
  }
  parts.model = &model;

  // Wheels.
  const float halfX = k.bike ? 0.f : k.hull.x * 0.5f - 0.15f;
  const float halfZ = k.hull.z * 0.5f - k.wheelInset;
  struct Mount {
    const char* name;
    float x, z;
    bool front;
  };
  std::vector<Mount> mounts;
  if (k.bike) {
    mounts = {{"WheelFront", 0.f, halfZ, true}, {"WheelRear", 0.f, -halfZ, false}};
  } else {
    mounts = {{"WheelFL", -halfX, halfZ, true},
              {"WheelFR", halfX, halfZ, true},
              {"WheelRL", -halfX, -halfZ, false},
              {"WheelRR", halfX, -halfZ, false}};
  }
  for (const Mount& m : mounts) {
    engine::SceneObject& wo = Child(scene, root, m.name, vec3(m.x, 0.f, m.z));
    auto& w = wo.AddComponent<WheelCollider>();
    w.radius = k.wheelRadius;
    w.suspensionDistance = k.suspension;
    w.spring = spring;
    w.damper = damper;
    w.lateralGrip = k.grip;
    w.steers = m.front;
    w.powered = m.front ? k.frontDrive : k.rearDrive;
    parts.wheels.push_back(&w);
  }

  auto& drive = root.AddComponent<VehicleDrive>();
  drive.isBike = k.bike;
  drive.topSpeedKmh = k.topSpeed;
  drive.acceleration = k.acceleration;
  drive.brakeDeceleration = k.brake;
  drive.maxSteerAngle = k.steer;
  drive.highSpeedSteer = k.highSpeedSteer;
  drive.downforce = k.downforce;
  drive.antiRoll = k.antiRoll;
  drive.gearCount = k.gears;
  parts.drive = &drive;

  auto& ai = root.AddComponent<VehicleAI>();
  ai.vehicleStatus = r.status;
  ai.isBike = k.bike;
  ai.sensorOrigin = vec3(0.f, hullCentre, k.hull.z * 0.5f + 0.05f);
  ai.sensorHalfWidth = k.hull.x * 0.5f;
  parts.ai = &ai;

  // Handle on the driver's (left) side, a trigger the hero stands in.
  const float side = -(k.hull.x * 0.5f + 0.6f);
  engine::SceneObject& handle = Child(scene, root, "HandleTrigger", vec3(side, 0.f, k.bike ? 0.f : 0.4f));
  handle.SetTag("HandleTrigger");
  handle.transform().SetLocalEulerAngles(vec3(0.f, 90.f, 0.f));  // faces the vehicle
  auto& ht = handle.AddComponent<engine::BoxCollider>();
  ht.SetTrigger(true);
  ht.size = vec3(1.2f, 2.f, 1.4f);
  parts.handleTrigger = &handle;

  // Door hinge at the front edge of the driver's door; the seat behind it.
  engine::SceneObject& door =
      Child(scene, root, "Door", vec3(-k.hull.x * 0.5f, hullCentre, k.bike ? 0.f : 0.9f));
  auto& open = door.AddComponent<engine::AudioSource>();
  auto& close = door.AddComponent<engine::AudioSource>();
  drive.openDoorSound = &open;
  drive.closeDoorSound = &close;
  parts.door = &door;
  const vec3 seatPos = k.bike ? vec3(0.f, hullCentre + 0.3f, -0.2f)
                              : vec3(-k.hull.x * 0.22f, hullCentre - 0.1f, -0.1f);
  parts.seat = &Child(scene, root, "SitPoint", seatPos);

  // Finish camera: off until the race shows it; front quarter, looking back.
  engine::SceneObject& cam = Child(scene, root, "FinishCamera", vec3(3.f, 1.6f, k.hull.z * 0.5f + 4.f));
  cam.SetActive(false);
  cam.transform().LookAt(root.transform().position() + vec3(0.f, 0.5f, 0.f));
  cam.AddComponent<engine::render::Camera>();
  drive.finishCamera = &cam;
  parts.finishCamera = &cam;
  return parts;
}

}  // namespace kits
