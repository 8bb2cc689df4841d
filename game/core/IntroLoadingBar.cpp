#include "game/core/IntroLoadingBar.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/Data.h"

namespace intro_loading {

bool Advance(engine::ui::Image* bar) {
  if (!bar) return true;  // no bar in the scene: load at once rather than never
  bar->SetFillAmount(bar->fillAmount() + kStepPerFrame);
  // A hair of tolerance: eighty float steps of 0.01 land a rounding error
  // short of 0.8, and the bar must load on its 80th frame from empty.
  return bar->fillAmount() >= kLoadAt - 1e-5f;
}

void StartGamePlay() {
  engine::Engine::Current()->scenes().LoadScene("GamePlay");
  Data::Instance.SetFirstTimeRun(1);
}

}  // namespace intro_loading
