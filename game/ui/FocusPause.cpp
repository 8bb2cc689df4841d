#include "game/ui/FocusPause.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopSettings.h"
#include "game/ui/GameUI.h"

void FocusPause::OnApplicationFocus(bool focused) {
  if (focused) {
    Thaw();
    return;
  }
  if (frozen_ || !engine::DesktopSettings::pauseOnFocusLoss()) return;
  GameUI* hud = GameUI::Instance.get();
  if (!hud) return;
  const std::string open = hud->openPanelName();
  if (open == "pausePannel") return;  // already as still as it gets
  if (open == "-" && !hud->levelEndStarted()) {
    engine::Log::Info("focus lost: paused");
    hud->btnClick("btnPause");
    return;
  }
  // A panel the player was using stays; only the clock and the sound stop.
  savedTimeScale_ = engine::Time::timeScale();
  savedVolume_ = engine::AudioListener::volume();
  engine::Time::SetTimeScale(0.f);
  engine::AudioListener::SetVolume(0.f);
  frozen_ = true;
  engine::Log::Info("focus lost: frozen under ", open == "-" ? "the level end" : open);
}

void FocusPause::Thaw() {
  if (!frozen_) return;
  frozen_ = false;
  engine::Time::SetTimeScale(savedTimeScale_);
  engine::AudioListener::SetVolume(savedVolume_);
}

// A scene left while frozen (a load the focus loss did not stop) must not
// take the frozen clock and the silence into the next one.
void FocusPause::OnDestroy() { Thaw(); }
