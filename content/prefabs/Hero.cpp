#include "content/prefabs/Hero.h"

#include "engine/nav/NavObstacle.h"
#include "game/vehicles/DriveVehicle.h"

#include <map>
#include <string>

#include "content/prefabs/HeroAnimator.h"
#include "content/prefabs/HeroHealth.h"
#include "content/prefabs/HeroPose.h"
#include "content/prefabs/HeroRope.h"
#include "engine/render/Material.h"
#include "game/player/HealthController.h"
#include "game/economy/CharaterUpgradeController.h"
#include "engine/render/MeshRenderer.h"
#include "content/sound/SharedClips.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/FightController.h"
#include "game/player/PlayerGunInput.h"
#include "game/player/ThirdPersonUserControl.h"
#include "kits/character/CharacterRecipe.h"
#include "kits/character/ThirdPersonCharacter.h"
#include "kits/headlook/HeadLook.h"
#include "kits/touch/TouchController.h"
#include "kits/weapons/EffectPool.h"
#include "kits/weapons/GunHandle.h"
#include "kits/weapons/WeaponController.h"
#include "kits/weapons/WeaponEffects.h"
#include "kits/weapons/WeaponLauncher.h"

namespace content {
namespace {

using namespace engine;
using render::Mesh;

// A drawn piece placed in its parent's frame (the limbs hang off pivots
// that turn, so every offset is local).
SceneObject& Part(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, vec4 color, vec3 local, Transform* parent) {
  auto& o = s.CreateObject(name, parent);
  o.transform().SetLocalPosition(local);
  render::Material m;
  m.color = color;
  o.AddComponent<render::MeshRenderer>(std::move(mesh), m);
  return o;
}

SceneObject& Pivot(Scene& s, const char* name, vec3 local, Transform& parent) {
  auto& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(local);
  return o;
}

// A fist or a foot: a small trigger that hurts whoever it touches during
// the hit window.
void FightingOrgan(SceneObject& o, float radius) {
  o.SetTag("fightingOrgan");
  o.SetLayer(kHeroLayer);
  auto& c = o.AddComponent<SphereCollider>();
  c.radius = radius;
  c.SetTrigger(true);
}

const vec4 kSkin{0.86f, 0.68f, 0.55f, 1};
const vec4 kTrousers{0.18f, 0.2f, 0.3f, 1};
const vec4 kGunMetal{0.12f, 0.12f, 0.13f, 1};
// The outfit's other variants, after each look's own colours.
const vec4 kSkinMedium{0.7f, 0.5f, 0.36f, 1};
const vec4 kSkinDark{0.42f, 0.29f, 0.2f, 1};
const vec4 kShirtWhite{0.9f, 0.9f, 0.88f, 1};
const vec4 kShirtDenim{0.25f, 0.38f, 0.58f, 1};
const vec4 kTrousersKhaki{0.55f, 0.48f, 0.32f, 1};
const vec4 kTrousersBlack{0.08f, 0.08f, 0.1f, 1};

vec4 Tinted(vec4 c, vec4 t) { return vec4(vec3(c) * vec3(t), c.a); }

}  // namespace

const std::vector<HeroGun>& HeroGuns() {
  // Pistols are quick to reload, rifles carry more; the shotgun's pellets
  // spread so it rewards getting close.
  static const std::vector<HeroGun> guns = {
      {"Pistol", true, 12, 1.2f, 0.25f, 1, 1.5f, 0.18f},
      {"Revolver", true, 6, 1.8f, 0.4f, 1, 0.8f, 0.22f},
      {"SMG", false, 30, 1.5f, 0.08f, 1, 3.f, 0.35f},
      {"Assault Rifle", false, 30, 2.f, 0.12f, 1, 1.5f, 0.6f},
      {"Shotgun", false, 8, 2.2f, 0.7f, 6, 6.f, 0.7f},
  };
  return guns;
}

SceneObject& BuildHero(Scene& s, const HeroLook& look) {
  kits::CharacterRecipe r;
  r.name = look.name;
  r.tag = "Player";
  r.layer = kHeroLayer;
  r.withModel = false;
  r.controller = HeroAnimatorController();
  r.footsteps = {{SharedClip("Footstep")}, {SharedClip("FootstepWater")}};
  // The camera trails him by several metres: his own steps, blows and rope
  // are heard in full from there.
  r.soundMinDistance = 8.f;
  kits::ThirdPersonCharacter& motor = kits::BuildCharacter(s, r);
  SceneObject& hero = motor.object();
  Transform& root = hero.transform();

  // --- the model: limbs on pivots at their joints -------------------------
  // Skin, shirt and trousers come in variants, each its own object; the
  // outfit controller shows the ones the profile says are worn. A variant
  // that spans limbs which move apart keeps its other pieces on those limbs.
  const vec4 skin = Tinted(kSkin, look.tint), legs = Tinted(kTrousers, look.tint);
  const vec4 skins[kOutfitVariants] = {skin, Tinted(kSkinMedium, look.tint), Tinted(kSkinDark, look.tint)};
  const vec4 shirts[kOutfitVariants] = {look.shirt, kShirtWhite, kShirtDenim};
  const vec4 trousers[kOutfitVariants] = {legs, kTrousersKhaki, kTrousersBlack};
  auto& outfit = hero.AddComponent<CharaterUpgradeController>();
  auto variant = [&](CharaterUpgradeController::ObjectList& list, int i, SceneObject& main,
                     std::initializer_list<SceneObject*> pieces) {
    auto& v = main.AddComponent<OutfitVariant>();
    for (SceneObject* p : pieces) {
      v.pieces.emplace_back(*p);
      // Worn as built: variant 0 (previews are drawn before any frame runs).
      p->SetActive(i == 0);
    }
    main.SetActive(i == 0);
    list.emplace_back(main);
  };

  auto& model = Pivot(s, "Model", vec3(0), root);
  auto& pelvis = Pivot(s, "Pelvis", vec3(0, 0.95f, 0), model.transform());
  auto& torso = Pivot(s, "Torso", vec3(0), pelvis.transform());
  auto& head = Pivot(s, "Head", vec3(0, 0.62f, 0), torso.transform());
  // The head look turns its own pivot inside the head, so a glance adds to
  // whatever the pose does with the head (a reload looks down at the gun).
  auto& gaze = Pivot(s, "Gaze", vec3(0), head.transform());
  auto& armL = Pivot(s, "Left Arm", vec3(-0.28f, 0.56f, 0), torso.transform());
  auto& armR = Pivot(s, "Right Arm", vec3(0.28f, 0.56f, 0), torso.transform());
  auto hand = [&](SceneObject& a, const char* name) -> SceneObject& {
    auto& h = Pivot(s, name, vec3(0, -0.64f, 0), a.transform());
    FightingOrgan(h, 0.1f);
    return h;
  };
  auto& handL = hand(armL, "Left Hand");
  auto& handR = hand(armR, "Right Hand");
  auto& legL = Pivot(s, "Left Leg", vec3(-0.11f, 0, 0), pelvis.transform());
  auto& legR = Pivot(s, "Right Leg", vec3(0.11f, 0, 0), pelvis.transform());
  for (SceneObject* l : {&legL, &legR}) {
    auto& foot =
        Part(s, "Foot", Mesh::Box(vec3(0.13f, 0.07f, 0.24f)), kGunMetal, vec3(0, -0.91f, 0.05f), &l->transform());
    FightingOrgan(foot, 0.12f);
  }
  const auto chestMesh = Mesh::Box(vec3(0.42f, 0.6f, 0.24f)), sleeveMesh = Mesh::Box(vec3(0.11f, 0.6f, 0.11f));
  const auto faceMesh = Mesh::Sphere(0.13f), handMesh = Mesh::Sphere(0.065f);
  const auto trouserMesh = Mesh::Box(vec3(0.15f, 0.88f, 0.15f));
  for (int i = 0; i < kOutfitVariants; ++i) {
    const std::string n = " " + std::to_string(i);
    variant(outfit.skins, i, Part(s, ("Face" + n).c_str(), faceMesh, skins[i], vec3(0, 0.12f, 0), &gaze.transform()),
            {&Part(s, ("Skin" + n).c_str(), handMesh, skins[i], vec3(0), &handL.transform()),
             &Part(s, ("Skin" + n).c_str(), handMesh, skins[i], vec3(0), &handR.transform())});
    variant(outfit.shirts, i,
            Part(s, ("Chest" + n).c_str(), chestMesh, shirts[i], vec3(0, 0.3f, 0), &torso.transform()),
            {&Part(s, ("Sleeve" + n).c_str(), sleeveMesh, shirts[i], vec3(0, -0.3f, 0), &armL.transform()),
             &Part(s, ("Sleeve" + n).c_str(), sleeveMesh, shirts[i], vec3(0, -0.3f, 0), &armR.transform())});
    variant(outfit.pents, i,
            Part(s, ("Trouser" + n).c_str(), trouserMesh, trousers[i], vec3(0, -0.44f, 0), &legL.transform()),
            {&Part(s, ("Trouser" + n).c_str(), trouserMesh, trousers[i], vec3(0, -0.44f, 0), &legR.transform())});
  }

  auto& pose = hero.AddComponent<HeroPose>();
  pose.animator = hero.GetComponent<Animator>();
  pose.pelvis = pelvis;
  pose.torso = torso;
  pose.head = head;
  pose.armL = armL;
  pose.armR = armR;
  pose.legL = legL;
  pose.legR = legR;

  // He glances at what the scene points out to him as he passes; death,
  // swimming and driving switch the glance off.
  hero.AddComponent<kits::HeadLook>().head = gaze;

  // --- the player control and its guns ------------------------------------
  auto& control = hero.AddComponent<ThirdPersonUserControl>();
  control.normalSpeed = 1.f;
  control.fastSpeed = 2.2f;  // 3 m/s walk to a 6.6 m/s run
  // The gun input runs before the handle in each frame, the handle before
  // the controller takes up a switch.
  hero.AddComponent<PlayerGunInput>();
  hero.AddComponent<kits::GunHandle>();
  auto& weapons = hero.AddComponent<kits::WeaponController>();
  weapons.onGunOwned = [&s] {
    if (auto* touch = s.FindObjectOfType<kits::TouchController>()) touch->SetZoneOn(2, true);
  };
  for (const HeroGun& g : HeroGuns()) {
    // Held in the right fist, the barrel along the arm (the fist's -y), so
    // the aiming pose points it where the hero looks.
    auto& gun = s.CreateObject(std::string("Gun ") + g.name, &handR.transform());
    gun.transform().SetLocalEulerAngles(vec3(90, 0, 0));
    gun.transform().SetLocalPosition(vec3(0, -0.03f, 0));
    Part(s, "Barrel", Mesh::Box(vec3(0.05f, 0.07f, g.length)), kGunMetal, vec3(0, 0.03f, g.length * 0.5f),
         &gun.transform());
    Part(s, "Grip", Mesh::Box(vec3(0.04f, 0.12f, 0.05f)), kGunMetal, vec3(0, -0.03f, 0.02f), &gun.transform());
    if (!g.isPistol)
      Part(s, "Stock", Mesh::Cylinder(0.03f, g.length * 0.4f), vec4(0.35f, 0.22f, 0.12f, 1),
           vec3(0, 0.03f, -0.1f), &gun.transform());
    auto& muzzle = Pivot(s, "Muzzle", vec3(0, 0.03f, g.length + 0.02f), gun.transform());
    auto& launcher = muzzle.AddComponent<kits::WeaponLauncher>();
    launcher.magazineSize = g.magazineSize;
    launcher.reloadTime = g.reloadTime;
    launcher.timeBetweenShots = g.timeBetweenShots;
    launcher.isPistol = g.isPistol;
    launcher.bulletsPerShot = g.bulletsPerShot;
    launcher.spreadDegrees = g.spreadDegrees;
    launcher.layerMask = ~(1u << kHeroLayer);
    launcher.UseStockEffects();
    auto& flash = Part(s, "Muzzle Flash", Mesh::Sphere(0.07f), vec4(1, 0.85f, 0.3f, 1), vec3(0),
                       &muzzle.transform());
    flash.AddComponent<render::ParticleSystem>(render::ParticlePreset::MuzzleFlash);
    flash.SetActive(false);
    gun.SetActive(false);
    weapons.launchers.push_back(launcher);
    control.GunsObjects.push_back(gun);
    control.firMuzzules.push_back({flash, 0.1f});
  }

  // Dumbbells in both fists, the barbell across them; shown by the gym.
  auto& bellL = Part(s, "Dumbbell Left", Mesh::Cylinder(0.05f, 0.3f), kGunMetal, vec3(0), &handL.transform());
  auto& bellR = Part(s, "Dumbbell Right", Mesh::Cylinder(0.05f, 0.3f), kGunMetal, vec3(0), &handR.transform());
  auto& barbell = Part(s, "Barbell", Mesh::Box(vec3(1.4f, 0.04f, 0.04f)), kGunMetal, vec3(-0.28f, 0, 0),
                       &handR.transform());
  for (SceneObject* g : {&bellL, &bellR, &barbell}) {
    g->SetActive(false);
    control.gymEquipment.push_back(*g);
  }

  auto& swim = s.CreateObject("Swimming Sound", &root);
  auto& swimSource = swim.AddComponent<AudioSource>();
  swimSource.clip = SharedClip("FootstepWater");
  swimSource.loop = true;
  swimSource.spatial = true;
  swimSource.minDistance = 8.f;
  swimSource.maxDistance = 50.f;
  swim.SetActive(false);
  control.swimingSoundSource = swim;

  // --- fighting -----------------------------------------------------------
  auto& kick = Pivot(s, "Kick Sphere", vec3(0, 0.7f, 0.55f), root);
  // Cars feel the kick by this tag; the feet hurt people.
  kick.SetTag("Kick");
  kick.SetLayer(kHeroLayer);
  auto& kickSphere = kick.AddComponent<SphereCollider>();
  kickSphere.radius = 0.45f;
  kickSphere.SetTrigger(true);
  kickSphere.SetEnabled(false);
  auto& fight = hero.AddComponent<FightController>();
  fight.KickCollider = kickSphere;
  fight.punchSound = {SharedClip("S_playerHitSound")};
  fight.kickSound = {SharedClip("S_playerHitSound"), SharedClip("Footstep")};

  // The volume water, health bags and money are felt by; a little larger
  // than the body so a pool's surface reaches it before the feet sink.
  auto& volume = Pivot(s, "Trigger Volume", vec3(0), root);
  volume.SetLayer(kHeroLayer);
  auto& vc = volume.AddComponent<CapsuleCollider>();
  vc.SetTrigger(true);
  vc.radius = 0.4f;
  vc.height = 1.9f;
  vc.center = vec3(0, 0.95f, 0);

  // Blood shows where the hero is hit (the health component spawns it
  // through the scene's effect pool at "Blood Point").
  Pivot(s, "Blood Point", vec3(0, 1.3f, 0.1f), root);
  if (!s.FindObjectOfType<kits::EffectPool>(true)) s.CreateObject("Effect Pool").AddComponent<kits::EffectPool>();

  // Health and death, then swimming: both listen on the hero's own trigger
  // volume, and death switches the player control off.
  content::AttachHeroHealth(hero).controler = &control;
  // Cars and bikes: taken over from their handle triggers. People walk
  // round him as round a standing person.
  auto& obstacle = hero.AddComponent<engine::NavObstacle>();
  obstacle.size = vec3(0.7f, 1.9f, 0.7f);
  obstacle.center = vec3(0, 0.95f, 0);
  hero.AddComponent<DriveVehicle>();
  content::AttachHeroSwimming(hero);
  // The rope and the magic: after the player control, which they switch off
  // while he flies or hangs on a wall.
  AttachHeroRope(hero, handR);
  return hero;
}

}  // namespace content
