/*
 * Keeps the desktop choices in static fields and mirrors them to a ConfigFile while one is bound.
 * Bind loads the fields from the file, the setters change field and file together, and Reset drops
 * the file and restores the defaults.
 */
#include "engine/platform/DesktopSettings.h"

#include <algorithm>
#include <memory>

#include "engine/platform/ConfigFile.h"

namespace engine {
namespace {

// Null while nothing is bound; the setters then change memory alone.
std::unique_ptr<ConfigFile> gFile;

constexpr const char* kWindow = "window";
constexpr const char* kPlay = "play";

// A size edited by hand to 0 or to a wall of monitors still opens a window
// the player can see and grab.
glm::ivec2 Sane(glm::ivec2 size) { return glm::clamp(size, glm::ivec2(320, 200), glm::ivec2(16384, 16384)); }

}  // namespace

std::string DesktopSettings::DefaultPath() { return ConfigFile::DefaultPath("settings.ini"); }

void DesktopSettings::Bind(const std::string& path) {
  // Must come first: the current fields serve as fallbacks below, and would otherwise carry over
  // from the file bound before.
  Reset();
  path_ = path;
  gFile = std::make_unique<ConfigFile>(path);
  gFile->Load();
  pauseOnFocusLoss_ = gFile->GetBool(kPlay, "pauseOnFocusLoss", pauseOnFocusLoss_);
  fullscreen_ = gFile->GetBool(kWindow, "fullscreen", fullscreen_);
  windowSize_ =
      Sane({gFile->GetInt(kWindow, "width", windowSize_.x), gFile->GetInt(kWindow, "height", windowSize_.y)});
}

void DesktopSettings::Reset() {
  gFile.reset();
  path_.clear();
  pauseOnFocusLoss_ = true;
  fullscreen_ = false;
  windowSize_ = {1280, 720};
}

void DesktopSettings::SetPauseOnFocusLoss(bool on) {
  pauseOnFocusLoss_ = on;
  if (gFile) gFile->SetBool(kPlay, "pauseOnFocusLoss", on);
}

void DesktopSettings::SetFullscreen(bool on) {
  fullscreen_ = on;
  if (gFile) gFile->SetBool(kWindow, "fullscreen", on);
}

void DesktopSettings::SetWindowSize(glm::ivec2 size) {
  windowSize_ = Sane(size);
  if (!gFile) return;
  // Holds the save until the function returns, so width and height go out in one write.
  ConfigFile::Edit edit(*gFile);
  gFile->SetInt(kWindow, "width", windowSize_.x);
  gFile->SetInt(kWindow, "height", windowSize_.y);
}

}  // namespace engine
