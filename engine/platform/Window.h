#pragma once
// The game's one window: SDL2 with an OpenGL 3.3 core context. It turns SDL
// events into Input feeds, focus changes into Engine::SetFocus and a close
// into Engine::Quit, and tells RenderContext the drawable size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

class Engine;

struct WindowOptions {
  std::string title = "Citybound";
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool vsync = true;
  // RGBA rows from the top, iconSize pixels square; none keeps the desktop's.
  std::vector<uint8_t> icon;
  int iconSize = 0;
};

class Window {
 public:
  // Null, with *why, when SDL has no video device or GL 3.3 is missing.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* why = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains the event queue into the engine.
  void PollEvents(Engine& engine);
  // Shows the finished frame (waits for the display when vsync is on).
  void Present();
  glm::ivec2 drawableSize() const;
  void SetVsync(bool on);
  bool vsync() const { return vsync_; }
  bool focused() const { return focused_; }
  // Fills the screen at the desktop's resolution, or goes back to the
  // window. F11 and Alt+Enter toggle it; the window follows
  // DesktopSettings::fullscreen() whoever changes it (the settings panel).
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // Relative mouse mode: the pointer hidden and held in the window, its
  // motion still reported (mouse look). False lets it go.
  void SetPointerCaptured(bool captured);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void PublishSize();
  // F11 and Alt+Enter belong to the window, not to the game.
  bool HandleShellKey(const void* sdlKeyEvent);
  void RememberSize();
  std::unique_ptr<Impl> impl_;
  bool vsync_ = true, focused_ = true, fullscreen_ = false;
};

}  // namespace engine
