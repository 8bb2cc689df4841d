/*
 * Draws a scene's RenderWorld with OpenGL. Render groups mesh renderers into instanced batches,
 * draws a shadow map from the sun, then for each camera draws background, batches, lines and
 * particles, and finally stretches a reduced-size picture onto the target. Impl owns the GL
 * objects and caches GPU copies of meshes and textures by id, refreshed when their version changes
 * and swept once their owners are gone. The passes share GL state, so each one restores what the
 * next expects. A current context is needed from construction to destruction.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Shaders.h"

namespace engine::render {
namespace {

// Prints the driver's log and asserts on failure; with asserts compiled out, the shader name is
// returned all the same.
GLuint Compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    std::fprintf(stderr, "render: shader does not compile:\n%s\n", log);
    assert(false && "shader compile error");
  }
  return s;
}

GLuint Link(const char* vs, const char* fs) {
  GLuint p = glCreateProgram();
  GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    std::fprintf(stderr, "render: program does not link:\n%s\n", log);
    assert(false && "shader link error");
  }
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  return p;
}

// This is the GPU's layout too: the struct is copied raw into the instance buffer, 7 vec4s or 112
// bytes each. A change here must be matched by the attribute setup in Upload and by the lit vertex
// shader.
struct Instance {
  glm::mat4 model;
  vec4 color;
  vec4 params;  // texture scale xy, emission, unlit
  vec4 wave;    // the material's waveAndDistance
};

// The weak pointer lets the cache notice a dead mesh without keeping it alive. Version 0 differs
// from a new mesh's 1, and center and radius form a bounding sphere in mesh space for culling.
struct GpuMesh {
  std::weak_ptr<Mesh> source;
  uint32_t version = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei count = 0;
  vec3 center{0};
  float radius = 0;
};

struct GpuTexture {
  std::weak_ptr<Texture> source;
  uint32_t version = 0;
  GLuint id = 0;
};

// One instanced draw's worth of objects. instances and layers run in parallel and must be pushed
// and cleared together. mesh points into Impl's cache and is good only for the frame in which
// Render set it.
struct Batch {
  GpuMesh* mesh = nullptr;
  GLuint texture = 0;
  bool transparent = false;
  bool castShadows = true;
  std::vector<Instance> instances;
  std::vector<uint8_t> layers;  // each instance's object layer, for the cameras' masks
};

struct BillboardVertex {
  vec3 pos;
  vec2 uv;
  vec4 color;
};

struct Programs {
  GLuint lit = 0, shadow = 0, sky = 0, billboard = 0;
};

// A name the program does not use gives -1, which the glUniform calls ignore, so programs sharing
// a setup need not declare the same uniforms.
GLint U(GLuint p, const char* name) { return glGetUniformLocation(p, name); }

}  // namespace

// Holds the GL objects and CPU buffers that outlive a frame. Building and destroying it both need
// the context current.
struct Renderer::Impl {
  Programs prog;
  GLuint instanceVbo = 0, emptyVao = 0, billboardVao = 0, billboardVbo = 0;
  GLuint shadowFbo = 0, shadowTex = 0;
  int shadowSize = 0;
  GLuint scaledFbo = 0, scaledColor = 0, scaledDepth = 0;
  glm::ivec2 scaledSize{0, 0};
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures;
  std::unordered_map<uint64_t, Batch> batches;  // reused frame to frame to keep their storage
  std::vector<BillboardVertex> billboard;
  uint64_t frame = 0;

  Impl() {
    prog.lit = Link(shaders::kLitVertex, shaders::kLitFragment);
    prog.shadow = Link(shaders::kLitVertex, shaders::kShadowFragment);
    prog.sky = Link(shaders::kSkyVertex, shaders::kSkyFragment);
    prog.billboard = Link(shaders::kBillboardVertex, shaders::kBillboardFragment);
    glGenBuffers(1, &instanceVbo);
    // A core profile refuses to draw without a vertex array bound, even when no attributes are
    // read; the sky uses this one.
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &billboardVao);
    glGenBuffers(1, &billboardVbo);
    glBindVertexArray(billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), (void*)offsetof(BillboardVertex, pos));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), (void*)offsetof(BillboardVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), (void*)offsetof(BillboardVertex, color));
    glBindVertexArray(0);
    glGenFramebuffers(1, &shadowFbo);
    glGenTextures(1, &shadowTex);
    // A 1x1 map gives the lit shader's shadow sampler a valid depth texture even when shadows are
    // off.
    ResizeShadow(1);
  }

  ~Impl() {
    for (auto& [id, m] : meshes) FreeMesh(m);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    glDeleteProgram(prog.lit);
    glDeleteProgram(prog.shadow);
    glDeleteProgram(prog.sky);
    glDeleteProgram(prog.billboard);
    glDeleteBuffers(1, &instanceVbo);
    glDeleteBuffers(1, &billboardVbo);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &billboardVao);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowTex);
    FreeScaled();
  }

  static void FreeMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m.vao = m.vbo = m.ibo = 0;
  }

  // Zeroes the names and the size, so it can be called repeatedly and ScaledTarget sees that it
  // must rebuild.
  void FreeScaled() {
    if (scaledFbo) glDeleteFramebuffers(1, &scaledFbo);
    if (scaledColor) glDeleteRenderbuffers(1, &scaledColor);
    if (scaledDepth) glDeleteRenderbuffers(1, &scaledDepth);
    scaledFbo = scaledColor = scaledDepth = 0;
    scaledSize = {0, 0};
  }

  // Reallocates only when the size changes. It leaves the shadow framebuffer bound, so callers
  // must bind their own target afterwards.
  void ResizeShadow(int size) {
    if (size == shadowSize) return;
    shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of a depth comparison instead of the stored depth, and
    // linear filtering can blend neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
    // The framebuffer has no colour attachment, so drawing and reading colour are turned off for
    // it to count as complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }

  // Keeps one reduced-size target and rebuilds it when the size changes, as when the window or the
  // resolution scale does.
  GLuint ScaledTarget(glm::ivec2 size) {
    if (size == scaledSize && scaledFbo) return scaledFbo;
    FreeScaled();
    scaledSize = size;
    glGenRenderbuffers(1, &scaledColor);
    glBindRenderbuffer(GL_RENDERBUFFER, scaledColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &scaledDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &scaledFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, scaledFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scaledColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, scaledDepth);
    return scaledFbo;
  }

  // Returns the cached GPU copy, filling it when the mesh is new or its version has moved. The
  // pointer survives later insertions, since unordered_map does not move its elements, but not the
  // entry's removal by Sweep.
  GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = meshes[mesh->id()];
    if (g.vao && g.version == mesh->version()) return &g;
    // Attribute setup happens once per mesh. Later edits refill the same buffer names, so the
    // vertex array stays valid.
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
      // The per-instance attributes come from the shared instance buffer.
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
      // A mat4 attribute takes four vec4 slots, here 4 to 7, at offsets 0, 16, 32 and 48. The
      // divisor of 1 advances them per instance rather than per vertex.
      for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(offsetof(Instance, model) + sizeof(vec4) * i));
        glVertexAttribDivisor(4 + i, 1);
      }
      glEnableVertexAttribArray(8);
      glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)offsetof(Instance, color));
      glVertexAttribDivisor(8, 1);
      glEnableVertexAttribArray(9);
      glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)offsetof(Instance, params));
      glVertexAttribDivisor(9, 1);
      glEnableVertexAttribArray(10);
      glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)offsetof(Instance, wave));
      glVertexAttribDivisor(10, 1);
      // The index buffer binding is stored in the vertex array, so binding the array later brings
      // it back.
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    }
    // Must precede the index upload, which goes to whichever vertex array is bound.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)), mesh->indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.count = GLsizei(mesh->indices.size());
    g.version = mesh->version();
    g.source = mesh;
    vec3 lo, hi;
    mesh->Bounds(lo, hi);
    // The sphere encloses the bounding box: a unit cube at the origin gets centre 0 and radius
    // 1.732 / 2 = 0.866.
    g.center = (lo + hi) * 0.5f;
    g.radius = glm::length(hi - lo) * 0.5f;
    return &g;
  }

  // Gives 0 for no texture, which callers turn into uHasTex = 0. An upload leaves the texture
  // bound on whichever unit is active.
  GLuint Upload(const std::shared_ptr<Texture>& tex) {
    if (!tex) return 0;
    GpuTexture& g = textures[tex->id()];
    if (g.id && g.version == tex->version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex->pixels().data());
    // The minifying filter reads the mip levels, so they are rebuilt with each new upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    g.version = tex->version();
    g.source = tex;
    return g.id;
  }

  // Meshes and textures whose owners are gone free their GPU copies.
  void Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();)
      if (it->second.source.expired()) FreeMesh(it->second), batches.erase(it->first), it = meshes.erase(it);
      else ++it;
    // erase returns the next entry, so the iterator is stepped by hand only when the current one
    // stays.
    for (auto it = textures.begin(); it != textures.end();)
      if (it->second.source.expired()) glDeleteTextures(1, &it->second.id), it = textures.erase(it);
      else ++it;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

// Uploads on demand through the same cache, so code outside the renderer can draw the texture by
// its GL name.
unsigned Renderer::TextureName(const std::shared_ptr<Texture>& texture) { return impl_->Upload(texture); }
// Defined here because unique_ptr needs the complete Impl to delete it.
Renderer::~Renderer() = default;

namespace {

// Six planes of the view volume, for sphere tests.
struct Frustum {
  // xyz is the unit normal pointing into the volume, so dot(xyz, c) + w is the signed distance of
  // c from the plane.
  vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    // Transposing turns rows into columns that can be added. The clip test -w <= x becomes row 3 +
    // row 0 >= 0, and x <= w becomes row 3 - row 0 >= 0.
    glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0], planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1], planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2], planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(vec3(p));
  }
  // Errs towards drawing: a sphere just outside a corner can pass all six planes, but one that
  // touches the volume is not rejected.
  bool Sees(vec3 c, float r) const {
    for (auto& p : planes)
      if (glm::dot(vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

// Takes the longest of the three axis columns. A scale of (1, 3, 2) gives 3, so a sphere of radius
// 0.866 grows to about 2.6 and still covers the stretched mesh.
float MaxScale(const glm::mat4& m) {
  return std::sqrt(std::max({glm::dot(vec3(m[0]), vec3(m[0])), glm::dot(vec3(m[1]), vec3(m[1])), glm::dot(vec3(m[2]), vec3(m[2]))}));
}

}  // namespace

// Draws one frame into the given framebuffer and leaves that framebuffer bound with a full
// viewport. Statistics restart at zero here, and an empty size returns before any GL call.
void Renderer::Render(RenderWorld& world, unsigned framebuffer, glm::ivec2 size) {
  Impl& r = *impl_;
  stats_ = {};
  if (size.x <= 0 || size.y <= 0) return;
  if (++r.frame % 120 == 0) r.Sweep();
  const QualitySettings& q = Quality::current();
  const Environment& env = world.environment;

  // Drawing at a lower resolution goes through a smaller framebuffer that is
  // stretched onto the target at the end.
  glm::ivec2 drawSize = size;
  GLuint drawFbo = framebuffer;
  // At 0.5 a 1280x720 target is drawn at 640x360. Scales from 0.999 up draw straight into the
  // target, and the clamp to 1 keeps tiny windows from reaching a zero size.
  if (q.resolutionScale < 0.999f) {
    drawSize = glm::max(glm::ivec2(1), glm::ivec2(vec2(size) * q.resolutionScale));
    drawFbo = r.ScaledTarget(drawSize);
  }

  // Sorts a copy, so the scene's own list keeps its order. Lower depths draw first and higher ones
  // over them; equal depths stay in list order.
  std::vector<Camera*> cams = world.cameras;
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  Camera* mainCam = Camera::main();
  if (!mainCam && !cams.empty()) mainCam = cams.front();

  // The sun: the first enabled light.
  Light* sun = world.lights.empty() ? nullptr : world.lights.front();
  vec3 sunDir = sun ? sun->transform().forward() : glm::normalize(vec3(-0.3f, -1, 0.4f));
  // Without a light the sun colour is black, leaving the default direction without effect on
  // brightness.
  vec3 sunColor = sun ? sun->color * sun->intensity : vec3(0);

  // Gather every visible mesh into instanced batches once; each camera culls
  // by the batches' instances again.
  for (auto& [id, b] : r.batches) b.instances.clear(), b.layers.clear();
  // Empty meshes are dropped here, so the batches hold real geometry. Layers and visibility are
  // left to drawBatches, because they differ between cameras.
  for (MeshRenderer* mr : world.meshes) {
    if (!mr->mesh || mr->mesh->indices.empty()) continue;
    GpuMesh* g = r.Upload(mr->mesh);
    GLuint tex = r.Upload(mr->material.texture);
    const Material& m = mr->material;
    // The key combines what one draw call must share: mesh, texture, transparency and shadow
    // casting. Colour, texture scale, emission and wave travel in the instance, so fifty trees
    // with different opaque tints still fall into one batch.
    uint64_t key = mr->mesh->id() * 1000003ull ^ (uint64_t(tex) << 1) ^ (m.color.a < 0.999f ? 1 : 0) ^
                   (mr->castShadows ? 0 : 0x8000000000000000ull);
    Batch& b = r.batches[key];
    b.mesh = g;
    b.texture = tex;
    b.transparent = m.color.a < 0.999f;
    b.castShadows = mr->castShadows;
    b.instances.push_back({mr->transform().localToWorldMatrix(), m.color, vec4(m.textureScale, m.emission, m.unlit ? 1.f : 0.f),
                           m.waveAndDistance});
    b.layers.push_back(uint8_t(mr->object().layer()));
  }

  // Sets the state explicitly, since drawing done between frames may have changed it. The depth
  // mask matters for the clears too: with it off, glClear would leave the depth buffer untouched.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // see Camera::viewMatrix
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // Culls and draws the gathered batches for one viewpoint. The shadow pass and each camera call
  // it with their own program, frustum and layer mask, after setting that program's uniforms.
  auto drawBatches = [&](GLuint prog, const Frustum& fr, bool shadowPass, uint32_t layerMask) {
    std::vector<Instance> visible;
    // Opaque batches first, then see-through ones over them.
    for (int pass = 0; pass < (shadowPass ? 1 : 2); ++pass)
    for (auto& [key, b] : r.batches) {
      // The shadow pass stops after the opaque round, so transparent batches cast no shadow.
      if (b.instances.empty() || b.transparent != (pass == 1) || (shadowPass && !b.castShadows)) continue;
      visible.clear();
      for (size_t i = 0; i < b.instances.size(); ++i) {
        // The shift binds tighter than &, so layer 3 tests bit 3 of the mask; layers must stay
        // below 32.
        if (!(layerMask >> b.layers[i] & 1u)) continue;
        const Instance& inst = b.instances[i];
        // The centre goes through the full matrix, while the radius needs only the largest axis
        // scale to remain a safe bound.
        vec3 c = vec3(inst.model * vec4(b.mesh->center, 1));
        if (fr.Sees(c, b.mesh->radius * MaxScale(inst.model))) visible.push_back(inst);
        else if (!shadowPass) ++stats_.culled;
      }
      if (visible.empty()) continue;
      if (!shadowPass) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glUniform1i(U(prog, "uHasTex"), b.texture ? 1 : 0);
        if (b.transparent) {
          glEnable(GL_BLEND);
          glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
          glDisable(GL_BLEND);
        }
      }
      glBindBuffer(GL_ARRAY_BUFFER, r.instanceVbo);
      // Replaces the whole store each time, so the driver can hand out fresh memory instead of
      // waiting for the previous draw. The vertex arrays refer to the buffer by name and see the
      // new data.
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(visible.size() * sizeof(Instance)), visible.data(), GL_STREAM_DRAW);
      glBindVertexArray(b.mesh->vao);
      glDrawElementsInstanced(GL_TRIANGLES, b.mesh->count, GL_UNSIGNED_INT, nullptr, GLsizei(visible.size()));
      // Shadow draws count as draw calls but their instances do not. An object seen by two cameras
      // adds two instances.
      ++stats_.drawCalls;
      if (!shadowPass) stats_.instances += int(visible.size());
    }
    glDisable(GL_BLEND);
  };

  // Shadow pass, centred a little ahead of the main camera.
  bool shadows = q.shadows && q.shadowMapSize > 0 && sun && sun->shadows && mainCam;
  // Stays the identity when shadows are off; the lit program still receives it, together with
  // uShadows = 0.
  glm::mat4 lightVP(1);
  if (shadows) {
    r.ResizeShadow(q.shadowMapSize);
    float radius = sun->shadowDistance * 0.5f;
    // With a shadowDistance of 80 the radius is 40 and the centre lies 32 ahead. For light at
    // right angles to the view, that covers 8 units behind the camera to 72 in front.
    vec3 focus = mainCam->transform().position() + mainCam->transform().forward() * radius * 0.8f;
    // Snap to shadow texels so the edges do not crawl as the camera moves.
    float texel = 2 * radius / float(r.shadowSize);
    // lookAt fails when up is parallel to the view direction, so a nearly vertical sun uses z
    // instead.
    vec3 up = std::abs(sunDir.y) > 0.99f ? vec3(0, 0, 1) : vec3(0, 1, 0);
    // Looks from the origin, so the matrix only rotates. The box below moves instead, which keeps
    // the texel grid fixed to the world while the sun does not turn.
    glm::mat4 lightView = glm::lookAt(vec3(0), sunDir, up);
    vec3 ls = vec3(lightView * vec4(focus, 1));
    // With radius 40 and a 2048 map a texel is 80 / 2048 = 0.039 units, so 1.0 snaps to 25 texels,
    // 0.977.
    ls.x = std::floor(ls.x / texel) * texel, ls.y = std::floor(ls.y / texel) * texel;
    // View space looks down -z, hence the negated ls.z. The depth range reaches 200 units either
    // side of the focus, so casters outside the lit square's height still count.
    glm::mat4 proj = glm::ortho(ls.x - radius, ls.x + radius, ls.y - radius, ls.y + radius, -ls.z - 200.f, -ls.z + 200.f);
    lightVP = proj * lightView;
    glBindFramebuffer(GL_FRAMEBUFFER, r.shadowFbo);
    glViewport(0, 0, r.shadowSize, r.shadowSize);
    // glClear obeys the scissor box, so a leftover one would leave part of the map uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(r.prog.shadow);
    // This program shares the lit vertex shader, so the light's matrix stands in for the camera's
    // as well.
    glUniformMatrix4fv(U(r.prog.shadow, "uViewProj"), 1, GL_FALSE, glm::value_ptr(lightVP));
    glUniformMatrix4fv(U(r.prog.shadow, "uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightVP));
    glUniform1f(U(r.prog.shadow, "uTime"), Time::time());
    glDisable(GL_CULL_FACE);  // thin props (planes, ramps) still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the light, more on steep slopes, so surfaces do not
    // shadow themselves in stripes.
    glPolygonOffset(1.5f, 2.0f);
    // The full mask lets objects on layers a camera hides still cast shadows.
    drawBatches(r.prog.shadow, Frustum(lightVP), true, ~0u);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  // glClear ignores the viewport but obeys the scissor box, so this is what confines each camera's
  // clear to its own rectangle.
  glEnable(GL_SCISSOR_TEST);
  if (cams.empty()) {  // nothing looks at the scene: show the sky colour, not garbage
    glViewport(0, 0, drawSize.x, drawSize.y);
    glScissor(0, 0, drawSize.x, drawSize.y);
    glClearColor(env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  for (Camera* cam : cams) {
    // Taken from drawSize, not size, so split views keep their proportions at a reduced
    // resolution.
    glm::ivec4 px = cam->pixelRect(drawSize);
    glViewport(px.x, px.y, px.z, px.w);
    glScissor(px.x, px.y, px.z, px.w);
    float aspect = float(px.z) / float(px.w);
    glm::mat4 proj = cam->projectionMatrix(aspect);
    // The quality level may shorten the view but not lengthen it: a far clip of 1000 with a draw
    // distance of 300 becomes 300. The near + 1 floor keeps the planes apart.
    if (!cam->orthographic && cam->farClip > q.drawDistance) {
      proj = glm::perspective(glm::radians(cam->fieldOfView), aspect, cam->nearClip, std::max(cam->nearClip + 1.f, q.drawDistance));
    }
    glm::mat4 view = cam->viewMatrix();
    glm::mat4 vp = proj * view;
    vec3 camPos = cam->transform().position();

    if (cam->clear == ClearMode::SolidColor) {
      glClearColor(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, cam->backgroundColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      // Colour is kept, so a camera with a higher depth can draw over earlier ones without being
      // hidden by their depths. In sky mode the pass below fills the colour.
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (cam->clear == ClearMode::Sky) {
      glUseProgram(r.prog.sky);
      glm::mat4 inv = glm::inverse(vp);
      glUniformMatrix4fv(U(r.prog.sky, "uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
      glUniform3fv(U(r.prog.sky, "uZenith"), 1, glm::value_ptr(vec3(env.skyZenith)));
      glUniform3fv(U(r.prog.sky, "uHorizon"), 1, glm::value_ptr(vec3(env.skyHorizon)));
      glUniform3fv(U(r.prog.sky, "uGround"), 1, glm::value_ptr(vec3(env.groundColor)));
      // The sky neither tests nor writes depth, so whatever is drawn later covers it.
      glDepthMask(GL_FALSE);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glBindVertexArray(r.emptyVao);
      // No buffer feeds these three vertices; the shader has to place them by itself.
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glEnable(GL_CULL_FACE);
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_TRUE);
    }

    vec3 fogParams(env.fogStart, env.fogEnd, env.fogDensity);
    // The shaders get 0 for none, 1 for linear and 2 for exponential. A camera with fog turned off
    // overrides the environment.
    int fogMode = !cam->fog ? 0 : env.fog == FogMode::Linear ? 1 : env.fog == FogMode::Exponential ? 2 : 0;

    GLuint lp = r.prog.lit;
    glUseProgram(lp);
    glUniformMatrix4fv(U(lp, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniformMatrix4fv(U(lp, "uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightVP));
    glUniform1f(U(lp, "uTime"), Time::time());
    glUniform3fv(U(lp, "uSunDir"), 1, glm::value_ptr(sunDir));
    glUniform3fv(U(lp, "uSunColor"), 1, glm::value_ptr(sunColor));
    glUniform3fv(U(lp, "uSkyAmbient"), 1, glm::value_ptr(vec3(env.skyZenith) * env.ambientIntensity * 1.4f));
    glUniform3fv(U(lp, "uGroundAmbient"), 1, glm::value_ptr(vec3(env.groundColor) * env.ambientIntensity));
    glUniform3fv(U(lp, "uCameraPos"), 1, glm::value_ptr(camPos));
    glUniform1i(U(lp, "uFogMode"), fogMode);
    glUniform3fv(U(lp, "uFogColor"), 1, glm::value_ptr(vec3(env.fogColor)));
    glUniform3fv(U(lp, "uFogParams"), 1, glm::value_ptr(fogParams));
    // Samplers take unit numbers, not texture names: the material's texture sits on unit 0 and the
    // shadow map on unit 1.
    glUniform1i(U(lp, "uTex"), 0);
    glUniform1i(U(lp, "uShadow"), 1);
    glUniform1i(U(lp, "uShadows"), shadows ? 1 : 0);
    glUniform1f(U(lp, "uShadowStrength"), sun ? sun->shadowStrength : 0.f);
    glUniform1f(U(lp, "uShadowTexel"), 1.0f / float(r.shadowSize));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, r.shadowTex);
    // Runs before lines and particles, so their depth test finds the solid scene already in place.
    drawBatches(lp, Frustum(vp), false, cam->cullingMask);

    // Lines and particles: camera-facing quads in one stream, blended.
    GLuint bp = r.prog.billboard;
    glUseProgram(bp);
    glUniformMatrix4fv(U(bp, "uViewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(U(bp, "uCameraPos"), 1, glm::value_ptr(camPos));
    glUniform1i(U(bp, "uFogMode"), fogMode);
    glUniform3fv(U(bp, "uFogColor"), 1, glm::value_ptr(vec3(env.fogColor)));
    glUniform3fv(U(bp, "uFogParams"), 1, glm::value_ptr(fogParams));
    glUniform1i(U(bp, "uTex"), 0);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(r.billboardVao);
    glBindBuffer(GL_ARRAY_BUFFER, r.billboardVbo);
    // Draws the collected quads with one texture and empties the list. It writes to the bound
    // array buffer, so billboardVbo must still be bound when it is called.
    auto flush = [&](GLuint tex, bool round) {
      if (r.billboard.empty()) return;
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, tex);
      glUniform1i(U(bp, "uHasTex"), tex ? 1 : 0);
      glUniform1i(U(bp, "uRound"), round ? 1 : 0);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(r.billboard.size() * sizeof(BillboardVertex)), r.billboard.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, GLsizei(r.billboard.size()));
      ++stats_.drawCalls;
      r.billboard.clear();
    };
    auto quad = [&](vec3 a, vec3 b, vec3 c, vec3 d, vec2 uvMax, vec4 col) {
      BillboardVertex v[4] = {{a, {0, 0}, col}, {b, {uvMax.x, 0}, col}, {c, {uvMax.x, uvMax.y}, col}, {d, {0, uvMax.y}, col}};
      // Two triangles share the diagonal from a to c, which repeats two corners and needs no index
      // buffer.
      for (int i : {0, 1, 2, 0, 2, 3}) r.billboard.push_back(v[i]);
    };
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (LineRenderer* line : world.lines) {
      vec3 along = line->end - line->start;
      float len = glm::length(along);
      if (len < 1e-5f) continue;
      vec3 mid = (line->start + line->end) * 0.5f;
      // Perpendicular to both the line and the sight line, so the ribbon turns its flat side to
      // the camera.
      vec3 side = glm::cross(along, camPos - mid);
      // Looking straight along the line makes that product vanish. The small z in the substitute
      // axis keeps it usable for vertical lines too.
      if (glm::length(side) < 1e-6f) side = glm::cross(along, vec3(0, 1, 0.01f));
      side = glm::normalize(side) * (line->width * 0.5f);
      // v grows with length so the texture repeats instead of stretching: 5 units at a
      // textureScale of 2 run from 0 to 10.
      quad(line->start - side, line->start + side, line->end + side, line->end - side, vec2(1, len * line->textureScale), line->color);
      flush(r.Upload(line->texture), false);
    }
    vec3 camRight = cam->transform().right(), camUp = cam->transform().up();
    // Particles are still hidden by solid things but leave no depth, so overlapping ones blend
    // rather than cut each other out.
    glDepthMask(GL_FALSE);
    for (ParticleSystem* ps : world.particles) {
      const auto& s = ps->settings;
      if (ps->particles().empty()) continue;
      // Back to front inside a system so soft smoke layers correctly.
      std::vector<const Particle*> order;
      order.reserve(ps->particles().size());
      for (const Particle& p : ps->particles()) order.push_back(&p);
      // Sorts pointers, as the particle list is read-only here. Squared distances order the same
      // way as distances and save the roots.
      std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
        return glm::dot(a->position - camPos, a->position - camPos) > glm::dot(b->position - camPos, b->position - camPos);
      });
      for (const Particle* p : order) {
        float t = p->age / p->lifetime;
        // Half the interpolated size, since the quad reaches out both ways: from 0.5 to 2.2 at
        // half life the size is 1.35 and half is 0.675.
        float half = (p->size0 + (p->size1 - p->size0) * t) * 0.5f;
        vec4 col = glm::mix(s.colorStart, s.colorEnd, t);
        vec3 rx = camRight * half, uy = camUp * half;
        quad(p->position - rx - uy, p->position + rx - uy, p->position + rx + uy, p->position - rx + uy, vec2(1), col);
      }
      stats_.particles += int(order.size());
      // GL_ONE keeps the background in full and adds the particle's light to it. The mode differs
      // per system, so it must be set before that system's flush.
      glBlendFunc(GL_SRC_ALPHA, s.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      flush(0, true);
    }
    // The next camera's depth clear and opaque meshes rely on these three being back.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
  }
  // Must be off before the blit, which the scissor box would otherwise crop to the last camera's
  // rectangle.
  glDisable(GL_SCISSOR_TEST);

  if (drawFbo != framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Copies colour alone and smooths while stretching; depth is of no use past this point.
    glBlitFramebuffer(0, 0, drawSize.x, drawSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glBindVertexArray(0);
  glUseProgram(0);
}

// Reads a framebuffer back as tightly packed RGBA, top row first, the layout WritePng takes. The
// call waits until the GPU has finished drawing.
std::vector<uint8_t> Renderer::ReadPixels(unsigned framebuffer, glm::ivec2 size) {
  std::vector<uint8_t> rows(size_t(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL's rows run bottom up; images run top down.
  std::vector<uint8_t> out(rows.size());
  size_t stride = size_t(size.x) * 4;
  // At a height of 720, output row 0 comes from GL row 719.
  for (int y = 0; y < size.y; ++y)
    std::copy_n(&rows[size_t(size.y - 1 - y) * stride], stride, &out[size_t(y) * stride]);
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;  // a screenshot is opaque
  return out;
}

}  // namespace engine::render
