#pragma once
// The quit button's target.
#include "engine/core/Component.h"

class ApplicationManager : public engine::Component {
 public:
  // Ends the program after the current frame. Bound in the scene.
  void Quit();
};
