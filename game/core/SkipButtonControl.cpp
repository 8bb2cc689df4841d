#include "game/core/SkipButtonControl.h"

#include "game/core/Data.h"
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
  if (!isLoading) return;
  if (!intro_loading::Advance(loagingBar.get())) return;
  isLoading = false;
  intro_loading::StartGamePlay();
}
