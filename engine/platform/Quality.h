#pragma once
// The graphics quality level (0 low, 1 medium, 2 high) and what each level
// changes. The renderer and particle systems read Quality::current() every
// frame, so switching the level from the menu takes effect at once.
namespace engine {

struct QualitySettings {
  int level = 2;
  float resolutionScale = 1.0f;  // fraction of the window's pixels drawn
  bool shadows = true;
  int shadowMapSize = 2048;
  float drawDistance = 400.0f;   // camera far plane cap, metres
  float particleScale = 1.0f;    // multiplies every emission count
};

class Quality {
 public:
  static constexpr int kLevels = 3;
  // The settings of level 0, 1 or 2; out-of-range levels clamp.
  static QualitySettings ForLevel(int level);
  static void SetLevel(int level);
  static int level() { return current_.level; }
  static const QualitySettings& current() { return current_; }

 private:
  static inline QualitySettings current_{};
};

}  // namespace engine
