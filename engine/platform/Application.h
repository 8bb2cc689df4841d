#pragma once
// What the game asks of the program and the device: quit, the target frame
// rate, the mouse cursor, keeping the screen awake, opening a store page,
// and how much memory the device has.
#include <string>

namespace engine {

class Application {
 public:
  // Ends the frame loop after the current frame.
  static void Quit();
  // Frames per second the windowed loop aims for; 0 or less: as fast as
  // vsync allows.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static void SetCursorVisible(bool visible);
  static bool cursorVisible() { return cursorVisible_; }
  static void SetKeepScreenOn(bool on);
  // Opens a web address in the desktop's browser with xdg-open, without a
  // shell in between. Only http and https addresses are opened.
  static bool OpenURL(const std::string& url);
  // Physical memory in megabytes (0 when the system will not say).
  static int systemMemorySize();
  // True for addresses OpenURL would pass on.
  static bool IsOpenableUrl(const std::string& url);

 private:
  static inline int targetFrameRate_ = 60;
  static inline bool cursorVisible_ = true;
};

}  // namespace engine
