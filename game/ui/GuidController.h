#pragma once
// The tutorial's dialogue box, one per scene. A guide point hands it its
// lines and calls ShowText: the panel opens over the hidden game controls
// and types line `turn` a character at a time; skip shows the rest of the
// line at once, continue goes on to the next line, and after the last one
// (or on exit) the box closes and the hero is free again.
//
// Keyboard players may press Return for the button that shows (skip while
// a line types, continue after).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Text;
}

class GuidController : public engine::Component {
 public:
  static constexpr float kCharacterSeconds = 0.01f;

  static inline engine::Ref<GuidController> Instance;

  std::vector<std::string> sentenceList;
  engine::Ref<engine::ui::Text> sentence;
  int32_t turn = 0;
  engine::Ref<engine::SceneObject> guidPannel;
  engine::Ref<engine::SceneObject> mainControl;  // optional
  engine::Ref<engine::SceneObject> player;       // found by the tag "Player" before the first frame
  engine::Ref<engine::SceneObject> btnContinue;
  engine::Ref<engine::SceneObject> btnSkip;
  // The label breaks lines at '\n' only: lines longer than this many
  // characters are broken between words as they are typed (0: never).
  int wrapColumns = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowText();
  void ContinueButton();
  void skipBtn();
  void ExitButton();

  bool isOpen() const;
  // line with a '\n' put in place of the last space before each run of
  // more than columns characters; a longer word stays whole.
  static std::string Wrap(const std::string& line, int columns);
  bool isTyping() const { return typing_; }

 private:
  // Types sentenceList[turn], or nothing when turn is past the list.
  void StartTyping();
  engine::Routine TypeLine(std::string line);
  void FinishTyping();
  void EndDialogue();

  bool isSkip = false;
  bool typing_ = false;
  engine::RoutineId routine_{};
};
