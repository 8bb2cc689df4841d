#pragma once
// The orbit camera's help overlay: four lines down the top-left corner in
// every interface pass while the component is on.
#include <array>
#include <string_view>

#include "engine/core/Component.h"

class HelpText : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 4> kLines = {
      "Move mouse to move look-at point", "Use up and down arrows to change height", "Left-drag to orbit camera",
      "Right-drag to zoom camera"};

  void OnGUI() override;
};
