#pragma once
// The fake loading bar both intro loaders share: it grows by a fixed step
// per frame, not by load progress, and the real load starts at 80 %.
namespace engine::ui {
class Image;
}

namespace intro_loading {
inline constexpr float kStepPerFrame = 0.01f;
inline constexpr float kLoadAt = 0.8f;
// Advances the bar one frame; true in the frame the load should start (the
// caller then loads "GamePlay" and marks the first run done).
bool Advance(engine::ui::Image* bar);
// Loads "GamePlay" and sets the first-run flag.
void StartGamePlay();
}  // namespace intro_loading
