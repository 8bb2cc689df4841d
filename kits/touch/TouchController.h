#pragma once
// The scene's on-screen touch controls: numbered touch zones (buttons) and
// sticks, addressed by their position in these lists. On the desktop the
// left mouse button is the finger: a press inside a visible control captures
// it until the button is let go.
//
// Drawing is the interface pass's job: it walks TouchInput::Controllers()
// and draws each visible zone (rect, label, held) and stick (rect, knob at
// center + knobOffset); nothing here draws.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "kits/touch/TouchStick.h"
#include "kits/touch/TouchZone.h"

namespace kits {

class TouchController : public engine::Component {
 public:
  std::vector<TouchZone> zones;
  std::vector<TouchStick> sticks;

  // Out of range: nullptr and a log line (layouts and game code disagree
  // softly; the game tests before use).
  TouchZone* zone(int index);
  TouchStick* stick(int index);
  void SetZoneOn(int index, bool on);
  void SetStickOn(int index, bool on);

  // Brings the controls up to this frame's pointer; runs once per frame,
  // on the first read or in Update, whichever comes first.
  void Refresh();

  ~TouchController() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Refresh(); }

 private:
  enum class Capture { None, Zone, Stick };
  Capture capture_ = Capture::None;
  int captured_ = -1;
  uint64_t refreshedFrame_ = ~uint64_t(0);
};

}  // namespace kits
