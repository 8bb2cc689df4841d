/*
 * Rasterizes an object and its active descendants into a texture on the CPU. Walk goes down the
 * hierarchy and Collect turns the meshes into flat-coloured triangles in the root's space.
 * SnapshotModel then turns those triangles to the view, fits their bounds into the square and
 * fills pixels against a depth buffer. Pixel space has y up until the final write flips the row.
 */
#include "engine/render/ModelSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {
namespace {

// One colour serves the whole triangle. The points arrive in root space and are overwritten with
// view-space ones before drawing.
struct Tri {
  vec3 p[3];
  vec4 color;
};

void Collect(const SceneObject& o, const glm::mat4& toRoot, std::vector<Tri>& out) {
  for (auto* r : o.GetComponents<MeshRenderer>()) {
    if (!r->mesh) continue;
    const Mesh& m = *r->mesh;
    // The bound i + 2 drops an incomplete last triple instead of reading past the indices.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Tri t;
      vec4 c(0);
      for (int k = 0; k < 3; ++k) {
        const Vertex& v = m.vertices[m.indices[i + size_t(k)]];
        t.p[k] = vec3(toRoot * vec4(v.position, 1));
        c += v.color;
      }
      // Averages the three vertex colours and tints them; the material's texture is not sampled.
      t.color = c / 3.f * r->material.color;
      out.push_back(t);
    }
  }
}

void Walk(const SceneObject& o, const glm::mat4& rootInverse, std::vector<Tri>& out) {
  // The root's inverse cancels its own placement, so the picture does not depend on where the root
  // stands in the scene.
  Collect(o, rootInverse * o.transform().localToWorldMatrix(), out);
  for (Transform* c : o.transform().children())
    if (c->object().activeSelf()) Walk(c->object(), rootInverse, out);
}

}  // namespace

std::shared_ptr<Texture> SnapshotModel(const SceneObject& root, const SnapshotView& view) {
  const int n = std::max(view.size, 8);
  auto tex = std::make_shared<Texture>(n, n);
  std::vector<Tri> tris;
  Walk(root, root.transform().worldToLocalMatrix(), tris);

  // Seen from yaw/pitch: turn the model so the view looks down -z.
  const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(view.pitch), vec3(1, 0, 0)) *
                         glm::rotate(glm::mat4(1), glm::radians(view.yaw), vec3(0, 1, 0));
  // The bounds start inside out, so the first point sets both.
  vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (Tri& t : tris)
    for (vec3& p : t.p) {
      p = vec3(turn * vec4(p, 1));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  std::vector<float> depth(size_t(n) * size_t(n), -std::numeric_limits<float>::max());
  auto& px = tex->pixels();
  for (int i = 0; i < n * n; ++i)
    for (int k = 0; k < 4; ++k)
      px[size_t(i) * 4 + size_t(k)] = uint8_t(std::clamp(view.background[k], 0.f, 1.f) * 255);
  if (tris.empty()) return tex;

  // The larger side sets the scale, which keeps proportions; the floor avoids dividing by zero.
  // With 128 pixels, margin 0.1 and extent 2, scale is 128 * 0.8 / 2 = 51.2 pixels per unit.
  const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-3f});
  const float scale = float(n) * (1 - 2 * view.margin) / extent;
  const vec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
  const vec3 light = glm::normalize(vec3(-0.4f, 0.8f, 0.6f));
  for (const Tri& t : tris) {
    vec3 s[3];
    for (int k = 0; k < 3; ++k)
      s[k] = vec3((t.p[k].x - centre.x) * scale + float(n) * 0.5f,
                  (t.p[k].y - centre.y) * scale + float(n) * 0.5f, t.p[k].z);
    const vec3 normal = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
    if (glm::length(normal) < 1e-9f) continue;
    // The absolute value lights both sides alike, whatever the winding, so brightness stays
    // between 0.35 and 1.
    const float lit = 0.35f + 0.65f * std::abs(glm::dot(glm::normalize(normal), light));
    const vec4 c(vec3(t.color) * lit, 1);
    // Twice the signed area. Dividing by it makes the weights positive inside for either winding,
    // and edge-on triangles are skipped because they would divide by almost nothing.
    const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    const int x1 = std::min(n - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    const int y1 = std::min(n - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        const float w0 = ((s[1].x - fx) * (s[2].y - fy) - (s[2].x - fx) * (s[1].y - fy)) / area;
        const float w1 = ((s[2].x - fx) * (s[0].y - fy) - (s[0].x - fx) * (s[2].y - fy)) / area;
        const float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        // Nearer the viewer is larger z (the view looks down -z).
        const float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
        float& d = depth[size_t(y) * size_t(n) + size_t(x)];
        if (z <= d) continue;
        d = z;
        tex->SetPixel(x, n - 1 - y, c);
      }
  }
  tex->MarkChanged();
  return tex;
}

}  // namespace engine::render
