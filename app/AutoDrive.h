#pragma once
// --autodrive: the player's car is handed to the vehicle kit's AI once the
// level lets it go (after the race's start hold), and drives the path its
// race tracker heads for. A test and bot hook: a headless run can then
// drive a whole race without a scripted steering wheel.
#include "engine/core/Engine.h"

namespace app {

class AutoDrive : public engine::EngineService {
 public:
  void BeginFrame() override;
  void OnSceneLoaded(engine::Scene&) override;

 private:
  bool sawHold_ = false;
  bool engaged_ = false;
};

}  // namespace app
