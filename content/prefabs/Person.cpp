#include "content/prefabs/Person.h"

#include <vector>

#include "content/city/CityBuild.h"
#include "content/prefabs/PersonPose.h"
#include "content/prefabs/Pickups.h"
#include "content/sound/SharedClips.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/StatusInGame.h"
#include "game/npc/AICharacterControl.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/weapons/WeaponEffects.h"
#include "kits/weapons/WeaponLauncher.h"

namespace content {
namespace {

using namespace engine;
using render::Mesh;

const vec4 kSkin{0.86f, 0.68f, 0.55f, 1};
const vec4 kTrousers{0.2f, 0.22f, 0.3f, 1};
const vec4 kUniform{0.1f, 0.16f, 0.42f, 1};
const vec4 kThug{0.16f, 0.16f, 0.17f, 1};
const vec4 kFighter{0.75f, 0.12f, 0.1f, 1};
const vec4 kMetal{0.1f, 0.1f, 0.11f, 1};

// A bool-driven state, entered from anywhere while its flag is set and no
// flag above it in the list is, left back to the walk when it clears. The
// order settles which flag wins when the brain sets several: a struck
// runner has "isAttack" and "isRun" and must run.
struct Action {
  const char* state;
  const char* parameter;
  float length;
};
constexpr Action kActions[] = {
    {"Win", "onGameOver", 1.2f},  {"Fight", "StartFight", 0.8f}, {"Aim", "weaponOn", 0.5f},
    {"Run", "isRun", 0.6f},       {"Flee", "RunOnfire", 0.55f},  {"Walk Attack", "walkInAttack", 0.9f},
    {"Attack", "isAttack", 0.9f},
};

std::shared_ptr<const AnimatorController> Make() {
  auto c = std::make_shared<AnimatorController>("Person");
  kits::AddLocomotion(*c);
  for (const Action& a : kActions) c->AddParameter(a.parameter, AnimatorParameterType::Bool);
  c->AddParameter("isShooter", AnimatorParameterType::Bool);
  for (size_t i = 0; i < std::size(kActions); ++i) {
    const Action& a = kActions[i];
    c->AddState(a.state, a.length, /*loop=*/true);
    auto& in = c->AddAnyStateTransition(a.state);
    in.When(a.parameter, AnimatorConditionMode::If).Duration(0.15f);
    for (size_t j = 0; j < i; ++j) in.When(kActions[j].parameter, AnimatorConditionMode::IfNot);
  }
  for (const Action& a : kActions)
    c->AddTransition(a.state, "Grounded").When(a.parameter, AnimatorConditionMode::IfNot).Duration(0.2f);
  c->Validate();
  return c;
}

SceneObject& Pivot(Scene& s, const char* name, vec3 local, Transform& parent) {
  auto& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(local);
  return o;
}

// One limb of the rag doll: a bone centred on the limb, under the pivot the
// pose turns, with its mesh, its collider and its body switched off until
// death. Its centre of mass sits mid-limb, so a limp arm swings.
struct Limb {
  SceneObject* pivot;
  SceneObject* bone;
  RigidBody* body;
};
Limb MakeLimb(Scene& s, SceneObject& pivot, const char* name, vec3 boneAt, vec3 size, vec4 color, float mass,
              bool round = false) {
  auto& bone = s.CreateObject(name, &pivot.transform());
  bone.transform().SetLocalPosition(boneAt);
  bone.SetLayer(kPersonLayer);
  render::Material m;
  m.color = color;
  if (round) {
    bone.AddComponent<render::MeshRenderer>(Mesh::Sphere(size.x), m);
    bone.AddComponent<SphereCollider>().radius = size.x;
  } else {
    bone.AddComponent<render::MeshRenderer>(Mesh::Box(size), m);
    bone.AddComponent<BoxCollider>().size = size;
  }
  auto& body = bone.AddComponent<RigidBody>();
  body.mass = mass;
  body.isKinematic = true;
  body.angularDrag = 0.8f;  // limbs settle instead of flapping on
  // Joints at their limits keep a resting doll twitching at a few tenths
  // of a radian a second: that is rest for a limb. A doll still falling or
  // tumbling is well above it for the two seconds sleep needs.
  body.sleepThreshold = 1.f;
  body.drag = 0.1f;
  return {&pivot, &bone, &body};
}

// The joint on `limb` at its pivot, hanging from `parent`.
template <typename J>
J& Join(Limb& limb, const Limb& parent, vec3 axis) {
  auto& j = limb.bone->AddComponent<J>();
  j.connectedBody = *parent.body;
  j.anchor = -limb.bone->transform().localPosition();
  j.axis = axis;
  return j;
}

void Swing(ConeTwistJoint& j, float swing, float twist) {
  j.swingLimit1 = j.swingLimit2 = swing;
  j.twistLimit = twist;
}

// A fist the hero feels while an enemy fights him.
void Fist(Scene& s, SceneObject& forearm) {
  auto& f = s.CreateObject("Fist", &forearm.transform());
  f.transform().SetLocalPosition(vec3(0, -0.2f, 0));
  f.SetTag("EnemyfightingOrgan");
  f.SetLayer(kPersonLayer);
  auto& c = f.AddComponent<SphereCollider>();
  c.radius = 0.09f;
  c.SetTrigger(true);
  // Only the hero, on the characters' layer, feels it.
  c.SetTriggerLayers(1u << kPersonLayer);
}

bool Armed(CharacterAction r) {
  return r == CharacterAction::Shooter || r == CharacterAction::PoliceMan ||
         r == CharacterAction::PoliceManStatic;
}
bool Police(CharacterAction r) {
  return r == CharacterAction::PoliceMan || r == CharacterAction::PoliceManStatic;
}

}  // namespace

std::shared_ptr<const AnimatorController> PersonAnimatorController() {
  static const std::shared_ptr<const AnimatorController> made = Make();
  return made;
}

CharacterAction RandomCityRole() {
  // Out of twenty: 11 runners, 3 bystanders, 3 fighters, 2 thugs, 1 officer.
  const int roll = Random::Range(0, 20);
  if (roll < 11) return CharacterAction::Runner;
  if (roll < 14) return CharacterAction::Other;
  if (roll < 17) return CharacterAction::Fighter;
  if (roll < 19) return CharacterAction::Shooter;
  return CharacterAction::PoliceMan;
}

CapsuleCollider& AddReach(SceneObject& person, float height, float radius, float centreY) {
  auto& reach = person.AddComponent<CapsuleCollider>();
  reach.SetTrigger(true);
  reach.height = height;
  reach.radius = radius;
  reach.center = vec3(0, centreY, 0);
  // What comes for it is the hero's fists and kick, on the characters'
  // layer; cars and zones meet the walking capsule.
  reach.SetTriggerLayers(1u << kPersonLayer);
  return reach;
}

SceneObject& BuildPerson(Scene& s, const PersonRecipe& r) {
  const CharacterAction role = r.role;
  vec4 shirt = r.shirt;
  if (Police(role)) shirt = kUniform;
  if (role == CharacterAction::Shooter) shirt = kThug;
  if (role == CharacterAction::Fighter) shirt = kFighter;
  const vec4 legs = Police(role) ? kUniform * 0.8f + vec4(0, 0, 0, 0.2f) : kTrousers;

  kits::CharacterRecipe cr;
  cr.name = r.name;
  cr.tag = "Human";
  cr.layer = kPersonLayer;
  cr.yaw = r.yaw;
  cr.withModel = false;
  cr.controller = PersonAnimatorController();
  cr.footsteps = {{SharedClip("Footstep")}, {SharedClip("FootstepWater")}};
  kits::ThirdPersonCharacter& motor = kits::BuildCharacter(s, cr);
  SceneObject& person = motor.object();
  if (r.parent) person.transform().SetParent(r.parent);
  person.transform().SetPositionAndRotation(r.position, Mathf::Euler(0.f, r.yaw, 0.f));
  Transform& root = person.transform();
  // Footsteps of a crowd are background: softer than the hero's.
  motor.m_FootstepVolume = 0.4f;
  // A crowd on flat pavements: the floor is looked for every third step.
  motor.groundCheckEvery = 3;

  // Wider than the walking capsule so a jab that stops at the skin lands.
  // It stops short of the soles: a trigger resting on the pavement would
  // report a stay with it every step, for every person of the city.
  AddReach(person, cr.height - 0.1f, cr.radius + 0.15f, cr.height * 0.5f + 0.05f);

  person.AddComponent<StatusInGame>();

  auto& agent = person.AddComponent<NavAgent>();
  agent.radius = cr.radius;
  agent.height = cr.height;
  agent.speed = 1.8f;
  agent.updatePosition = false;  // the brain hands the body to the agent when it chases
  agent.updateRotation = false;  // the motor turns the person toward its walk
  agent.areaMask = CityNavAreas::kPedestrianMask;
  // Armed people stop at gun range, fighters at arm's length.
  agent.stoppingDistance = Armed(role) ? 7.f : role == CharacterAction::Fighter ? 1.2f : 0.5f;

  // --- the figure: pivots the pose turns, bones the rag doll is made of ---
  auto& skeleton = Pivot(s, "Skeleton", vec3(0), root);
  auto& pelvisPivot = Pivot(s, "Pelvis", vec3(0, 0.95f, 0), skeleton.transform());
  Limb pelvis = MakeLimb(s, pelvisPivot, "Hips", vec3(0), vec3(0.36f, 0.2f, 0.22f), legs, 12);
  auto& torsoPivot = Pivot(s, "Torso", vec3(0), pelvisPivot.transform());
  Limb chest = MakeLimb(s, torsoPivot, "Chest", vec3(0, 0.33f, 0), vec3(0.42f, 0.56f, 0.24f), shirt, 20);
  auto& headPivot = Pivot(s, "Head", vec3(0, 0.62f, 0), torsoPivot.transform());
  Limb head = MakeLimb(s, headPivot, "Face", vec3(0, 0.12f, 0), vec3(0.13f), kSkin, 5, /*round=*/true);
  Swing(Join<ConeTwistJoint>(chest, pelvis, vec3(0, 1, 0)), 25, 20);
  Swing(Join<ConeTwistJoint>(head, chest, vec3(0, 1, 0)), 35, 40);
  if (Police(role)) {
    render::Material cap;
    cap.color = kUniform;
    auto& hat = s.CreateObject("Cap", &head.bone->transform());
    hat.transform().SetLocalPosition(vec3(0, 0.11f, 0.02f));
    hat.AddComponent<render::MeshRenderer>(Mesh::Cylinder(0.14f, 0.07f, 12), cap);
  }

  struct Side {
    SceneObject *arm, *elbow, *leg, *knee;
    Limb forearm;
  } sides[2];
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -1.f : 1.f;
    Side& side = sides[i];
    side.arm =
        &Pivot(s, i == 0 ? "Left Arm" : "Right Arm", vec3(0.28f * x, 0.56f, 0), torsoPivot.transform());
    Limb upper = MakeLimb(s, *side.arm, "Upper Arm", vec3(0, -0.15f, 0), vec3(0.11f, 0.3f, 0.11f), shirt, 3);
    side.elbow = &Pivot(s, "Elbow", vec3(0, -0.3f, 0), side.arm->transform());
    side.forearm = MakeLimb(s, *side.elbow, "Forearm", vec3(0, -0.15f, 0), vec3(0.1f, 0.3f, 0.1f), kSkin, 2);
    Swing(Join<ConeTwistJoint>(upper, chest, vec3(0, -1, 0)), 80, 40);
    auto& elbow = Join<HingeJoint>(side.forearm, upper, vec3(1, 0, 0));
    elbow.minAngle = -140;  // the hand comes forward
    elbow.maxAngle = 0;

    side.leg = &Pivot(s, i == 0 ? "Left Leg" : "Right Leg", vec3(0.11f * x, 0, 0), pelvisPivot.transform());
    Limb thigh = MakeLimb(s, *side.leg, "Thigh", vec3(0, -0.23f, 0), vec3(0.15f, 0.45f, 0.15f), legs, 8);
    side.knee = &Pivot(s, "Knee", vec3(0, -0.46f, 0), side.leg->transform());
    Limb shin = MakeLimb(s, *side.knee, "Shin", vec3(0, -0.23f, 0), vec3(0.14f, 0.45f, 0.14f), legs, 5);
    render::Material shoe;
    shoe.color = kMetal;
    auto& foot = s.CreateObject("Foot", &shin.bone->transform());
    foot.transform().SetLocalPosition(vec3(0, -0.22f, 0.05f));
    foot.AddComponent<render::MeshRenderer>(Mesh::Box(vec3(0.13f, 0.07f, 0.24f)), shoe);
    Swing(Join<ConeTwistJoint>(thigh, pelvis, vec3(0, -1, 0)), 60, 20);
    auto& knee = Join<HingeJoint>(shin, thigh, vec3(1, 0, 0));
    knee.minAngle = 0;  // the foot goes back
    knee.maxAngle = 140;
    if (role != CharacterAction::Runner && role != CharacterAction::Other) Fist(s, *side.forearm.bone);
  }

  auto& pose = person.AddComponent<PersonPose>();
  pose.animator = person.GetComponent<Animator>();
  pose.pelvis = pelvisPivot;
  pose.torso = torsoPivot;
  pose.head = headPivot;
  pose.armL = *sides[0].arm;
  pose.armR = *sides[1].arm;
  pose.elbowL = *sides[0].elbow;
  pose.elbowR = *sides[1].elbow;
  pose.legL = *sides[0].leg;
  pose.legR = *sides[1].leg;
  pose.kneeL = *sides[0].knee;
  pose.kneeR = *sides[1].knee;

  // --- the brain ---------------------------------------------------------------
  auto& brain = person.AddComponent<AICharacterControl>();
  brain.charaterAction = role;
  brain.crossingAreaMask = 1 << CityNavAreas::kCrossing;  // he waits at the zebra's kerb for cars
  brain.playerRoot = skeleton;
  brain.deathSoundClips = {SharedClip("DeathCry0"), SharedClip("DeathCry1"), SharedClip("DeathCry2")};
  brain.moneyBag = MoneyPrefab();
  brain.blood = kits::BloodPrefab();
  // The rag doll waits, its bodies out of the world, while the person lives.
  brain.DisableRagdoll(false);

  SceneObject& hand = *sides[1].forearm.bone;
  if (Armed(role)) {
    // The gun stays in the hand; only its model shows and hides.
    auto& gun = s.CreateObject("Gun", &hand.transform());
    gun.transform().SetLocalPosition(vec3(0, -0.17f, 0.05f));
    gun.transform().SetLocalEulerAngles(vec3(90, 0, 0));
    auto& model = s.CreateObject("Gun Model", &gun.transform());
    render::Material metal;
    metal.color = kMetal;
    model.AddComponent<render::MeshRenderer>(Mesh::Box(vec3(0.05f, 0.1f, 0.24f)), metal);
    model.SetActive(false);
    auto& muzzle = s.CreateObject("Muzzle", &gun.transform());
    muzzle.transform().SetLocalPosition(vec3(0, 0, 0.16f));
    // The launcher sits on the muzzle: its rays leave from there, along it.
    auto& launcher = muzzle.AddComponent<kits::WeaponLauncher>();
    launcher.belongsToNpc = true;
    launcher.isPistol = true;
    launcher.magazineSize = 12;
    launcher.reloadTime = 2.f;
    launcher.timeBetweenShots = 0.6f;  // an officer's aimed shots, not a spray
    launcher.spreadDegrees = 3.f;
    launcher.range = 60.f;
    launcher.UseStockEffects();
    brain.weapon = launcher;
    brain.WeaponObj = model;
  } else if (role == CharacterAction::Fighter) {
    auto& stick = s.CreateObject("Stick", &hand.transform());
    stick.transform().SetLocalPosition(vec3(0, -0.2f, 0.2f));
    stick.transform().SetLocalEulerAngles(vec3(90, 0, 0));
    render::Material wood;
    wood.color = vec4(0.45f, 0.3f, 0.15f, 1);
    stick.AddComponent<render::MeshRenderer>(Mesh::Box(vec3(0.05f, 0.05f, 0.6f)), wood);
    stick.SetActive(false);
    brain.WeaponObj = stick;
  }
  if (Police(role)) {
    auto& voice = s.CreateObject("Voice", &head.bone->transform());
    auto& call = voice.AddComponent<AudioSource>();
    call.clip = SharedClip("PoliceCall");
    call.playOnAwake = false;
    // A shout to be heard down the street.
    call.spatial = true;
    call.minDistance = 5.f;
    call.maxDistance = 80.f;
    brain.audioSource = call;
  }
  return person;
}

}  // namespace content
