#pragma once
// One end of a passenger fare: a trigger volume on the street. The pick-up
// holds the hero's car when it drives in, hands the car's passenger door,
// seat and handle to the waiting AIPassenger and switches him on; the
// drop-off, reached by the car he rides, switches him on again to get out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class AIPassenger;

class PassengerStop : public engine::Component {
 public:
  engine::Ref<AIPassenger> passenger;
  bool dropOff = false;

  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Where the fare stands, for the status line: "-" without a passenger,
  // else waiting, boarding, riding, leaving or gone.
  static const char* FareState();

 private:
  bool used_ = false;
};
