/*
 * Keeps one clip's clock: Start may begin it, Update feeds it frame time, and Advance wraps it or
 * stops it at the end.
 */
#include "engine/anim/Animation.h"

#include <cassert>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void Animation::Start() {
  assert(length > 0 && "a clip needs a length");
  if (playAutomatically && !autoDone_) Play();
  autoDone_ = true;
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::Play() {
  playing_ = true;
  time_ = 0;
}

void Animation::Stop() {
  playing_ = false;
  time_ = 0;
}

void Animation::Advance(float deltaTime) {
  if (!playing_ || length <= 0) return;
  time_ += deltaTime * speed;
  if (loop) {
    time_ = std::fmod(time_, length);
    // fmod keeps the sign, so a clip running backwards needs this: -0.25 of 1 becomes 0.75.
    if (time_ < 0) time_ += length;
  } else if (time_ >= length * (1 - 1e-5f)) {  // frame times sum a hair short of the end
    time_ = length;
    playing_ = false;
  }
}

}  // namespace engine
