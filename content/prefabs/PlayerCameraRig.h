#pragma once
// The hero's follow camera as the gameplay scenes place it: the main camera
// with its orbit-and-crosshair behaviour, a small trigger so it notices
// water, and the full-screen water tint it shows there.
#include "content/prefabs/CameraOnlyLayer.h"
#include "engine/core/Mathf.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class PlayerCamera;

namespace content {

// Layers the hero's view is blocked by: plain geometry, both building
// layers and the camera-only shapes (tree crowns).
inline constexpr uint32_t kCameraLineOfSightMask = (1u << 0) | (1u << 12) | (1u << 23) | (1u << kCameraOnlyLayer);
// The camera rides on "Ignore Raycast" so its own trigger never stops the
// crosshair ray or the line-of-sight cast that start inside it.
inline constexpr int kCameraLayer = 2;

struct PlayerCameraRig {
  engine::SceneObject* camera = nullptr;  // tagged "MainCamera"
  PlayerCamera* follow = nullptr;
  engine::SceneObject* waterOverlay = nullptr;  // inactive until in water
};

// Where the follow camera comes to rest behind a hero standing at
// heroPosition facing yaw: a scene that starts the rig there shows the hero
// from the first frame instead of gliding in from wherever it stood.
engine::vec3 PlayerCameraRestPosition(const engine::vec3& heroPosition, float yaw);

// Places the rig at position looking along yaw (degrees); the follow camera
// finds the hero (tagged "Player") itself at start.
PlayerCameraRig BuildPlayerCameraRig(engine::Scene& scene, const engine::vec3& position, float yaw = 0.f);

}  // namespace content
