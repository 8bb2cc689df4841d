#pragma once
// The loading screen between the menu and a mode: one second after its
// scene starts it opens the scene of GlobalConstant::Mode. Also serves the
// replay scene, so "PlayPrevious" and the open-world button land here.
#include "engine/core/Component.h"

class LoadingScene : public engine::Component {
 public:
  void Start() override;

 private:
  void LoadScene();
};
