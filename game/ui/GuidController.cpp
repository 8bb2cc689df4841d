/*
 * Runs the dialogue box as a small state machine around one typing coroutine. ShowText and
 * ContinueButton lead into StartTyping, which launches TypeLine; typed out or skipped, the line
 * ends in FinishTyping, which swaps the skip button for the continue button. routine_ names the
 * coroutine that may still write the label, and EndDialogue is the shared way out for the last
 * line and the exit button.
 */
#include "game/ui/GuidController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GuideKeys.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void GuidController::Awake() { Instance = *this; }

void GuidController::OnDestroy() {
  // A newer box may have claimed Instance in its own Awake; that claim must survive this one's
  // end.
  if (Instance.get() == this) Instance = {};
}

void GuidController::Start() {
  if (engine::SceneObject* hero = scene().FindWithTag("Player")) player = *hero;
}

void GuidController::Update() {
  // The keyboard's way through a dialogue: the button on show.
  if (!isOpen() || !engine::Input::GetKeyDown("Return")) return;
  if (typing_)
    skipBtn();
  else
    ContinueButton();
}

bool GuidController::isOpen() const { return guidPannel && guidPannel->activeSelf(); }

void GuidController::ShowText() {
  // A point reached while another dialogue is still typing starts its own
  // from the first line: the old typing must not go on writing the label.
  turn = 0;
  Show(guidPannel, true);
  Show(mainControl, false);
  StartTyping();
}

void GuidController::StartTyping() {
  if (routine_) StopCoroutine(routine_);
  routine_ = 0;
  isSkip = false;
  typing_ = false;
  if (sentence) sentence->text.clear();
  Show(btnContinue, false);
  // An empty list types nothing but still offers the continue button, whose press then ends the
  // dialogue.
  if (turn < 0 || size_t(turn) >= sentenceList.size()) {
    FinishTyping();
    return;
  }
  Show(btnSkip, true);
  typing_ = true;
  routine_ = StartCoroutine(TypeLine(Wrap(GuideKeys::Fill(sentenceList[size_t(turn)]), wrapColumns)));
}

engine::Routine GuidController::TypeLine(std::string line) {
  for (char c : line) {
    // The flag is polled between characters, and the full line replaces the half already typed.
    if (isSkip) {
      isSkip = false;
      if (sentence) sentence->text = line;
      break;
    }
    if (sentence) sentence->text.push_back(c);
    co_await engine::WaitSeconds{kCharacterSeconds};
  }
  // Zeroed first, so no later StartTyping or EndDialogue tries to stop a coroutine that has run
  // out.
  routine_ = 0;
  FinishTyping();
}

void GuidController::FinishTyping() {
  typing_ = false;
  Show(btnSkip, false);
  Show(btnContinue, true);
}

void GuidController::skipBtn() { isSkip = true; }

void GuidController::ContinueButton() {
  Show(btnContinue, false);
  turn += 1;
  engine::Log::Info("guide: line ", turn);
  if (turn >= 0 && size_t(turn) < sentenceList.size()) {
    StartTyping();
    return;
  }
  EndDialogue();
}

void GuidController::ExitButton() { EndDialogue(); }

void GuidController::EndDialogue() {
  if (routine_) StopCoroutine(routine_);
  routine_ = 0;
  typing_ = false;
  isSkip = false;
  Show(mainControl, true);
  Show(guidPannel, false);
  // The hero may have been switched on after this box started.
  if (!player)
    if (engine::SceneObject* hero = scene().FindWithTag("Player")) player = *hero;
  if (player)
    if (auto* body = player->GetComponent<engine::RigidBody>()) body->isKinematic = false;
  GlobalConstant::isguide = false;
  turn = 0;
}

std::string GuidController::Wrap(const std::string& line, int columns) {
  if (columns <= 0) return line;
  std::string out = line;
  size_t lineStart = 0, lastSpace = std::string::npos;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\n') {
      lineStart = i + 1;
      lastSpace = std::string::npos;
      continue;
    }
    if (out[i] == ' ') lastSpace = i;
    // With columns 5, "go to the garage" breaks at index 5 and then, when i reaches 11, at index
    // 9, giving "go to", "the" and "garage"; the six letters of "garage" have no space to break
    // at.
    if (i - lineStart >= size_t(columns) && lastSpace != std::string::npos && lastSpace >= lineStart) {
      out[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return out;
}
