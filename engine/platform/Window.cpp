/*
 * Opens an SDL window with an OpenGL context, keeps it in step with the desktop settings and
 * passes its events on to the game. Open builds the parts in order (video, window, context) and
 * undoes the earlier ones when a later one fails; the destructor takes them down in reverse.
 * PollEvents is the hub afterwards: it first applies a changed fullscreen setting, then sends each
 * event to Input, the UI or the engine. Size changes pass through PublishSize, so the renderer and
 * the UI work from the same numbers.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiService.h"

namespace engine {

namespace {

bool IsInvisibleDriver(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// Used only in error messages. An empty variable counts as unset; with WAYLAND_DISPLAY=wayland-0
// and DISPLAY=:0 the text is: the Wayland display "wayland-0" and the X display ":0".
std::string DisplayName() {
  const char* x = SDL_getenv("DISPLAY");
  const char* w = SDL_getenv("WAYLAND_DISPLAY");
  std::string name;
  if (w && *w) name = std::string("the Wayland display \"") + w + "\"";
  if (x && *x) name += (name.empty() ? "" : " and ") + std::string("the X display \"") + x + "\"";
  return name.empty() ? "no display" : name;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string* why) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
    if (why) *why = what + ": " + SDL_GetError();
    return nullptr;
  };
  // Only the desktops the environment names are tried: probing Wayland
  // without a compositor prints libwayland's complaints to the terminal.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    const char* w = SDL_getenv("WAYLAND_DISPLAY");
    // SDL tries the listed drivers from left to right, so X11 is the second choice on a Wayland
    // desktop.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, w && *w ? "wayland,x11" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
      // Without a forced driver the likely cause is the display, so the message names it; a forced
      // driver gets SDL's own error text instead.
      if (why) *why = DisplayName() + " cannot be reached";
      return nullptr;
    }
    return fail("SDL cannot start video");
  }
  // With a stale DISPLAY SDL falls through X11 and Wayland to a driver that
  // draws nowhere: a game nobody can see. Only a run that asked for such a
  // driver by name (tests, SDL_VIDEODRIVER=offscreen) gets one.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && IsInvisibleDriver(driver)) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Compared without regard to case, as IsInvisibleDriver does, so SDL_VIDEODRIVER=Dummy still
    // counts as asking for "dummy".
    if (!asked || SDL_strcasecmp(asked, driver) != 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      if (why) *why = DisplayName() + " cannot be reached";
      return nullptr;
    }
  }
  // SDL reads the context version, profile and buffer sizes when it creates the window and the
  // context, so they have to be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.size.x,
                                  o.size.y, flags);
  if (!impl->window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("SDL cannot open a window");
  }
  impl->gl = SDL_GL_CreateContext(impl->window);
  if (!impl->gl) {
    SDL_DestroyWindow(impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("no OpenGL 3.3 core context");
  }
  // The icon is optional, and a buffer too short for its stated size is skipped, since SDL would
  // read past its end. A size of 64 needs 64 * 64 * 4 = 16384 bytes. The casts do the product in
  // size_t, where a large iconSize does not overflow int.
  if (!o.icon.empty() && o.iconSize > 0 && o.icon.size() >= size_t(o.iconSize) * size_t(o.iconSize) * 4) {
    // The surface borrows the pixels instead of copying them, with iconSize * 4 bytes per row. SDL
    // takes a non-const pointer, hence the cast.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(o.icon.data()), o.iconSize,
                                                           o.iconSize, 32, o.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
      SDL_SetWindowIcon(impl->window, icon);
      // SDL keeps its own copy of the icon, so the surface can go at once.
      SDL_FreeSurface(icon);
    }
  }
  // The game is played with a gamepad-like feel for minutes without input
  // reaching the desktop: the screen saver must not dim it.
  SDL_DisableScreenSaver();
  // The constructor is private, which rules out make_unique here.
  std::unique_ptr<Window> w(new Window(std::move(impl)));
  w->SetVsync(o.vsync);
  // The window was already created with this mode, so the flag is only recorded; SetFullscreen
  // would also write the desktop setting.
  w->fullscreen_ = o.fullscreen;
  w->PublishSize();
  return w;
}

Window::~Window() {
  // The render context is marked as gone while GL still exists, before anything it stands for is
  // destroyed.
  render::RenderContext::Set(false, {0, 0}, 0);
  SDL_GL_DeleteContext(impl_->gl);
  SDL_DestroyWindow(impl_->window);
  SDL_EnableScreenSaver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

// Has to run after every change of size: the Screen event in PollEvents reads its numbers back
// from ui::Screen.
void Window::PublishSize() {
  glm::ivec2 size = drawableSize();
  render::RenderContext::Set(true, size, 0);
  ui::Screen::SetSize(size.x, size.y);
}

// vsync_ keeps what was asked for, not what the driver granted.
void Window::SetVsync(bool on) {
  // Adaptive vsync first (tears instead of halving the rate on a late frame).
  vsync_ = on;
  // An interval of -1 asks for adaptive vsync. Where the driver lacks it the call fails and the
  // next line sets plain vsync, 1.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetFullscreen(bool on) {
  // The setting is written even when the window is already in the wanted mode. PollEvents makes
  // the window follow the setting, so a toggle by key that left the old value there would be
  // undone at the next poll.
  if (DesktopSettings::fullscreen() != on) DesktopSettings::SetFullscreen(on);
  if (on == fullscreen_) return;
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("window: cannot ", on ? "fill the screen" : "leave fullscreen", ": ", SDL_GetError());
    return;
  }
  // Changed only once SDL has agreed, so fullscreen_ tells the mode the window is really in.
  fullscreen_ = on;
  PublishSize();
}

// Returns true when the key is the window's own. Releases and repeats of a toggle key are
// swallowed too, so the game sees no part of the press, but only the first key-down toggles.
bool Window::HandleShellKey(const void* event) {
  const auto& key = *static_cast<const SDL_KeyboardEvent*>(event);
  const SDL_Keycode k = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool toggle = k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER));
  if (!toggle) return false;
  if (key.type == SDL_KEYDOWN && !key.repeat) SetFullscreen(!fullscreen_);
  return true;
}

void Window::RememberSize() {
  // The fullscreen size is the screen's: the window's own size is what a
  // return from fullscreen, and the next start, should get back.
  if (fullscreen_ || (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  // A drag of the border sends many size events; the comparison avoids writing a size that is
  // already stored.
  if (w > 0 && h > 0 && glm::ivec2(w, h) != DesktopSettings::windowSize()) DesktopSettings::SetWindowSize({w, h});
}

void Window::Present() { SDL_GL_SwapWindow(impl_->window); }

void Window::SetPointerCaptured(bool captured) {
  // Some drivers (the offscreen one among them) cannot; the pointer then
  // stays visible and look still works from the motion SDL reports.
  SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

namespace {
// SDL numbers the buttons left 1, middle 2, right 3, while Input gets left 0, right 1, middle 2.
// Other buttons give -1, which PollEvents drops.
int MouseButton(Uint8 sdl) {
  switch (sdl) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

void Window::PollEvents(Engine& engine) {
  // Catches a change made elsewhere, such as in the settings panel, before this round of events is
  // handled.
  if (DesktopSettings::fullscreen() != fullscreen_) SetFullscreen(DesktopSettings::fullscreen());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (HandleShellKey(&e.key)) break;
        if (e.key.repeat) break;  // a held key is one press
        // SDL gives an empty name for a key it cannot name; such a key is not fed.
        if (const char* name = SDL_GetKeyName(e.key.keysym.sym); name && *name)
          Input::FeedKey(name, e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEMOTION:
        Input::FeedMouseMove(vec2(float(e.motion.x), float(e.motion.y)),
                             vec2(float(e.motion.xrel), float(e.motion.yrel)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (int b = MouseButton(e.button.button); b >= 0)
          Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its motion with the opposite sign. Multiplying by -1 brings it
        // back, so a y of -1 becomes 1 and both kinds of wheel scroll alike.
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        const vec2 wheel = vec2(float(e.wheel.x), float(e.wheel.y)) * dir;
        Input::Notify({InputEvent::Kind::Wheel, {}, false, {}, wheel, 0.f});
        ui::UiService::FeedScrollWheel(wheel);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          focused_ = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          Input::Notify({InputEvent::Kind::Focus, {}, focused_, {}, {}, 0.f});
          // Keys held while the focus left never see their release.
          if (!focused_) Input::ReleaseAll();
          Input::SetFocused(focused_);
          engine.SetFocus(focused_);
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // Published first, because the Screen event below takes its width and height from
          // ui::Screen.
          PublishSize();
          RememberSize();
          Input::Notify({InputEvent::Kind::Screen,
                         {},
                         false,
                         vec2(float(ui::Screen::width()), float(ui::Screen::height())),
                         {},
                         0.f});
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
