#pragma once
// Short-lived camera-facing billboards: smoke, fire, blood, sparks,
// explosions, muzzle flashes, coin bursts. Particles live in world space and
// advance with game time (a paused game freezes its smoke). Counts are
// scaled by the quality level.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace engine::render {

enum class ParticlePreset { Smoke, Fire, Blood, Sparks, Explosion, MuzzleFlash, CoinBurst };

struct ParticleSettings {
  int burst = 0;             // particles emitted at once on Play
  float rate = 0;            // particles per second while playing
  float duration = 1;        // seconds of emission
  bool loop = false;
  float lifetimeMin = 0.5f, lifetimeMax = 1;
  float speedMin = 1, speedMax = 2;
  float spread = 1;          // 0: straight along the object's up, 1: every direction of the half sphere, 2: full sphere
  float sizeStart = 0.3f, sizeEnd = 0.1f;
  vec4 colorStart{1, 1, 1, 1}, colorEnd{1, 1, 1, 0};
  vec3 gravity{0, 0, 0};
  float drag = 0;            // fraction of speed lost per second
  bool additive = false;     // glows (fire, sparks) add light instead of covering
  int maxParticles = 500;
};

struct Particle {
  vec3 position, velocity;
  float age, lifetime, size0, size1;
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticlePreset preset) : settings(Preset(preset)) {}
  void OnEnable() override;
  void OnDisable() override;

  static ParticleSettings Preset(ParticlePreset preset);

  ParticleSettings settings;
  bool playOnAwake = true;

  void Play();
  void Stop();  // stops emitting; live particles fade out
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // True while emitting or while any particle still lives.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Called by the render world once per frame with the game delta time.
  void Advance(float dt);

 private:
  float Rand();  // [0, 1), a private stream so effects never shift the game's random sequence
  bool playing_ = false, started_ = false;
  float elapsed_ = 0, emitDebt_ = 0;
  uint32_t seed_ = 0x9e3779b9u;
  std::vector<Particle> particles_;
};

}  // namespace engine::render
