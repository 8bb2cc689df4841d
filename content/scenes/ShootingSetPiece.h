#pragma once
// A shooting level's targets: a man who holds a plank over his head with
// the level's bottles standing on it, the sparkle that shows where they
// will appear, each bottle's shatter and the set piece that raises them.
// The crosshair breaks a bottle; the crosshair on the man kills him.
namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

struct SetPieceLayout {
  int bottles = 3;
  // How far apart the bottles stand on the plank, in metres.
  float spacing = 0.8f;
};

// Built under parent (the level's target group), at the group's origin,
// facing back along the group's -z (toward the hero's stand). missionFail
// is the popup shown when the man dies.
engine::SceneObject& BuildShootingSetPiece(engine::Scene& s, engine::Transform& parent,
                                           const SetPieceLayout& layout, engine::SceneObject* missionFail);

// Where the bottles stand, in the group's frame: the test scripts aim at them.
float SetPieceBottleHeight();
float SetPieceBottleX(const SetPieceLayout& layout, int index);

}  // namespace content
