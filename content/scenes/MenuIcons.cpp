#include "content/scenes/MenuIcons.h"

#include <cmath>
#include <functional>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace content::menu_icons {
namespace {

using engine::vec2;
using engine::vec4;
using Shade = std::function<vec4(vec2 p)>;  // p in -1..1, y up; alpha 0 is clear
// Row 0 of the texture is the top of the picture, as the interface draws it.

// Each picture is a small shading function sampled four times a pixel, so
// edges are smooth at any size the interface draws them.
std::shared_ptr<engine::render::Texture> Paint(int size, const Shade& shade) {
  auto tex = std::make_shared<engine::render::Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      vec4 sum(0);
      for (int s = 0; s < 4; ++s) {
        const vec2 p((float(x) + 0.25f + 0.5f * float(s % 2)) / float(size) * 2 - 1,
                     1 - (float(y) + 0.25f + 0.5f * float(s / 2)) / float(size) * 2);
        vec4 c = shade(p);
        sum += vec4(engine::vec3(c) * c.a, c.a);
      }
      sum /= 4.f;
      const vec4 out = sum.a > 0 ? vec4(engine::vec3(sum) / sum.a, sum.a) : vec4(0);
      tex->SetPixel(x, y, out);
    }
  return tex;
}

bool InBox(vec2 p, vec2 lo, vec2 hi) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }

}  // namespace

std::shared_ptr<engine::render::Texture> Padlock() {
  return Paint(64, [](vec2 p) -> vec4 {
    const vec4 steel{0.82f, 0.84f, 0.88f, 1}, body{0.95f, 0.72f, 0.15f, 1}, hole{0.25f, 0.18f, 0.05f, 1};
    if (InBox(p, {-0.62f, -0.85f}, {0.62f, 0.2f})) {
      if (glm::length(p - vec2(0, -0.25f)) < 0.14f || InBox(p, {-0.05f, -0.62f}, {0.05f, -0.3f})) return hole;
      return body;
    }
    const float r = glm::length(p - vec2(0, 0.2f));
    if (p.y >= 0.2f && r > 0.32f && r < 0.5f) return steel;
    return vec4(0);
  });
}

std::shared_ptr<engine::render::Texture> Trophy(bool won) {
  const vec4 metal = won ? vec4(1, 0.8f, 0.2f, 1) : vec4(0.45f, 0.47f, 0.5f, 1);
  return Paint(64, [metal](vec2 p) -> vec4 {
    const vec4 dark = vec4(engine::vec3(metal) * 0.7f, 1);
    if (InBox(p, {-0.45f, -0.9f}, {0.45f, -0.72f})) return dark;  // base
    if (InBox(p, {-0.1f, -0.72f}, {0.1f, -0.2f})) return metal;   // stem
    // The cup: a bowl between y -0.2 and 0.8.
    if (p.y > -0.2f && p.y < 0.8f && std::abs(p.x) < 0.25f + 0.45f * std::sqrt((p.y + 0.2f) / 1.f))
      return metal;
    const float handle = glm::length(vec2(std::abs(p.x) - 0.62f, p.y - 0.4f));
    if (handle > 0.14f && handle < 0.26f && std::abs(p.x) > 0.6f) return metal;
    return vec4(0);
  });
}

std::shared_ptr<engine::render::Texture> Coin() {
  return Paint(64, [](vec2 p) -> vec4 {
    const float r = glm::length(p);
    if (r > 0.95f) return vec4(0);
    if (r > 0.78f) return vec4(0.85f, 0.6f, 0.1f, 1);
    // A raised "C" on the face.
    const float ring = glm::length(p);
    if (ring > 0.35f && ring < 0.52f && p.x < 0.25f) return vec4(0.8f, 0.55f, 0.08f, 1);
    return vec4(1, 0.82f, 0.25f, 1);
  });
}

std::shared_ptr<engine::render::Texture> VideoBadge() {
  return Paint(64, [](vec2 p) -> vec4 {
    if (!InBox(p, {-0.9f, -0.65f}, {0.9f, 0.65f})) return vec4(0);
    // A play triangle pointing right.
    if (p.x > -0.3f && p.x < 0.45f && std::abs(p.y) < (0.45f - p.x) * 0.6f) return vec4(1, 1, 1, 1);
    return vec4(0.85f, 0.2f, 0.25f, 1);
  });
}

}  // namespace content::menu_icons
