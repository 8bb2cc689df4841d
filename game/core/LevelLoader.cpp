/*
 * LoadScene arms the bar, and Update advances it until gameplay loads.
 */
#include "game/core/LevelLoader.h"

#include "game/core/IntroLoadingBar.h"

void LevelLoader::OnEnable() {
  if (timeline) timeline->Pause();
}

void LevelLoader::LoadScene() {
  if (loadingPannel) loadingPannel->SetActive(true);
  if (SkipButton) SkipButton->SetActive(false);
  isLoading = true;
}

void LevelLoader::Update() {
  if (!isLoading) return;
  if (!intro_loading::Advance(loagingBar.get())) return;
  // Cleared so the next Update does not request the load again.
  isLoading = false;
  intro_loading::StartGamePlay();
}
