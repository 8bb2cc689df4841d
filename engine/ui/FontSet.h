#pragma once
// The interface's fonts: DejaVu Sans baked at a few sizes, so text is drawn
// from the nearest larger bake and stays sharp from small labels to big
// titles. Falls back to ImGui's built-in font when the TTF is missing.
#include <vector>

namespace engine::ui {

class FontSet {
 public:
  // Adds the bakes to the current ImGui context's atlas and builds it.
  void Build();
  // An ImFont* that draws cleanly at pixelSize.
  void* Pick(float pixelSize) const;
  bool usesTrueType() const { return trueType_; }

 private:
  std::vector<std::pair<float, void*>> bakes_;  // ascending size
  bool trueType_ = false;
};

}  // namespace engine::ui
