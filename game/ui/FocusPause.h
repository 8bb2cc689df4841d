#pragma once
// Alt-tabbing away must not leave the game running or loud behind another
// window. With nothing open over the play it presses the HUD's "btnPause",
// so the player comes back to the pause panel; with an overlay or an end
// panel open (a store, the achievements, the big map, a level end on its
// way) it only freezes time and mutes, and gives both back when the focus
// returns, leaving the panel as it was. The player can switch it off in the
// menu's settings. Sits beside the HUD of every gameplay scene; the menus
// have none, so they keep running.
#include "engine/core/Component.h"

class FocusPause : public engine::Component {
 public:
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // Time and sound held by a freeze, for the focus's return.
  bool frozen() const { return frozen_; }

 private:
  void Thaw();
  bool frozen_ = false;
  float savedTimeScale_ = 1.f;
  float savedVolume_ = 1.f;
};
