/*
 * Ties a button to one of two desktop settings: a click reaches Flip, which writes the opposite of
 * value(), and Update builds the caption from the setting itself, so no copy of the state is kept
 * here.
 */
#include "game/ui/DesktopToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManger.h"

using engine::DesktopSettings;

void DesktopToggle::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick = [this] { Flip(); };
}

bool DesktopToggle::value() const {
  return setting == Setting::Fullscreen ? DesktopSettings::fullscreen() : DesktopSettings::pauseOnFocusLoss();
}

void DesktopToggle::Flip() {
  if (auto* sound = SoundManger::Instance.get()) sound->BtnClickSound();
  if (setting == Setting::Fullscreen)
    DesktopSettings::SetFullscreen(!value());
  else
    DesktopSettings::SetPauseOnFocusLoss(!value());
}

void DesktopToggle::Update() {
  if (!caption) return;
  const std::string text = label + (value() ? ": ON" : ": OFF");
  // Assigned only on a change, since this runs every frame.
  if (caption->text != text) caption->text = text;
}
