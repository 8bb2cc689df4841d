#include "content/prefabs/HeroRope.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/rope/MagicStrike.h"
#include "game/rope/RopeThrowController.h"
#include "game/ui/GameUI.h"

namespace content {
namespace {

using namespace engine;
using render::Mesh;
using render::ParticlePreset;

SceneObject& Point(SceneObject& parent, const char* name, vec3 local) {
  auto& o = parent.scene().CreateObject(name, &parent.transform());
  o.transform().SetLocalPosition(local);
  return o;
}

SceneObject& Glow(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, vec4 colour, Transform* parent) {
  auto& o = s.CreateObject(name, parent);
  render::Material m;
  m.color = colour;
  m.emission = 0.9f;
  o.AddComponent<render::MeshRenderer>(std::move(mesh), m);
  return o;
}

// A whip's crack: a falling sweep under a burst of hiss, over in a third
// of a second.
AudioClipPtr ThrowSound() {
  static const AudioClipPtr clip = [] {
    constexpr int rate = 22050;
    const int n = rate * 35 / 100;
    std::vector<float> s(static_cast<size_t>(n));
    uint32_t noise = 12345;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
      const double t = double(i) / rate;
      const double f = 900.0 * std::exp(-t * 6.0) + 180.0;
      phase += 2 * M_PI * f / rate;
      noise = noise * 1664525u + 1013904223u;
      const double hiss = (double(noise >> 8) / double(1u << 24)) * 2 - 1;
      const double envelope = std::min(1.0, t * 80) * std::exp(-t * 9.0);
      s[size_t(i)] = float(envelope * (0.45 * std::sin(phase) + 0.35 * hiss));
    }
    return AudioClip::FromFloat("RopeThrow", std::move(s), 1, rate);
  }();
  return clip;
}

// A braided rope: two dark and two light bands across, repeated along it.
std::shared_ptr<render::Texture> RopeTexture() {
  static const auto tex =
      render::Texture::Stripes(16, vec4(0.72f, 0.6f, 0.38f, 1), vec4(0.45f, 0.34f, 0.2f, 1));
  return tex;
}

// The four effects, each a glowing shape over a particle preset, striking
// where it reaches.
Prefab MagicEffect(const char* name, int kind) {
  return Prefab(name, [name, kind](Scene& s) -> SceneObject& {
    auto& root = s.CreateObject(name);
    auto& strike = root.AddComponent<MagicStrike>();
    switch (kind) {
      case 0: {  // the ball: thrown, heavy push
        Glow(s, "Ball", Mesh::Sphere(0.3f), vec4(1, 0.55f, 0.15f, 1), &root.transform());
        root.AddComponent<render::ParticleSystem>(ParticlePreset::Fire);
        strike.speed = 16, strike.radius = 1.2f, strike.power = 18, strike.damage = 60,
        strike.activeFor = 2.5f;
        break;
      }
      case 1: {  // the laser: fast and narrow
        auto& beam =
            Glow(s, "Beam", Mesh::Box(vec3(0.08f, 0.08f, 2.5f)), vec4(0.4f, 0.9f, 1, 1), &root.transform());
        beam.transform().SetLocalPosition(vec3(0, 0, 1.25f));
        root.AddComponent<render::ParticleSystem>(ParticlePreset::Sparks);
        strike.speed = 30, strike.radius = 0.8f, strike.power = 10, strike.damage = 40,
        strike.activeFor = 1.5f;
        break;
      }
      case 2: {  // the first area effect: a shock ring on the ground
        Glow(s, "Ring", Mesh::Cylinder(3.f, 0.1f), vec4(0.6f, 0.3f, 1, 0.8f), &root.transform());
        root.AddComponent<render::ParticleSystem>(ParticlePreset::Explosion);
        strike.radius = 3.5f, strike.power = 14, strike.damage = 35, strike.activeFor = 0.4f;
        break;
      }
      default: {  // the second area effect: a rising storm
        Glow(s, "Orb", Mesh::Sphere(1.2f), vec4(0.3f, 0.5f, 1, 0.7f), &root.transform());
        root.AddComponent<render::ParticleSystem>(ParticlePreset::Smoke);
        strike.radius = 4.5f, strike.power = 12, strike.damage = 25, strike.activeFor = 0.6f;
        break;
      }
    }
    return root;
  });
}

}  // namespace

RopeThrowController& AttachHeroRope(SceneObject& hero, SceneObject& rightHand) {
  auto& rope = hero.AddComponent<RopeThrowController>();
  rope.throwPoint = rightHand;
  // The feelers sit at the soles: the top ray finds no wall only once the
  // feet are above the roof's edge, so climbing over sets him down on the
  // roof rather than against its rim. The side feelers are no higher, or
  // they would climb him over while his feet still hang below the edge.
  rope.wallDistaneChecker = Point(hero, "Wall Checker", vec3(0, -0.05f, 0.1f));
  rope.leftRaycaster = Point(hero, "Left Raycaster", vec3(-0.35f, -0.05f, 0.1f));
  rope.rightRaycaster = Point(hero, "Right Raycaster", vec3(0.35f, -0.05f, 0.1f));
  rope.layer = kRopeLayers;
  rope.deltaTimeMultiplier = kRopeFlightSpeed;
  rope.RopeThrowSnd = ThrowSound();

  auto& line = Point(hero, "Rope Line", vec3(0));
  auto& lr = line.AddComponent<render::LineRenderer>();
  lr.width = 0.05f;
  lr.texture = RopeTexture();
  lr.textureScale = 2.f;
  lr.start = lr.end = vec3(0);
  rope.lineRender = lr;

  auto& trail = Point(hero, "Rope Trail", vec3(0, 1.0f, -0.3f));
  trail.AddComponent<render::ParticleSystem>(ParticlePreset::Sparks);
  rope.Trails = trail;

  rope.hitgameObjprefab = Prefab("Rope Hit Marker", [](Scene& sc) -> SceneObject& {
    return Glow(sc, "Rope Hit Marker", Mesh::Sphere(0.12f), vec4(1, 0.2f, 0.15f, 1), nullptr);
  });

  rope.magicParticleEffects = {MagicEffect("Magic Ball", 0), MagicEffect("Magic Laser", 1),
                               MagicEffect("Magic Area 1", 2), MagicEffect("Magic Area 2", 3)};
  // The throws leave from chest height in front of the hands and fly where
  // he faces; the area effects bloom on the ground a few steps ahead, so
  // the blast is around the people in front of him, not around him.
  rope.particlesSpawnPoints = {Point(hero, "Ball Point", vec3(0.25f, 1.3f, 0.6f)),
                               Point(hero, "Laser Point", vec3(-0.25f, 1.3f, 0.6f)),
                               Point(hero, "Area Point 1", vec3(0, 0.1f, 3.5f)),
                               Point(hero, "Area Point 2", vec3(0, 1.2f, 4.5f))};
  rope.lookAtPoint = Point(hero, "Magic Look At", vec3(0, 1.3f, 10));

  // The HUD's rope buttons, in scenes that carry a HUD (the gameplay rig
  // lays it out before any hero is placed).
  if (auto* hud = hero.scene().FindObjectOfType<GameUI>(true)) {
    rope.RayCasterBtn = hud->ropeUI.RayCasterBtn;
    rope.jumpToGroundBtn = hud->ropeUI.jumpToGroundBtn;
    rope.moveUpBtn = hud->ropeUI.moveUpBtn;
  }
  return rope;
}

}  // namespace content
