#pragma once
// The size of the window's drawable area in pixels. The window sets it on
// every resize; headless runs keep the default 1280x720, so layouts and hit
// tests behave the same with or without a display.
namespace engine::ui {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int width, int height);
  static void Reset() { SetSize(1280, 720); }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace engine::ui
