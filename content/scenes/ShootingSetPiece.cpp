/*
 * Builds one shooting target under a single root: a man holding up a plank with a row of bottles
 * on it. BuildShootingSetPiece creates the man and plank, then one hidden bottle and one hidden
 * sparkle per place, and registers them with activateOBjects, which also receives the man's
 * animator. Bottle nests its breaking effects inside itself, switched off. The man's mesh and
 * animator controller are made once and shared between set pieces. SetPieceBottleHeight and
 * SetPieceBottleX give callers the same geometry the builder uses, so the two must stay in step.
 */
#include "content/scenes/ShootingSetPiece.h"

#include <memory>
#include <string>

#include "content/scenes/RangeManPose.h"
#include "content/scenes/ScenePieces.h"
#include "content/sound/SharedClips.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/activateOBjects.h"
#include "game/vehicles/ActiveOtherParticle.h"
#include "game/vehicles/BottleEffectController.h"
#include "game/vehicles/DestroyObject.h"

namespace content {
namespace {

using engine::vec3;
using engine::vec4;
using engine::render::Mesh;

// The plank rests on his raised hands well over his head, so the bottles
// on it stand clear of him: a crosshair moving along them never crosses
// the man.
constexpr float kPlankY = 2.35f;
// Glass and neck split this height 70 to 30, or 0.42 and 0.18.
constexpr float kBottleHeight = 0.6f;
constexpr float kBottleRadius = 0.14f;

glm::mat4 At(vec3 p, vec3 angles = vec3(0), vec3 scale = vec3(1)) {
  // The product applies from right to left: scale, then turn, then move, so p is where the part's
  // origin ends up whatever its scale or angles.
  return glm::scale(glm::translate(glm::mat4(1), p) * glm::mat4_cast(engine::Mathf::Euler(angles)), scale);
}

std::shared_ptr<Mesh> ManMesh() {
  // Built on the first call and kept for the life of the program; a later change to this mesh
  // would show on every man.
  static std::shared_ptr<Mesh> mesh = [] {
    auto m = std::make_shared<Mesh>();
    const vec4 skin(0.86f, 0.66f, 0.5f, 1), shirt(0.95f, 0.75f, 0.15f, 1), trousers(0.2f, 0.24f, 0.45f, 1);
    m->Append(*Mesh::Capsule(0.24f, 0.8f, 10), At({0, 1.2f, 0}), shirt);
    m->Append(*Mesh::Sphere(0.16f, 10), At({0, 1.75f, 0}), skin);
    for (float sx : {-0.12f, 0.12f}) m->Append(*Mesh::Capsule(0.09f, 0.85f, 8), At({sx, 0.43f, 0}), trousers);
    // Arms up and a little out, hands under the plank.
    for (float sx : {-1.f, 1.f})
      m->Append(*Mesh::Capsule(0.07f, 0.85f, 8), At({sx * 0.3f, 1.93f, 0}, vec3(0, 0, sx * -12.f)), shirt);
    return m;
  }();
  return mesh;
}

std::shared_ptr<const engine::AnimatorController> ManAnimator() {
  // RangeManPose looks for the state names Die and Clap, so renaming them here would leave him
  // swaying. Neither transition leads back to Balance: once he claps, nothing in this controller
  // returns him to it.
  static std::shared_ptr<const engine::AnimatorController> c = [] {
    auto a = std::make_shared<engine::AnimatorController>();
    a->AddParameter("die", engine::AnimatorParameterType::Bool);
    a->AddParameter("clap", engine::AnimatorParameterType::Bool);
    a->AddState("Balance", 2.f, true);
    a->AddState("Clap", 0.7f, true);
    a->AddState("Die", 1.2f);
    a->AddTransition("", "Die").When("die", engine::AnimatorConditionMode::If);
    a->AddTransition("Balance", "Clap").When("clap", engine::AnimatorConditionMode::If);
    return a;
  }();
  return c;
}

const vec4 kGlass[] = {{0.2f, 0.6f, 0.25f, 1}, {0.5f, 0.3f, 0.12f, 1}, {0.25f, 0.5f, 0.75f, 1}};

// at is the bottle's foot in the parent's space. index counts from 0 and must not be negative;
// names count from 1, and the three glass colours repeat, so Bottle 4 looks like Bottle 1.
engine::SceneObject& Bottle(engine::Scene& s, engine::Transform& parent, vec3 at, int index) {
  auto& bottle = s.CreateObject("Bottle " + std::to_string(index + 1), &parent);
  bottle.transform().SetLocalPosition(at);
  bottle.SetTag("Bottle");
  const vec4 glass = kGlass[index % 3];
  auto& body = Prop(s, "Glass", Mesh::Cylinder(kBottleRadius, kBottleHeight * 0.7f, 10), glass, vec3(0), 0,
                    &bottle.transform());
  // Prop places in world space, so the local position has to be set afterwards or the part would
  // stay at the scene's origin. The glass fills 0 to 0.42 above the foot and the neck 0.42 to 0.6.
  body.transform().SetLocalPosition(vec3(0, kBottleHeight * 0.35f, 0));
  auto& neck = Prop(s, "Neck", Mesh::Cylinder(kBottleRadius * 0.4f, kBottleHeight * 0.3f, 8), glass, vec3(0),
                    0, &bottle.transform());
  neck.transform().SetLocalPosition(vec3(0, kBottleHeight * 0.85f, 0));
  // A fair target: the collider is a little larger than the glass.
  auto& hitBox = bottle.AddComponent<engine::BoxCollider>();
  // 0.36 wide against glass 0.28 across, and reaching 0.04 beyond the bottle at top and bottom.
  hitBox.size = vec3(0.36f, kBottleHeight + 0.08f, 0.36f);
  hitBox.center = vec3(0, kBottleHeight * 0.5f, 0);

  // The shatter: shards and a puff, with the sound of breaking glass; it
  // wakes, and so plays, when the blast switches it on.
  auto& shatter = s.CreateObject("Shatter", &bottle.transform());
  shatter.transform().SetLocalPosition(vec3(0, kBottleHeight * 0.5f, 0));
  auto& shards = shatter.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::Sparks);
  // With a rate of 0, the shards come from the burst alone, together and not as a stream.
  shards.settings.burst = 40;
  shards.settings.rate = 0;
  shards.settings.duration = 0.1f;
  shards.settings.spread = 2;
  shards.settings.speedMin = 2, shards.settings.speedMax = 5;
  shards.settings.gravity = vec3(0, -9.8f, 0);
  shards.settings.sizeStart = 0.09f, shards.settings.sizeEnd = 0.04f;
  // The added vector has no alpha, so shards start opaque and lighter than the glass, then fade
  // out in its own colour: green (0.2, 0.6, 0.25) starts as (0.5, 0.9, 0.55).
  shards.settings.colorStart = glass + vec4(0.3f, 0.3f, 0.3f, 0),
  shards.settings.colorEnd = vec4(vec3(glass), 0);
  shards.settings.additive = false;
  auto& crack = shatter.AddComponent<engine::AudioSource>();
  crack.clip = SharedClip("GlassBreak");
  crack.spatial = true;
  crack.minDistance = 4.f;
  crack.maxDistance = 60.f;
  // A moment after the shards, a puff of glass dust where the bottle stood.
  auto& dust = s.CreateObject("Glass Dust", &shatter.transform());
  auto& puff = dust.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::Smoke);
  puff.settings.burst = 12;
  puff.settings.duration = 0.1f;
  puff.settings.sizeStart = 0.25f, puff.settings.sizeEnd = 0.6f;
  puff.settings.colorStart = vec4(0.9f, 0.95f, 0.95f, 0.6f),
  puff.settings.colorEnd = vec4(0.9f, 0.95f, 0.95f, 0);
  dust.SetActive(false);
  shatter.AddComponent<ActiveOtherParticle>().Obj = dust;
  shatter.SetActive(false);
  bottle.AddComponent<BottleEffectController>().paticleEffect = shatter;
  return bottle;
}

}  // namespace

float SetPieceBottleHeight() { return kPlankY + 0.05f + kBottleHeight * 0.5f; }

// Centres the row on the man: five bottles 0.5 apart stand at -1, -0.5, 0, 0.5 and 1. An even
// count leaves the centre empty.
float SetPieceBottleX(const SetPieceLayout& layout, int index) {
  return (float(index) - float(layout.bottles - 1) * 0.5f) * layout.spacing;
}

// The root's origin is the ground under the man. missionFail may be null, in which case the
// piece's Missionfail is left untouched.
engine::SceneObject& BuildShootingSetPiece(engine::Scene& s, engine::Transform& parent,
                                           const SetPieceLayout& layout, engine::SceneObject* missionFail) {
  auto& root = s.CreateObject("Set Piece", &parent);

  // The man, facing the stand.
  auto& man = s.CreateObject("Man", &root.transform());
  man.SetTag("man");
  // The turn belongs on the man and not on the body, whose local angles RangeManPose overwrites in
  // each late update.
  man.transform().SetLocalEulerAngles(vec3(0, 180, 0));
  auto& bodyObj = Prop(s, "Body", ManMesh(), vec4(1), vec3(0), 0, &man.transform());
  bodyObj.transform().SetLocalPosition(vec3(0));
  auto& hit = man.AddComponent<engine::CapsuleCollider>();
  // The capsule runs from the ground to 1.95, over his head but short of the plank. The bottles'
  // hit boxes begin at about 2.36, so the two never overlap.
  hit.radius = 0.32f;
  hit.height = 1.95f;
  hit.center = vec3(0, 0.975f, 0);
  auto& animator = man.AddComponent<engine::Animator>();
  animator.controller = ManAnimator();
  man.AddComponent<RangeManPose>().body = bodyObj;

  // The plank over his head, and the bottles on it, hidden until the set
  // piece raises them.
  const float plankWidth = float(layout.bottles) * layout.spacing + 0.4f;
  auto& plank = Prop(s, "Plank", Mesh::Box(vec3(plankWidth, 0.1f, 0.3f)), vec4(0.55f, 0.38f, 0.22f, 1),
                     vec3(0), 0, &root.transform());
  plank.transform().SetLocalPosition(vec3(0, kPlankY, 0));
  auto& piece = root.AddComponent<activateOBjects>();
  piece.man = animator;
  if (missionFail) piece.Missionfail = *missionFail;
  for (int i = 0; i < layout.bottles; ++i) {
    // The 0.05 lifts the foot from the plank's middle to its upper face, at 2.4.
    const vec3 at(SetPieceBottleX(layout, i), kPlankY + 0.05f, 0);
    auto& bottle = Bottle(s, root.transform(), at, i);
    bottle.SetActive(false);
    // Each pass adds one bottle here and one sparkle to effect below, so equal indexes in the two
    // lists share a place on the plank.
    piece.WatermelonObjects.push_back(bottle);
    // A sparkle where each bottle is about to appear.
    auto& sparkle = s.CreateObject("Appear Sparkle", &root.transform());
    sparkle.transform().SetLocalPosition(at + vec3(0, 0.25f, 0));
    auto& fx =
        sparkle.AddComponent<engine::render::ParticleSystem>(engine::render::ParticlePreset::CoinBurst);
    fx.settings.duration = 0.6f;
    fx.settings.loop = false;
    // Spent once the bottle is up.
    sparkle.AddComponent<DestroyObject>().time = 2.f;
    sparkle.SetActive(false);
    piece.effect.push_back(sparkle);
  }
  return root;
}

}  // namespace content
