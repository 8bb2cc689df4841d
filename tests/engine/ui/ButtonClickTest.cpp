// Buttons answer scripted clicks exactly as a player's: by name or number,
// never when hidden, never through a panel that blocks the pointer.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::vec2;
using namespace engine::ui;

class ButtonClickTest : public testing_support::UiFixture {
 protected:
  std::vector<std::string> clickedNames;
  std::vector<int> clickedNumbers;

  // A button with a background image and a label child, bound the way a
  // menu binds many buttons to one handler.
  Button& AddButton(Scene& s, SceneObject& parent, const char* name, vec2 pos) {
    SceneObject& o = MakeElement(s, name, parent, {0.5f, 0.5f}, pos, {160, 60});
    o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.onClickName = [this](const std::string& n) { clickedNames.push_back(n); };
    SceneObject& label = MakeElement(s, "Label", o, {0.5f, 0.5f}, {0, 0}, {160, 60});
    label.AddComponent<Text>().text = name;
    return b;
  }
};

TEST_F(ButtonClickTest, ClickCallsTheHandlerWithTheButtonsName) {
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    AddButton(s, canvas, "PlayBtn", {-200, 0});
    AddButton(s, canvas, "ShopBtn", {200, 0});
  });
  ASSERT_TRUE(ClickButton("ShopBtn"));
  ASSERT_TRUE(ClickButton("PlayBtn"));
  EXPECT_EQ(clickedNames, (std::vector<std::string>{"ShopBtn", "PlayBtn"}));
}

TEST_F(ButtonClickTest, IntBoundButtonsPassTheirNumber) {
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    for (int level = 1; level <= 3; ++level) {
      std::string name = "Level" + std::to_string(level);
      SceneObject& o =
          MakeElement(s, name.c_str(), canvas, {0.5f, 0.5f}, {-300.f + 200.f * level, 0}, {120, 60});
      o.AddComponent<Image>();
      auto& b = o.AddComponent<Button>();
      b.clickArgument = level * 10;
      b.onClickInt = [this](int n) { clickedNumbers.push_back(n); };
    }
  });
  ClickButton("Level3");
  ClickButton("Level1");
  EXPECT_EQ(clickedNumbers, (std::vector<int>{30, 10}));
}

TEST_F(ButtonClickTest, PressAndReleaseMustBothLandOnTheButton) {
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    AddButton(s, canvas, "PlayBtn", {0, 0});
  });
  // Pressed on the button, dragged off and released elsewhere: no click.
  DragMouse({640, 360}, {100, 100});
  // Pressed elsewhere, released on the button: no click either.
  DragMouse({100, 100}, {640, 360});
  EXPECT_TRUE(clickedNames.empty());
  ClickButton("PlayBtn");
  EXPECT_EQ(clickedNames.size(), 1u);
}

struct HiddenCase {
  const char* what;
  void (*hide)(Scene&);
  bool clickOutside;
};

TEST_F(ButtonClickTest, HiddenButtonsAndEmptyScreenTakeNoClick) {
  const HiddenCase cases[] = {
      {"inactive button", [](Scene& s) { testing_support::FindAnyObject(s, "Hidden")->SetActive(false); },
       false},
      {"inactive parent panel",
       [](Scene& s) { testing_support::FindAnyObject(s, "Panel")->SetActive(false); }, false},
      {"disabled button component",
       [](Scene& s) {
         testing_support::FindAnyObject(s, "Hidden")->GetComponent<Button>()->SetEnabled(false);
       },
       false},
      {"not interactable",
       [](Scene& s) {
         testing_support::FindAnyObject(s, "Hidden")->GetComponent<Button>()->interactable = false;
       },
       false},
      {"click on empty screen", [](Scene&) {}, true},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.what);
    clickedNames.clear();
    Scene& s = LoadScene([&](Scene& s) {
      SceneObject& canvas = MakeCanvas(s);
      SceneObject& panel = MakeElement(s, "Panel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 400});
      AddButton(s, panel, "Hidden", {0, 0});
    });
    c.hide(s);
    Step();
    if (c.clickOutside) {
      DragMouse({20, 20}, {20, 20}, 1);
    } else {
      ASSERT_TRUE(ClickButton("Hidden"));
    }
    EXPECT_TRUE(clickedNames.empty());
  }
  // Shown again, the same button clicks: the cases above failed for the
  // reason they name, not because the click never arrived.
  testing_support::FindAnyObject(scene(), "Hidden")->SetActive(true);
  ClickButton("Hidden");
  EXPECT_EQ(clickedNames, (std::vector<std::string>{"Hidden"}));
}

TEST_F(ButtonClickTest, APanelOnTopBlocksTheButtonBelowUnlessItLetsClicksThrough) {
  Image* cover = nullptr;
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    AddButton(s, canvas, "UnderBtn", {0, 0});
    // A later sibling draws on top: a full-screen dimming panel.
    SceneObject& panel = MakeElement(s, "PausePanel", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rt = panel.GetComponent<RectTransform>();
    rt->Stretch();
    cover = &panel.AddComponent<Image>();
    cover->color = {0, 0, 0, 0.5f};
  });
  ClickButton("UnderBtn");
  EXPECT_TRUE(clickedNames.empty());

  cover->raycastTarget = false;
  ClickButton("UnderBtn");
  EXPECT_EQ(clickedNames, (std::vector<std::string>{"UnderBtn"}));

  cover->raycastTarget = true;
  cover->object().SetActive(false);
  ClickButton("UnderBtn");
  EXPECT_EQ(clickedNames.size(), 2u);
}

TEST_F(ButtonClickTest, TintFollowsHoverPressAndInteractable) {
  Button* b = nullptr;
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    b = &AddButton(s, canvas, "PlayBtn", {0, 0});
  });
  testing_support::MouseTo(engine(), {20, 20});
  EXPECT_EQ(b->currentTint(), b->normalColor);
  EXPECT_FALSE(ui().pointerOverElement());
  testing_support::MouseTo(engine(), {640, 360});
  EXPECT_TRUE(b->isHovered());
  EXPECT_TRUE(ui().pointerOverElement());
  EXPECT_EQ(b->currentTint(), b->highlightedColor);
  engine::Input::FeedMouseButton(0, true);
  Step();
  EXPECT_EQ(b->currentTint(), b->pressedColor);
  // Held and dragged off: no longer shown pressed, and the release there
  // does not click.
  testing_support::MouseTo(engine(), {20, 20});
  EXPECT_EQ(b->currentTint(), b->normalColor);
  engine::Input::FeedMouseButton(0, false);
  Step();
  b->interactable = false;
  Step();
  EXPECT_EQ(b->currentTint(), b->disabledColor);
  EXPECT_TRUE(clickedNames.empty());
}

TEST_F(ButtonClickTest, AHandlerMayHideItsOwnPanel) {
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    SceneObject& panel = MakeElement(s, "Panel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 400});
    Button& close = AddButton(s, panel, "CloseBtn", {0, 0});
    close.onClick = [&panel] { panel.SetActive(false); };
  });
  ClickButton("CloseBtn");
  ClickButton("CloseBtn");
  EXPECT_EQ(clickedNames.size(), 1u);
  EXPECT_FALSE(testing_support::FindAnyObject(scene(), "Panel")->activeSelf());
}

}  // namespace

namespace {

// Input scripts click buttons by name through the same pointer path: only
// what a player could click now, and a miss is a log line, not a stop.
TEST_F(ButtonClickTest, ScriptedButtonLinesClickWhatAPlayerCouldClick) {
  engine::Log::Clear();
  LoadScene([&](Scene& s) {
    SceneObject& canvas = MakeCanvas(s);
    AddButton(s, canvas, "btnPause", {-300, 0});
    AddButton(s, canvas, "btnHidden", {0, 200}).object().SetActive(false);
    AddButton(s, canvas, "btnOff", {0, -200}).interactable = false;
    AddButton(s, canvas, "btnCovered", {300, 0});
    SceneObject& cover = MakeElement(s, "Cover", canvas, {0.5f, 0.5f}, {300, 0}, {200, 100});
    cover.AddComponent<Image>();
    // Turned a quarter: a tall button whose unturned box (160x60) would miss
    // a point 60 px above its centre.
    AddButton(s, canvas, "btnTurned", {0, 0}).GetComponent<RectTransform>()->rotation = 90;
  });
  PlayInput(
      "0.05 button btnHidden\n0.1 button btnOff\n0.15 button btnCovered\n0.2 button btnNoSuch\n"
      "0.25 button btnPause\n0.35 button btnTurned\n");
  Step(40);
  EXPECT_EQ(clickedNames, (std::vector<std::string>{"btnPause", "btnTurned"}));
  for (const char* missed : {"btnHidden", "btnOff", "btnCovered", "btnNoSuch"})
    EXPECT_EQ(engine::Log::Count(std::string("no visible button \"") + missed + "\""), 1u) << missed;

  // The turned button takes the pointer where it shows, not where its
  // unturned box lies.
  EXPECT_NE(ui().Raycast({640, 300}), nullptr);
  EXPECT_EQ(ui().Raycast({700, 360}), nullptr);
}

}  // namespace

namespace {

// A click by name between frames reads the last layout; a button whose
// scene has been replaced since is no longer there to click, and looking
// for it must not touch what is gone.
TEST_F(ButtonClickTest, ALookupByNameAfterASceneLoadFindsNothingOfTheOldScene) {
  LoadScene([&](Scene& s) { AddButton(s, MakeCanvas(s), "btnGone", {0, 0}); });
  Step();
  ASSERT_TRUE(ui().ButtonPoint("btnGone").has_value());
  LoadScene([](Scene& s) { MakeCanvas(s); });
  EXPECT_FALSE(ui().ButtonPoint("btnGone").has_value());
  EXPECT_FALSE(engine::ScriptedInputSource::LocateButton("btnGone").has_value());
}

}  // namespace
