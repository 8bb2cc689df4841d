/*
 * Plays keyframed tracks and timed markers against one clock, time_. Each Update moves the clock,
 * poses the tracks, fires the markers now due and last reports the end. Awake sorts keys and
 * markers because the key search and the marker cursor both rely on ascending times.
 */
#include "engine/sequence/Timeline.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void Timeline::Awake() {
  std::sort(markers.begin(), markers.end(), [](auto& a, auto& b) { return a.time < b.time; });
  for (auto& t : tracks)
    std::sort(t.keys.begin(), t.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  if (playOnAwake) Play();
}

void Timeline::Play() {
  time_ = 0.f;
  nextMarker_ = 0;
  finished_ = false;
  playing_ = true;
  Evaluate(0.f);
}

void Timeline::Pause() { playing_ = false; }
void Timeline::Resume() {
  // Once finished, only Play starts it again.
  if (!finished_) playing_ = true;
}
void Timeline::Stop() {
  playing_ = false;
  time_ = 0.f;
  nextMarker_ = 0;
}

TransformKey Timeline::Sample(const std::vector<TransformKey>& keys, float t) {
  if (keys.empty()) return {t, vec3(0.f), quat(1, 0, 0, 0)};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  // The early returns above leave t strictly inside the keys, so hi is neither begin nor end and
  // hi - 1 exists.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const TransformKey& k) { return v < k.time; });
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float u = span > 0.f ? (t - lo->time) / span : 1.f;
  // Eases in and out of each key: 0.25 becomes 0.156, while 0.5 stays 0.5.
  u = u * u * (3.f - 2.f * u);
  return {t, Mathf::Lerp(lo->position, hi->position, u), Mathf::Slerp(lo->rotation, hi->rotation, u)};
}

void Timeline::Evaluate(float t) {
  for (auto& track : tracks) {
    if (!track.target || track.keys.empty()) continue;
    TransformKey k = Sample(track.keys, t);
    track.target->transform().SetPositionAndRotation(k.position, k.rotation);
  }
}

void Timeline::Update() {
  if (!playing_) return;
  time_ = std::min(time_ + Time::deltaTime(), duration);
  Evaluate(time_);
  while (nextMarker_ < markers.size() && markers[nextMarker_].time <= time_ + 1e-4f) {  // summed frame times drift
    // Copied, and the cursor moved on, before the call, so an action may edit markers or call
    // Play.
    auto action = markers[nextMarker_++].action;
    if (action) action();
  }
  if (time_ >= duration - 1e-4f && !finished_) {
    // Set before the callback, so a Play() inside onFinished is not undone.
    finished_ = true;
    playing_ = false;
    if (onFinished) onFinished();
  }
}

}  // namespace engine
