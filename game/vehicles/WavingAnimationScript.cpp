/*
 * Drifts the material's wave phase every frame, x up and y down, each by its own draw from a
 * per-object xorshift stream.
 */
#include "game/vehicles/WavingAnimationScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

float WavingAnimationScript::Next() {
  if (seed_ == 0) seed_ = 1;  // the one state xorshift never leaves
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still below
  // 1.
  return float(seed_ >> 8) / float(1u << 24);  // [0, 1)
}

void WavingAnimationScript::Update() {
  auto* renderer = GetComponent<engine::render::MeshRenderer>();
  if (!renderer) return;
  engine::vec4& wave = renderer->material.waveAndDistance;
  const float dt = engine::Time::deltaTime();
  const float r1 = Next(), r2 = Next();
  wave.x += r1 * wave.w * 0.1f * dt;
  wave.y -= r2 * wave.w * 0.1f * dt;
}
