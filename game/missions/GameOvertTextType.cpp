/*
 * Empties the label on waking, retypes its text from a coroutine, then schedules a reload of the
 * current scene by name.
 */
#include "game/missions/GameOvertTextType.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

void GameOvertTextType::Awake() {
  if (!txt) txt = GetComponent<engine::ui::Text>();
  if (txt) {
    story = txt->text;
    txt->text.clear();
  }
  StartCoroutine(PlayText());
}

engine::Routine GameOvertTextType::PlayText() {
  for (char c : story) {
    if (txt) txt->text.push_back(c);
    co_await engine::WaitSeconds{kLetterSeconds};
  }
  // An empty story reaches this at once, so the reload still follows.
  Invoke<&GameOvertTextType::LoadLevel>(kReloadDelay);
}

void GameOvertTextType::LoadLevel() {
  if (auto* engine = engine::Engine::Current()) engine->scenes().LoadScene(scene().name());
}
