#pragma once
// The player's desktop choices, kept beside the controls in the settings
// file (not in the profile: they belong to this machine, not to the
// player's progress): pause when the window loses the focus, fullscreen,
// and the window's size. Headless runs and tests keep the defaults and
// never read or write the player's file.
#include <string>

#include "engine/core/Mathf.h"

namespace engine {

class DesktopSettings {
 public:
  static bool pauseOnFocusLoss() { return pauseOnFocusLoss_; }
  static bool fullscreen() { return fullscreen_; }
  static glm::ivec2 windowSize() { return windowSize_; }

  // Each setter writes the file at once when one is bound.
  static void SetPauseOnFocusLoss(bool on);
  static void SetFullscreen(bool on);
  static void SetWindowSize(glm::ivec2 size);

  // Reads path (a missing file is the defaults) and writes every later
  // change back to it. Lines it cannot read are reported once each and
  // keep their defaults.
  static void Bind(const std::string& path);
  // Back to the defaults, bound to no file (tests, headless runs).
  static void Reset();
  static const std::string& path() { return path_; }

  // $XDG_CONFIG_HOME/citybound/settings.ini, else ~/.config/citybound/settings.ini.
  static std::string DefaultPath();

 private:
  static inline bool pauseOnFocusLoss_ = true;
  static inline bool fullscreen_ = false;
  static inline glm::ivec2 windowSize_{1280, 720};
  static inline std::string path_;
};

}  // namespace engine
