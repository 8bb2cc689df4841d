#pragma once
// The root of an interface: a screen-space overlay laid out on a reference
// resolution and scaled to the screen. Elements are the RectTransforms on
// its descendants, drawn in hierarchy order (later siblings on top).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  // The size the layout was designed for, in canvas units.
  vec2 referenceResolution{1280, 720};
  // 0 scales with the screen's width, 1 with its height, in between blends
  // the two (logarithmically, so a half-way canvas is fair to both).
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order draw later, on top, and take clicks first.
  int sortOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The whole screen, in screen pixels.
  Rect screenRect() const;

  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enabled canvases on active objects, in draw order.
  static std::vector<Canvas*> ActiveCanvases();

 private:
  static inline std::vector<Canvas*> live_;
  uint64_t enableSerial_ = 0;
  static inline uint64_t serial_ = 0;
};

}  // namespace engine::ui
