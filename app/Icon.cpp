#include "app/Icon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace app {
namespace {

using engine::vec2;
using engine::vec3;

struct Tower {
  float left, right, top;  // in the unit square, y down
};
// Left to right; the tall one in the middle carries the rope.
constexpr Tower kTowers[] = {
    {0.08f, 0.24f, 0.58f}, {0.22f, 0.36f, 0.45f}, {0.36f, 0.56f, 0.22f},
    {0.55f, 0.70f, 0.50f}, {0.69f, 0.80f, 0.38f}, {0.79f, 0.93f, 0.62f},
};
constexpr float kGround = 0.86f;

// Signed distance to a rounded square covering the unit square (negative inside).
float RoundedSquare(vec2 p) {
  const float r = 0.2f;
  vec2 q = glm::abs(p - vec2(0.5f)) - vec2(0.5f - r);
  return glm::length(glm::max(q, vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

bool InTower(vec2 p, const Tower& t) {
  return p.x >= t.left && p.x < t.right && p.y >= t.top && p.y < kGround;
}

// Windows on a grid; a fixed hash picks which are lit.
bool LitWindow(vec2 p, const Tower& t, int index) {
  const float cell = 0.045f;
  const vec2 local = (p - vec2(t.left + 0.02f, t.top + 0.03f)) / cell;
  if (local.x < 0 || local.y < 0 || p.x > t.right - 0.02f || p.y > kGround - 0.04f) return false;
  const vec2 f = glm::fract(local);
  if (f.x > 0.55f || f.y > 0.5f) return false;
  const int cx = int(local.x), cy = int(local.y);
  const unsigned h = unsigned(cx * 73856093) ^ unsigned(cy * 19349663) ^ unsigned(index * 83492791);
  return (h % 7u) < 3u;
}

// The rope: a sagging curve from the tall tower's roof edge down to the hero.
float RopeDistance(vec2 p) {
  const vec2 a(0.56f, 0.24f), c(0.78f, 0.30f), b(0.86f, 0.20f);
  float best = 1e9f;
  for (int i = 0; i <= 32; ++i) {
    const float t = float(i) / 32.f;
    const vec2 q = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b;
    best = std::min(best, glm::length(p - q));
  }
  return best;
}

vec3 Colour(vec2 p) {
  // Dusk: deep blue at the top to an orange band above the roofs.
  const float k = std::clamp(p.y / kGround, 0.f, 1.f);
  vec3 c = glm::mix(vec3(0.10f, 0.12f, 0.32f), vec3(0.98f, 0.55f, 0.25f), k * k);
  if (glm::length(p - vec2(0.30f, 0.30f)) < 0.11f) c = vec3(1.f, 0.86f, 0.55f);  // the low sun
  for (int i = 0; i < int(std::size(kTowers)); ++i) {
    if (!InTower(p, kTowers[i])) continue;
    c = LitWindow(p, kTowers[i], i) ? vec3(1.f, 0.83f, 0.35f) : vec3(0.07f, 0.07f, 0.12f);
  }
  if (p.y >= kGround) c = vec3(0.16f, 0.16f, 0.2f);                                 // the street
  if (RopeDistance(p) < 0.012f) c = vec3(0.95f, 0.95f, 0.9f);                       // the rope
  if (glm::length(p - vec2(0.86f, 0.18f)) < 0.035f) c = vec3(0.85f, 0.15f, 0.15f);  // the hero
  return c;
}

}  // namespace

std::vector<uint8_t> PaintIcon(int size) {
  std::vector<uint8_t> rgba(size_t(std::max(size, 0)) * size_t(std::max(size, 0)) * 4, 0);
  // Four by four samples a pixel: edges stay smooth at 16 pixels.
  constexpr int kSub = 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      vec3 sum(0.f);
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const vec2 p((float(x) + (float(sx) + 0.5f) / kSub) / float(size),
                       (float(y) + (float(sy) + 0.5f) / kSub) / float(size));
          if (RoundedSquare(p) > 0.f) continue;
          sum += Colour(p);
          ++inside;
        }
      uint8_t* px = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
      if (inside == 0) continue;
      const vec3 c = sum / float(inside);
      for (int i = 0; i < 3; ++i) px[i] = uint8_t(std::lround(std::clamp(c[i], 0.f, 1.f) * 255.f));
      px[3] = uint8_t(std::lround(255.f * float(inside) / float(kSub * kSub)));
    }
  return rgba;
}

}  // namespace app
