#pragma once
// Put on every object the traffic manager counts. When the object goes, for
// whatever reason (far-traffic removal, an explosion, the scene unloading),
// its slot is handed back so the manager can fill it again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/traffic/TrafficKind.h"

namespace kits {

class TrafficManager;

class TrafficMember : public engine::Component {
 public:
  TrafficKind kind = TrafficKind::Vehicle;
  engine::Ref<TrafficManager> manager;

  // Hands the slot back now instead of on destruction (a car the hero takes
  // over stops being traffic). Safe to call more than once.
  void Release();
  bool counted() const { return counted_; }

  void OnDestroy() override { Release(); }

 private:
  friend class TrafficManager;
  bool counted_ = false;
};

}  // namespace kits
