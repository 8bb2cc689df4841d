#pragma once
// The one-clip player for props (a door that swings, a sign that spins): no
// state machine, just a clip that plays, loops or stops. Like the Animator it
// only keeps time; the renderer samples the prop's pose at time().
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
 public:
  std::string clipName = "Take";
  float length = 1.0f;  // seconds
  bool loop = false;
  float speed = 1.0f;
  // Starts the clip when the component is first enabled.
  bool playAutomatically = true;

  void Start() override;
  void Update() override;

  // From the clip's start, whether it was playing or not.
  void Play();
  // Stops and rewinds to the start.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip: wraps for a looping clip, rests at length once a
  // non-looping one has finished.
  float time() const { return time_; }
  float normalizedTime() const { return length > 0 ? time_ / length : 0.f; }
  void SetTime(float seconds) { time_ = seconds; }

  // Advances by deltaTime game seconds (Update passes the frame's).
  void Advance(float deltaTime);

 private:
  bool playing_ = false;
  bool autoDone_ = false;
  float time_ = 0;
};

}  // namespace engine
