// The mouse and the interface share the left button: a click that lands on
// a button is the button's and never fires; a captured pointer looks
// around and clicks nothing. Without a pointer, the arrow keys or the pad
// walk a highlight over the buttons and Return or A presses; Escape or B
// takes the top-most panel's way back.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Input;
using engine::PointerMode;
using engine::Scene;
using engine::SceneObject;
using engine::vec2;
using namespace engine::ui;

class PointerAndFocusTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    UiFixture::TearDown();
  }
  Button& AddButton(Scene& s, SceneObject& parent, const char* name, vec2 pos) {
    auto& o = MakeElement(s, name, parent, {0.5f, 0.5f}, pos, {200, 60});
    o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.onClickName = [this](const std::string& n) { clicks.push_back(n); };
    return b;
  }
  // One frame with the left button down at p, one with it up.
  void ClickAt(vec2 p, bool& firedWhileDown) {
    testing_support::MouseTo(engine(), p);
    Input::FeedMouseButton(0, true);
    Step();
    firedWhileDown = Input::GetButton("Fire");
    Input::FeedMouseButton(0, false);
    Step();
  }
  void Tap(const char* key) {
    Input::FeedKey(key, true);
    Step();
    Input::FeedKey(key, false);
    Step();
  }
  std::vector<std::string> clicks;
};

TEST_F(PointerAndFocusTest, AClickOnAButtonNeverFiresButOneOnTheWorldDoes) {
  LoadScene([&](Scene& s) { AddButton(s, MakeCanvas(s), "btnShop", {0, 0}); });
  Step();
  struct Case {
    const char* what;
    PointerMode mode;
    vec2 at;
    bool fires;
    bool clicksButton;
  };
  const Case cases[] = {
      {"free pointer on the button", PointerMode::Free, {640, 360}, false, true},
      {"free pointer on the world", PointerMode::Free, {100, 100}, true, false},
      {"captured pointer over the hidden button", PointerMode::Captured, {640, 360}, true, false},
      {"nobody manages the pointer (tests)", PointerMode::Unmanaged, {640, 360}, false, true},
  };
  for (const Case& c : cases) {
    clicks.clear();
    Input::SetPointerMode(c.mode);
    bool fired = false;
    ClickAt(c.at, fired);
    EXPECT_EQ(fired, c.fires) << c.what;
    EXPECT_EQ(clicks.size(), c.clicksButton ? 1u : 0u) << c.what;
  }
}

TEST_F(PointerAndFocusTest, AMarkedPanelWantsThePointerWhileItShows) {
  SceneObject* panel = nullptr;
  LoadScene([&](Scene& s) {
    auto& canvas = MakeCanvas(s);
    panel = &MakeElement(s, "pausePannel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 400});
    panel->AddComponent<PointerPanel>();
    AddButton(s, *panel, "btnResume", {0, 0});
    panel->SetActive(false);
  });
  Step();
  EXPECT_FALSE(ui().pointerWanted());
  panel->SetActive(true);
  Step();
  EXPECT_TRUE(ui().pointerWanted());
  panel->SetActive(false);
  Step();
  EXPECT_FALSE(ui().pointerWanted());
}

// Three buttons in a column on a marked panel, one beside the middle one,
// and a HUD button outside the panel the highlight must never reach.
TEST_F(PointerAndFocusTest, TheHighlightWalksThePanelsButtonsAndSubmitPresses) {
  LoadScene([&](Scene& s) {
    auto& canvas = MakeCanvas(s);
    AddButton(s, canvas, "btnHud", {-500, 0});
    auto& panel = MakeElement(s, "Panel", canvas, {0.5f, 0.5f}, {0, 0}, {800, 500});
    panel.AddComponent<PointerPanel>();
    AddButton(s, panel, "Top", {0, 150});
    AddButton(s, panel, "Middle", {0, 0});
    AddButton(s, panel, "Side", {280, 0});
    AddButton(s, panel, "Bottom", {0, -150});
  });
  Step();
  auto lit = [&]() -> std::string {
    Button* b = ui().focusedButton();
    return b ? b->object().name() : "-";
  };
  // Return before any move presses nothing: nothing is highlighted yet.
  Tap("Return");
  EXPECT_TRUE(clicks.empty());
  const std::pair<const char*, const char*> walk[] = {
      {"Down", "Top"},                                            // the first move lights the top-left button
      {"Down", "Middle"}, {"Right", "Side"},  {"Right", "Side"},  // the edge holds
      {"Left", "Middle"}, {"Down", "Bottom"}, {"Down", "Bottom"}, {"Up", "Middle"},
  };
  for (auto [key, expected] : walk) {
    Tap(key);
    EXPECT_EQ(lit(), expected) << "after " << key;
  }
  Tap("Return");
  EXPECT_EQ(clicks, std::vector<std::string>{"Middle"});
  // The pad's d-pad and A do the same through the actions.
  Tap("Pad Up");
  EXPECT_EQ(lit(), "Top");
  Tap("Pad A");
  EXPECT_EQ(clicks.back(), "Top");
  // Moving the mouse hands the choice back to the pointer.
  testing_support::MouseTo(engine(), {10, 10});
  EXPECT_EQ(lit(), "-");
}

TEST_F(PointerAndFocusTest, WithoutAPanelTheHighlightWorksOnlyInAMenu) {
  LoadScene([&](Scene& s) { AddButton(s, MakeCanvas(s), "btnPause", {0, 0}); });
  Step();
  Input::SetSituation(engine::situation::kOnFoot);
  Tap("Down");  // the hero walks; the HUD stays as it is
  EXPECT_EQ(ui().focusedButton(), nullptr);
  Input::SetSituation(engine::situation::kMenu);
  Tap("Down");
  ASSERT_NE(ui().focusedButton(), nullptr);
  EXPECT_EQ(ui().focusedButton()->object().name(), "btnPause");
}

TEST_F(PointerAndFocusTest, CancelTakesTheTopPanelsWayBackButNeverThePanelItsPressOpened) {
  // A settings page with a way back, and over it a rebinding page whose
  // way back is held while it waits for a key.
  BackAction* settingsBack = nullptr;
  BackAction* pageBack = nullptr;
  bool waiting = false;
  SceneObject* page = nullptr;
  LoadScene([&](Scene& s) {
    auto& canvas = MakeCanvas(s);
    auto& settings = MakeElement(s, "settings", canvas, {0.5f, 0.5f}, {0, 0}, {800, 500});
    settingsBack = &settings.AddComponent<BackAction>();
    settingsBack->button = AddButton(s, settings, "btnBackSetting", {-250, 180});
    auto& p = MakeElement(s, "controls", canvas, {0.5f, 0.5f}, {0, 0}, {700, 400});
    pageBack = &p.AddComponent<BackAction>();
    Button& back = AddButton(s, p, "btnBackControls", {-200, 150});
    back.onClickName = [&, pp = &p](const std::string& n) {
      clicks.push_back(n);
      pp->SetActive(false);
    };
    pageBack->button = back;
    pageBack->holds = [&waiting] { return waiting; };
    p.SetActive(false);
    page = &p;
  });
  Step();
  struct Row {
    const char* what;
    bool pageShows;
    bool openedByThePress;  // the page shows up in the frame of the press
    bool pageWaits;
    const char* key;
    std::vector<std::string> clicked;
  };
  const Row rows[] = {
      {"the top panel goes back", true, false, false, "Escape", {"btnBackControls"}},
      {"then the one under it", false, false, false, "Pad B", {"btnBackSetting"}},
      {"a panel opened by the press stays", true, true, false, "Escape", {}},
      {"a held way back goes nowhere", true, false, true, "Pad B", {}},
      {"nor does the key that ends the wait", true, false, true, "Escape", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    settingsBack->object().SetActive(true);
    waiting = r.pageWaits;
    clicks.clear();
    if (!r.openedByThePress) {
      page->SetActive(r.pageShows);
      Step();
    }
    Input::FeedKey(r.key, true);
    if (r.openedByThePress) page->SetActive(true);
    if (r.pageWaits && std::string(r.key) == "Escape") waiting = false;  // the key is taken
    Step();
    Input::FeedKey(r.key, false);
    Step();
    EXPECT_EQ(clicks, r.clicked);
  }
}

}  // namespace
