/*
 * Simulates short-lived particles on the CPU; the renderer reads the resulting list. Play starts
 * an emission period, Emit adds particles at the object's current place, and Advance ages, moves
 * and removes them before emitting more. Rand feeds Emit from a seed private to the component.
 * Being enabled puts the system in the scene's list, and a disabled one is no longer stepped, so
 * its particles stay as they were.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Quality.h"
#include "engine/render/RenderWorld.h"

namespace engine::render {

// Cases set only what differs from the struct's defaults. Smoke and fire use a rate and loop; the
// others are one burst with a short duration.
ParticleSettings ParticleSystem::Preset(ParticlePreset p) {
  ParticleSettings s;
  switch (p) {
    // At a particleScale of 1, 12 per second living 2.75 s on average settles near 33 live
    // particles.
    case ParticlePreset::Smoke:
      s.rate = 12, s.loop = true, s.lifetimeMin = 2, s.lifetimeMax = 3.5f, s.speedMin = 0.6f, s.speedMax = 1.2f;
      s.spread = 0.25f, s.sizeStart = 0.5f, s.sizeEnd = 2.2f, s.colorStart = {0.45f, 0.45f, 0.47f, 0.6f};
      s.colorEnd = {0.6f, 0.6f, 0.62f, 0}, s.drag = 0.3f;
      break;
    case ParticlePreset::Fire:
      s.rate = 40, s.loop = true, s.lifetimeMin = 0.4f, s.lifetimeMax = 0.9f, s.speedMin = 1, s.speedMax = 2.2f;
      s.spread = 0.2f, s.sizeStart = 0.7f, s.sizeEnd = 0.15f, s.colorStart = {1, 0.75f, 0.2f, 0.9f};
      s.colorEnd = {0.9f, 0.15f, 0.05f, 0}, s.additive = true;
      break;
    case ParticlePreset::Blood:
      s.burst = 25, s.duration = 0.1f, s.lifetimeMin = 0.4f, s.lifetimeMax = 0.8f, s.speedMin = 1.5f, s.speedMax = 3.5f;
      s.spread = 1, s.sizeStart = 0.12f, s.sizeEnd = 0.06f, s.colorStart = {0.6f, 0.02f, 0.02f, 1};
      s.colorEnd = {0.35f, 0, 0, 0.6f}, s.gravity = {0, -9.8f, 0};
      break;
    case ParticlePreset::Sparks:
      s.burst = 30, s.duration = 0.1f, s.lifetimeMin = 0.2f, s.lifetimeMax = 0.6f, s.speedMin = 3, s.speedMax = 7;
      s.spread = 1, s.sizeStart = 0.08f, s.sizeEnd = 0.02f, s.colorStart = {1, 0.9f, 0.5f, 1};
      s.colorEnd = {1, 0.4f, 0.1f, 0}, s.gravity = {0, -9.8f, 0}, s.additive = true;
      break;
    case ParticlePreset::Explosion:
      s.burst = 80, s.duration = 0.1f, s.lifetimeMin = 0.5f, s.lifetimeMax = 1.4f, s.speedMin = 2, s.speedMax = 8;
      s.spread = 2, s.sizeStart = 1.2f, s.sizeEnd = 2.5f, s.colorStart = {1, 0.7f, 0.25f, 1};
      s.colorEnd = {0.25f, 0.22f, 0.2f, 0}, s.drag = 2.5f, s.additive = false;
      break;
    case ParticlePreset::MuzzleFlash:
      s.burst = 6, s.duration = 0.05f, s.lifetimeMin = 0.04f, s.lifetimeMax = 0.08f, s.speedMin = 0.5f, s.speedMax = 2;
      s.spread = 0.15f, s.sizeStart = 0.35f, s.sizeEnd = 0.1f, s.colorStart = {1, 0.9f, 0.55f, 1};
      s.colorEnd = {1, 0.6f, 0.2f, 0}, s.additive = true;
      break;
    case ParticlePreset::CoinBurst:
      s.burst = 20, s.duration = 0.1f, s.lifetimeMin = 0.7f, s.lifetimeMax = 1.2f, s.speedMin = 3, s.speedMax = 5;
      s.spread = 0.5f, s.sizeStart = 0.22f, s.sizeEnd = 0.18f, s.colorStart = {1, 0.84f, 0.1f, 1};
      s.colorEnd = {1, 0.75f, 0.05f, 0}, s.gravity = {0, -9.8f, 0};
      break;
  }
  return s;
}

void ParticleSystem::OnEnable() {
  RenderWorld::Add(scene().System<RenderWorld>().particles, this);
  // started_ limits the automatic start to the first enable; later ones resume the state left
  // behind.
  if (playOnAwake && !started_) Play();
  started_ = true;
}
void ParticleSystem::OnDisable() { RenderWorld::Remove(scene().System<RenderWorld>().particles, this); }

float ParticleSystem::Rand() {
  // The unsigned product wraps at 32 bits by design. The top 24 bits fit a float exactly, so the
  // result stays below 1.
  seed_ = seed_ * 1664525u + 1013904223u;
  return float(seed_ >> 8) / float(1u << 24);
}

// Restarts the timers but keeps live particles, so calling it again layers a new burst over the
// old one.
void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  Emit(settings.burst);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  // Rounding up keeps a small burst from vanishing: 6 at a scale of 0.1 gives 1, while 0 stays 0.
  count = int(std::ceil(float(count) * Quality::current().particleScale));
  const Transform& t = transform();
  vec3 origin = t.position(), up = t.up(), right = t.right(), fwd = t.forward();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < count && int(particles_.size()) < settings.maxParticles; ++i) {
    // A direction around the object's up axis; spread widens the cone.
    float yaw = Rand() * 6.2831853f;
    // An even spread of the cosine gives an even density over the cone. Smoke's spread of 0.25
    // keeps it above 0.75, about 41 degrees from up; 2 reaches -1, straight down.
    float cosTilt = 1.0f - std::min(settings.spread, 2.0f) * Rand();
    float sinTilt = std::sqrt(std::max(0.f, 1 - cosTilt * cosTilt));
    vec3 dir = up * cosTilt + (right * std::cos(yaw) + fwd * std::sin(yaw)) * sinTilt;
    float speed = settings.speedMin + (settings.speedMax - settings.speedMin) * Rand();
    float life = settings.lifetimeMin + (settings.lifetimeMax - settings.lifetimeMin) * Rand();
    float sizeJitter = 0.8f + 0.4f * Rand();
    particles_.push_back({origin, dir * speed, 0, life, settings.sizeStart * sizeJitter, settings.sizeEnd * sizeJitter});
  }
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += settings.gravity * dt;
    // Clamped so a long step stops the particle rather than reversing it: drag 2.5 with dt 0.5
    // gives -0.25, taken as 0.
    p.velocity *= std::max(0.f, 1 - settings.drag * dt);
    p.position += p.velocity * dt;
  }
  // Survivors have an age below their lifetime, which keeps the renderer's age / lifetime under 1.
  // Emission comes afterwards, so new particles are first moved on the next call.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  elapsed_ += dt;
  if (settings.rate > 0) {
    // Carries the fraction over between calls. A rate of 12 at 60 steps a second adds 0.2 each
    // time, so about every fifth step emits one.
    emitDebt_ += settings.rate * dt;
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n);
  }
  if (elapsed_ >= settings.duration) {
    if (settings.loop) {
      elapsed_ = 0;
      Emit(settings.burst);
    } else {
      playing_ = false;
    }
  }
}

}  // namespace engine::render
