#pragma once
// Interface tests drive the canvas by name through the injected mouse, a
// frame at a time, the way a player's clicks arrive.
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/SceneObject.h"
#include "tests/support/SceneFixture.h"

namespace engine::ui {
class UiService;
}

namespace testing_support {

// Finds a scene object by name, active or not.
engine::SceneObject* FindAnyObject(engine::Scene& scene, std::string_view name);

// Presses and releases the left button over the centre of the named
// element's screen rectangle, stepping a frame after each event. Returns
// false when no object has that name (the click is not made).
bool ClickButton(engine::Engine& engine, engine::Scene& scene, std::string_view name);
// Moves the mouse to p and steps a frame.
void MouseTo(engine::Engine& engine, engine::vec2 p);
// Presses at from, moves to to in steps frames, releases there.
void DragMouse(engine::Engine& engine, engine::vec2 from, engine::vec2 to, int steps = 5);

class UiFixture : public SceneFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool ClickButton(std::string_view name) { return testing_support::ClickButton(engine(), scene(), name); }
  void DragMouse(engine::vec2 from, engine::vec2 to, int steps = 5) {
    testing_support::DragMouse(engine(), from, to, steps);
  }
  engine::ui::UiService& ui() { return *ui_; }

  // Builders, as a scene's content would write them.
  static engine::SceneObject& MakeCanvas(engine::Scene& s, engine::vec2 reference = {1280, 720},
                                         float match = 0.f);
  // An element with a fixed size anchored at one point of its parent.
  static engine::SceneObject& MakeElement(engine::Scene& s, const char* name, engine::SceneObject& parent,
                                          engine::vec2 anchor, engine::vec2 position, engine::vec2 size);

 private:
  engine::ui::UiService* ui_ = nullptr;
};

}  // namespace testing_support
