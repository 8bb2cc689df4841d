/*
 * Builds triangle meshes in code: Quad and Tri add flat faces, Rounded and Cylinder make curved
 * ones, and the composite shapes merge tinted primitives through Append. Faces are wound
 * counter-clockwise seen from outside, which back-face culling relies on, so the order of corners
 * matters in each call. Box, Sphere, Capsule and Cylinder are centred on the origin, while Ramp
 * and the composite shapes are built up from about y = 0.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

constexpr float kPi = 3.14159265358979f;

using glm::mat4;

// The corners go round the face counter-clockwise from the texture's (0, 0) corner; n is stored as
// given, not derived, so it must agree with that order.
void Quad(Mesh& m, vec3 a, vec3 b, vec3 c, vec3 d, vec3 n, vec2 uvMax = vec2(1)) {
  uint32_t base = uint32_t(m.vertices.size());
  m.vertices.push_back({a, n, {0, 0}});
  m.vertices.push_back({b, n, {uvMax.x, 0}});
  m.vertices.push_back({c, n, {uvMax.x, uvMax.y}});
  m.vertices.push_back({d, n, {0, uvMax.y}});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void Tri(Mesh& m, vec3 a, vec3 b, vec3 c) {
  // The normal comes from the winding, so swapping two corners flips the face; three corners in a
  // line would leave no direction to normalize.
  vec3 n = glm::normalize(glm::cross(b - a, c - a));
  uint32_t base = uint32_t(m.vertices.size());
  m.vertices.push_back({a, n, {0, 0}});
  m.vertices.push_back({b, n, {1, 0}});
  m.vertices.push_back({c, n, {0, 1}});
  for (uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
}

mat4 At(vec3 p, vec3 s = vec3(1)) { return glm::scale(glm::translate(mat4(1), p), s); }

}  // namespace

Mesh::Mesh() : id_(nextId_++) {}

void Mesh::Append(const Mesh& o, const mat4& m, vec4 tint) {
  // Taken before any push, since o's indices count from 0: with 24 vertices here already, its
  // index 3 becomes 27.
  uint32_t base = uint32_t(vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale, such as the tree crown's
  // 1.1 in y; a zero scale has no inverse.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  for (Vertex v : o.vertices) {
    v.position = vec3(m * vec4(v.position, 1));
    v.normal = glm::normalize(nm * v.normal);
    v.color *= tint;
    vertices.push_back(v);
  }
  for (uint32_t i : o.indices) indices.push_back(base + i);
  MarkChanged();
}

void Mesh::Bounds(vec3& lo, vec3& hi) const {
  lo = vec3(0), hi = vec3(0);
  if (vertices.empty()) return;
  lo = hi = vertices[0].position;
  for (auto& v : vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
}

std::shared_ptr<Mesh> Mesh::Box(vec3 s) {
  auto m = std::make_shared<Mesh>();
  vec3 h = s * 0.5f;
  // +x, -x, +y, -y, +z, -z; counter-clockwise seen from outside
  Quad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0}, {s.z, s.y});
  Quad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0}, {s.z, s.y});
  Quad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0}, {s.x, s.z});
  Quad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0}, {s.x, s.z});
  Quad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1}, {s.x, s.y});
  Quad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1}, {s.x, s.y});
  return m;
}

// A latitude-longitude sphere whose equator can be stretched apart by
// `stretch` to make a capsule.
static std::shared_ptr<Mesh> Rounded(float r, float stretch, int seg) {
  auto m = std::make_shared<Mesh>();
  // Rounded down to even so that a row falls exactly on the equator: seg 5 gives 4 rings.
  int rings = seg / 2 * 2;
  struct Row { float phi, lift; };
  std::vector<Row> rowsAt;
  for (int i = 0; i <= rings; ++i) {
    float phi = float(i) / rings * kPi;
    // A capsule has the equator twice, lifted up and then down, and the triangles between the two
    // rows form the straight wall; seg 10 gives 12 rows, against 11 for a sphere.
    if (i == rings / 2 && stretch > 0) rowsAt.push_back({phi, stretch * 0.5f});  // top of the straight part
    rowsAt.push_back({phi, i < rings / 2 ? stretch * 0.5f : -stretch * 0.5f});
  }
  for (size_t i = 0; i < rowsAt.size(); ++i) {
    float phi = rowsAt[i].phi;
    float v = float(i) / float(rowsAt.size() - 1);
    // The last column repeats the first position with u = 1, so the texture does not run backwards
    // across the seam.
    for (int j = 0; j <= seg; ++j) {
      float u = float(j) / seg, th = u * 2 * kPi;
      // Exact poles: sin(pi) is not quite 0 in floats, and the sliver
      // triangles it leaves would face random ways.
      bool pole = i == 0 || i + 1 == rowsAt.size();
      float sp = pole ? 0.f : std::sin(phi), cp = pole ? (i == 0 ? 1.f : -1.f) : std::cos(phi);
      vec3 n(sp * std::cos(th), cp, sp * std::sin(th));
      m->vertices.push_back({n * r + vec3(0, rowsAt[i].lift, 0), n, {u, v}});
    }
  }
  uint32_t rows = uint32_t(m->vertices.size() / (seg + 1));
  for (uint32_t i = 0; i + 1 < rows; ++i)
    for (uint32_t j = 0; j < uint32_t(seg); ++j) {
      uint32_t a = i * (seg + 1) + j, b = a + seg + 1;
      for (uint32_t k : {a, a + 1, b, a + 1, b + 1, b}) m->indices.push_back(k);
    }
  return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) { return Rounded(radius, 0, std::max(segments, 4)); }

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
  // The height includes both caps: 0.8 with radius 0.24 leaves 0.32 of wall. A height below the
  // diameter gives a sphere of that radius.
  return Rounded(radius, std::max(0.f, height - 2 * radius), std::max(segments, 4));
}

std::shared_ptr<Mesh> Mesh::Cylinder(float r, float height, int seg) {
  auto m = std::make_shared<Mesh>();
  float h = height * 0.5f;
  // Each segment owns its vertices: wall corners carry radial normals for smooth shading, while
  // Tri gives the caps flat ones. The radius must not be 0, as p0 is normalized.
  for (int j = 0; j < seg; ++j) {
    float a0 = 2 * kPi * j / seg, a1 = 2 * kPi * (j + 1) / seg;
    vec3 p0(r * std::cos(a0), 0, r * std::sin(a0)), p1(r * std::cos(a1), 0, r * std::sin(a1));
    uint32_t base = uint32_t(m->vertices.size());
    vec3 n0 = glm::normalize(p0), n1 = glm::normalize(p1);
    m->vertices.push_back({p0 + vec3(0, -h, 0), n0, {float(j) / seg, 0}});
    m->vertices.push_back({p1 + vec3(0, -h, 0), n1, {float(j + 1) / seg, 0}});
    m->vertices.push_back({p1 + vec3(0, h, 0), n1, {float(j + 1) / seg, 1}});
    m->vertices.push_back({p0 + vec3(0, h, 0), n0, {float(j) / seg, 1}});
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m->indices.push_back(base + i);
    Tri(*m, vec3(0, h, 0), p1 + vec3(0, h, 0), p0 + vec3(0, h, 0));
    Tri(*m, vec3(0, -h, 0), p0 + vec3(0, -h, 0), p1 + vec3(0, -h, 0));
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane(vec2 s, vec2 uv) {
  auto m = std::make_shared<Mesh>();
  vec2 h = s * 0.5f;
  Quad(*m, {-h.x, 0, h.y}, {h.x, 0, h.y}, {h.x, 0, -h.y}, {-h.x, 0, -h.y}, {0, 1, 0}, uv);
  return m;
}

std::shared_ptr<Mesh> Mesh::Ramp(vec3 s) {
  auto m = std::make_shared<Mesh>();
  float x = s.x * 0.5f, z = s.z * 0.5f, y = s.y;
  // The surface climbs along (0, s.y, s.z); swapping the two parts and negating one gives a vector
  // at right angles to it, facing up.
  vec3 slope = glm::normalize(vec3(0, s.z, -s.y));
  Quad(*m, {x, 0, -z}, {-x, 0, -z}, {-x, y, z}, {x, y, z}, slope);           // the driving surface
  Quad(*m, {-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, -1, 0});      // floor
  Quad(*m, {-x, 0, z}, {x, 0, z}, {x, y, z}, {-x, y, z}, {0, 0, 1});         // tall end
  Tri(*m, {x, 0, z}, {x, 0, -z}, {x, y, z});
  Tri(*m, {-x, 0, -z}, {-x, 0, z}, {-x, y, z});
  return m;
}

std::shared_ptr<Mesh> Mesh::Car(vec4 body) {
  auto m = std::make_shared<Mesh>();
  const vec4 glass(0.15f, 0.2f, 0.28f, 1), tyre(0.08f, 0.08f, 0.08f, 1), light(1, 0.95f, 0.7f, 1);
  m->Append(*Box({1.8f, 0.6f, 4.2f}), At({0, 0.65f, 0}), body);
  m->Append(*Box({1.6f, 0.55f, 2.1f}), At({0, 1.2f, -0.2f}), glass);
  m->Append(*Box({1.64f, 0.08f, 2.0f}), At({0, 1.5f, -0.2f}), body);
  auto wheel = Cylinder(0.38f, 0.3f, 12);
  // A cylinder stands along y, so a quarter turn about z lays its axis along x; the wheel's centre
  // height equals its radius, which puts the tyres on y = 0.
  mat4 side = glm::rotate(mat4(1), kPi / 2, vec3(0, 0, 1));
  for (float sx : {-0.85f, 0.85f})
    for (float sz : {-1.35f, 1.35f}) m->Append(*wheel, At({sx, 0.38f, sz}) * side, tyre);
  for (float sx : {-0.6f, 0.6f}) m->Append(*Box({0.35f, 0.15f, 0.05f}), At({sx, 0.75f, 2.1f}), light);
  return m;
}

std::shared_ptr<Mesh> Mesh::Person(vec4 shirt) {
  auto m = std::make_shared<Mesh>();
  const vec4 skin(0.9f, 0.72f, 0.58f, 1), trousers(0.18f, 0.2f, 0.26f, 1);
  // Neighbouring parts overlap so that no gap shows: the torso ends at 1.2 + 0.4 = 1.6 and the
  // head starts at 1.75 - 0.16 = 1.59.
  m->Append(*Capsule(0.24f, 0.8f, 10), At({0, 1.2f, 0}), shirt);              // torso
  m->Append(*Sphere(0.16f, 10), At({0, 1.75f, 0}), skin);                     // head
  for (float sx : {-0.12f, 0.12f}) m->Append(*Capsule(0.09f, 0.85f, 8), At({sx, 0.43f, 0}), trousers);
  for (float sx : {-0.33f, 0.33f}) m->Append(*Capsule(0.07f, 0.7f, 8), At({sx, 1.18f, 0}), shirt);
  return m;
}

std::shared_ptr<Mesh> Mesh::Tree() {
  auto m = std::make_shared<Mesh>();
  m->Append(*Cylinder(0.15f, 1.6f, 8), At({0, 0.8f, 0}), vec4(0.4f, 0.27f, 0.15f, 1));
  m->Append(*Sphere(1.0f, 8), At({0, 2.2f, 0}, vec3(1, 1.1f, 1)), vec4(0.22f, 0.5f, 0.2f, 1));
  m->Append(*Sphere(0.7f, 8), At({0.3f, 3.0f, 0.1f}), vec4(0.26f, 0.56f, 0.22f, 1));
  return m;
}

std::shared_ptr<Mesh> Mesh::StreetLamp() {
  auto m = std::make_shared<Mesh>();
  const vec4 pole(0.25f, 0.27f, 0.3f, 1);
  m->Append(*Cylinder(0.08f, 5.0f, 8), At({0, 2.5f, 0}), pole);
  // The arm runs from z = -0.05 to 1.15 and the head is centred at 1.1, so the lamp hangs out
  // towards +z.
  m->Append(*Box({0.1f, 0.1f, 1.2f}), At({0, 4.95f, 0.55f}), pole);
  m->Append(*Box({0.35f, 0.12f, 0.5f}), At({0, 4.85f, 1.1f}), vec4(1, 0.92f, 0.6f, 1));
  return m;
}

}  // namespace engine::render
