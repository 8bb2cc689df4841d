#pragma once
// A coloured or textured rectangle, optionally filled only in part: bars,
// cooldown rings, loading meters. Panels are plain images.
#include <memory>

#include "engine/ui/UiElement.h"

namespace engine::render {
class Texture;
}

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public UiElement {
 public:
  Color color = Colors::White;
  TextureId texture = 0;
  // A picture made in code (an icon, a dial face), tinted by color. The
  // renderer uploads it when a frame is drawn; without one (headless, or
  // before the first drawn frame) the image shows its colour alone.
  // Wins over texture when both are set.
  std::shared_ptr<render::Texture> sprite;
  FillMethod fillMethod = FillMethod::None;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from
  // the bottom, 1 from the top. Radial: 0 starts at the top, 1 right,
  // 2 bottom, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Held within 0..1.
  void SetFillAmount(float amount);

  void Draw(Painter& painter, const Rect& r) override;

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine::ui
