#include "game/core/SkipButtonControl.h"

#include "game/core/Data.h"
#include "engine/input/Input.h"
#include "game/core/IntroLoadingBar.h"

void SkipButtonControl::Start() {
  if (skipButton) skipButton->SetActive(Data::Instance.GetFirestTimeRun() != 0);
}

void SkipButtonControl::LoadScene() {
  if (loadingPannel) loadingPannel->SetActive(true);
  if (skipButton) skipButton->SetActive(false);
  isLoading = true;
  if (timeline) timeline->Pause();
}

void SkipButtonControl::Update() {
  // Wherever the skip button shows, the keys a player reaches for to get
  // past an intro skip it too: Escape ("Cancel"), Space and Enter ("Submit").
  if (!isLoading && skipButton && skipButton->activeInHierarchy() &&
      (engine::Input::GetButtonDown("Cancel") || engine::Input::GetButtonDown("Submit")))
    LoadScene();
  if (!isLoading) return;
  if (!intro_loading::Advance(loagingBar.get())) return;
  isLoading = false;
  intro_loading::StartGamePlay();
}
