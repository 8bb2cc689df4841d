/*
 * FadeIn starts the fade and schedules FadeOut, which also does the swap.
 */
#include "game/core/ScreenManager.h"

void ScreenManager::FadeIn() {
  if (fadeInOut) fadeInOut->FadeIn();
  Invoke<&ScreenManager::FadeOut>(kSwapDelay);
}

void ScreenManager::FadeOut() {
  if (fadeInOut) fadeInOut->FadeOut();
  for (auto& o : ObjectOn)
    if (o) o->SetActive(true);
  // Runs second, so an object in both lists ends up off.
  for (auto& o : ObjectOf)
    if (o) o->SetActive(false);
}
