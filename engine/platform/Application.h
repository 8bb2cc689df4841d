#pragma once
// What the game asks of the program and the device: quit, the target frame
// rate, the mouse cursor, keeping the screen awake, opening a store page,
// and how much memory the device has.
#include <functional>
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
  // Replaces what OpenURL hands a checked address to (headless runs and
  // tests must not start a browser); empty puts xdg-open back.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

  // Whether the network can be reached. A desktop is taken to be online
  // (there is no cheap honest check, and a store video stand-in needs no
  // network); tests switch it off to walk the offline paths.
  static bool internetReachable() { return internetReachable_; }
  static void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }

 private:
  static inline int targetFrameRate_ = 60;
  static inline bool cursorVisible_ = true;
  static inline bool internetReachable_ = true;
  static inline UrlOpener urlOpener_;
};

}  // namespace engine
