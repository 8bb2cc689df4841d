#pragma once
// A text label inside its rectangle. Lines break at '\n' only; each line is
// aligned on its own.
#include <string>

#include "engine/ui/UiElement.h"

namespace engine::ui {

class Text : public UiElement {
 public:
  std::string text;
  float fontSize = 24.f;  // canvas units, scaled with the canvas
  Color color = Colors::Black;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool outline = false;
  Color outlineColor = Colors::Black;
  float outlineDistance = 1.f;  // canvas units

  void Draw(Painter& painter, const Rect& r) override;
};

}  // namespace engine::ui
