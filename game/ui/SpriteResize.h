#pragma once
// A backdrop picture that fills the main camera's orthographic view, at any
// screen shape. The picture is the object's mesh renderer (a flat quad); its
// size at scale 1 is the mesh's extent across and up (a quad lying flat
// counts its depth as its height).
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

class SpriteResize : public engine::Component {
 public:
  void Start() override;

  // The scale that makes a sprite of this size (world units at scale 1)
  // fill a view of this orthographic size on a screen of this shape; a
  // hair wider than the view so no seam shows at the edges.
  static engine::vec2 FillScale(engine::vec2 spriteSize, float orthographicSize, float screenWidth,
                                float screenHeight);
};
