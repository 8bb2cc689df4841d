/*
 * Lays out a closed test yard and puts one controllable walker in it, with the camera as the
 * walker's child. The pieces are made in order because later ones lean on earlier ones: the
 * controller takes the collider that came with the walker's box, and the camera needs the walker's
 * transform as its parent.
 */
#include "content/scenes/WallWalkScene.h"

#include "content/scenes/ScenePieces.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "game/rope/QM_CharController.h"

namespace content {

using namespace engine;

void BuildWallWalk(Scene& s) {
  auto& sun = s.CreateObject("Sun");
  sun.transform().SetEulerAngles(vec3(55, 30, 0));
  sun.AddComponent<render::Light>();

  // A 24 m square yard, walls 12 m high, a ceiling over it all: every side
  // is somewhere to walk.
  const vec4 stone{0.7f, 0.66f, 0.6f, 1}, brick{0.66f, 0.4f, 0.32f, 1};
  Ground(s, vec2(30, 30), vec4(0.5f, 0.55f, 0.45f, 1), nullptr);
  // Walls are 1 thick and centred 12.5 out, so their inner faces stand at 12 and leave the 24
  // between them; the ceiling's 26 reaches their outer faces at 13.
  SolidBox(s, "Wall North", vec3(24, 12, 1), brick, vec3(0, 0, 12.5f));
  SolidBox(s, "Wall South", vec3(24, 12, 1), brick, vec3(0, 0, -12.5f));
  SolidBox(s, "Wall East", vec3(1, 12, 24), stone, vec3(12.5f, 0, 0));
  SolidBox(s, "Wall West", vec3(1, 12, 24), stone, vec3(-12.5f, 0, 0));
  SolidBox(s, "Ceiling", vec3(26, 1, 26), vec4(0.55f, 0.58f, 0.62f, 1), vec3(0, 12, 0));

  // The walker: a box body that ignores the world's gravity, its own pulls.
  auto& walker =
      SolidBox(s, "Wall Walker", vec3(0.8f, 1.6f, 0.8f), vec4(0.2f, 0.5f, 0.9f, 1), vec3(0, 0.05f, -4));
  walker.SetTag("Player");
  auto& body = walker.AddComponent<RigidBody>();
  body.useGravity = false;
  body.mass = 1;
  auto& control = walker.AddComponent<QM_CharController>();
  control.boxCollider = walker.GetComponent<BoxCollider>();

  // As a child it turns with the walker, keeping the same view on a wall or ceiling. At the start
  // it stands at z = -4 - 6 = -10, 2 short of the south wall's face.
  auto& cam = s.CreateObject("Main Camera", &walker.transform());
  cam.SetTag("MainCamera");
  cam.transform().SetLocalPosition(vec3(0, 3, -6));
  cam.transform().SetLocalEulerAngles(vec3(15, 0, 0));
  cam.AddComponent<render::Camera>();
}

}  // namespace content
