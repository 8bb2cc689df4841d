/*
 * Keeps the full text in story and types from that copy, because the label is emptied before the
 * coroutine starts.
 */
#include "game/ui/TypeWriter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void TypeWriter::Awake() {
  if (!txt) txt = GetComponent<engine::ui::Text>();
  if (!txt) return;
  story = txt->text;
  txt->text.clear();
  StartCoroutine(PlayText());
}

engine::Routine TypeWriter::PlayText() {
  for (char c : story) {
    co_await engine::WaitSeconds{kCharacterSeconds};
    if (txt) txt->text.push_back(c);
  }
}
