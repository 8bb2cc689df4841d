#pragma once
// Something that presses: the live SDL event pump, an input script, a
// gamepad, the autoplay bot. The input service polls every installed source
// at the start of each frame, before Input applies what was fed, so a
// source's presses are read by that very frame.
namespace engine {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // frameTime: the game time the frame about to run will have (Time::time()
  // as its components will read it).
  virtual void Poll(float frameTime) = 0;
};

}  // namespace engine
