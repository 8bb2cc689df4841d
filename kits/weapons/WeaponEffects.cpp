/*
 * Builds the stock gun effects and sounds from code alone. The prefab functions return a name and
 * a build function, which EffectPool calls when it has no idle instance to reuse. The clips are
 * synthesized by Burst from noise and an optional sine. ShellMotion then moves each ejected case
 * by itself, without a rigid body.
 */
#include "kits/weapons/WeaponEffects.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace kits {

namespace {

EffectPrefab ParticlePrefab(const char* name, engine::render::ParticlePreset preset) {
  // The build function keeps the name pointer, not a copy, so the name must outlive the prefab;
  // string literals do.
  return {name, [name, preset](engine::Scene& scene) -> engine::SceneObject& {
            auto& o = scene.CreateObject(name);
            o.AddComponent<engine::render::ParticleSystem>(preset);
            return o;
          }};
}

constexpr int kRate = 22050;

// Noise shaped by an exponential decay, optionally low-passed: enough for a
// gun crack or a mechanical click.
engine::AudioClipPtr Burst(const char* name, float seconds, float decay, float smooth, float tone) {
  const int n = static_cast<int>(seconds * kRate);
  std::vector<float> s(static_cast<size_t>(n));
  // A fixed, nonzero start makes every run produce the same samples. Zero would stay zero through
  // the shifts and xors below.
  uint32_t x = 2463534242u;
  float lp = 0;
  for (int i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Dividing by 2^31 maps the 32-bit range onto 0 to 2, and subtracting 1 centres it on zero.
    const float noise = static_cast<float>(x) / 2147483648.f - 1.f;
    // A one-pole low-pass: smooth near 1 lets the noise through almost unchanged, while 0.15
    // follows it slowly and sounds duller.
    lp += (noise - lp) * smooth;
    const float t = static_cast<float>(i) / kRate;
    const float body = tone > 0 ? 0.4f * std::sin(6.2831853f * tone * t) : 0.f;
    // The decay should bring the clip close to silence by its end, or it stops with a click: the
    // shot's 22 over 0.25 s leaves exp(-5.5), about 0.4 percent.
    s[static_cast<size_t>(i)] = 0.8f * (lp + body) * std::exp(-t * decay);
  }
  return engine::AudioClip::FromFloat(name, std::move(s), 1, kRate);
}

}  // namespace

EffectPrefab MuzzleFlashPrefab() { return ParticlePrefab("weapons.MuzzleFlash", engine::render::ParticlePreset::MuzzleFlash); }
EffectPrefab SparksPrefab() { return ParticlePrefab("weapons.Sparks", engine::render::ParticlePreset::Sparks); }
EffectPrefab BloodPrefab() { return ParticlePrefab("weapons.Blood", engine::render::ParticlePreset::Blood); }

EffectPrefab ShellPrefab() {
  return {"weapons.Shell", [](engine::Scene& scene) -> engine::SceneObject& {
            auto& o = scene.CreateObject("weapons.Shell");
            engine::render::Material brass;
            brass.color = {0.85f, 0.65f, 0.2f, 1.f};
            o.AddComponent<engine::render::MeshRenderer>(engine::render::Mesh::Box(engine::vec3(0.012f, 0.012f, 0.03f)), brass);
            o.AddComponent<ShellMotion>();
            return o;
          }};
}

engine::AudioClipPtr ShotClip() {
  // Synthesized on the first call, then shared by every caller.
  static engine::AudioClipPtr clip = Burst("weapons.shot", 0.25f, 22.f, 0.6f, 90.f);
  return clip;
}
engine::AudioClipPtr ReloadingClip() {
  static engine::AudioClipPtr clip = Burst("weapons.reloading", 0.35f, 9.f, 0.15f, 0.f);
  return clip;
}
engine::AudioClipPtr ReloadedClip() {
  static engine::AudioClipPtr clip = Burst("weapons.reloaded", 0.08f, 60.f, 0.9f, 1800.f);
  return clip;
}

void ShellMotion::OnEnable() {
  // Thrown to the gun's right and a little up, each one slightly different.
  velocity = transform().right() * engine::Random::Range(1.2f, 2.0f) + engine::vec3(0, engine::Random::Range(1.0f, 1.8f), 0);
}

void ShellMotion::Update() {
  const float dt = engine::Time::deltaTime();
  // Gravity goes in before the move: a case thrown up at 1.5 m/s peaks after about 0.15 s, then
  // falls.
  velocity.y -= gravity * dt;
  transform().SetPosition(transform().position() + velocity * dt);
}

}  // namespace kits
