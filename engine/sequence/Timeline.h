#pragma once
// A cutscene timeline: keyframed transform tracks and timed markers played
// on game time. The intro's fly-over is one; pausing it holds every track
// where it is.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

struct TransformKey {
  float time;
  vec3 position;
  quat rotation;
};

class Timeline : public Component {
 public:
  struct Track {
    Ref<SceneObject> target;
    std::vector<TransformKey> keys;  // sorted by time
  };
  struct Marker {
    float time;
    std::function<void()> action;
  };

  std::vector<Track> tracks;
  std::vector<Marker> markers;
  // Called once when playback reaches duration (what the intro binds its
  // load to).
  std::function<void()> onFinished;
  float duration = 0.f;
  bool playOnAwake = true;

  void Play();  // from the start
  void Pause();
  void Resume();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  // Poses every track at t without firing markers.
  void Evaluate(float t);

  void Awake() override;
  void Update() override;

  // Catmull-Rom-free smooth step between keys: eased linear position and
  // slerped rotation, good enough for a camera flight.
  static TransformKey Sample(const std::vector<TransformKey>& keys, float t);

 private:
  float time_ = 0.f;
  bool playing_ = false;
  bool finished_ = false;
  size_t nextMarker_ = 0;
};

}  // namespace engine
