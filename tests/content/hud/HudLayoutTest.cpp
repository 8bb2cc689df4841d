// The open world's HUD as the player sees it, at the window shapes players
// use: no two buttons that can show at the same time lie on top of each
// other, or on the dial or the minimap. During play everything the play
// panel can show is switched on at once (the on-foot and the driving
// buttons, the rope's, the shops', the dialogue's); a panel that opens in
// place of play is checked on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/TouchLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/economy/WatchVideoStore.h"
#include "game/ui/GameUI.h"
#include "kits/touch/TouchController.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/content/OpenWorldLoad.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::SceneObject;
using engine::ui::Rect;

// Buttons built on one spot on purpose, because the game never shows them
// together: the seat's two buttons, the radio's on and off, the dialogue's
// skip and continue, the gun shop's and the showroom's buy buttons (a shop
// and the showroom are never in reach at once).
bool SharePlaceOnPurpose(const std::string& a, const std::string& b) {
  const std::set<std::pair<std::string, std::string>> pairs = {
      {"GetIn", "GetOut"}, {"btnChangeMusic", "btnChangeMusicOff"}, {"btnContinue", "btnSkip"}};
  auto shop = [](const std::string& n) { return n == "btnGunShop" || n.rfind("btnBuyCar", 0) == 0; };
  return pairs.count({a, b}) || pairs.count({b, a}) || (shop(a) && shop(b));
}

// Switches on everything under o but the panels that open in place of play.
void ShowAll(SceneObject& o, const std::vector<SceneObject*>& panels) {
  if (std::find(panels.begin(), panels.end(), &o) != panels.end()) return;
  o.SetActive(true);
  for (engine::Transform* c : o.transform().children()) ShowAll(c->object(), panels);
}

struct Shown {
  std::string name;
  Rect rect;
};

std::vector<Shown> ShownButtons(SceneObject& root) {
  std::vector<Shown> out;
  for (auto* b : root.GetComponentsInChildren<engine::ui::Button>(false))
    if (auto* rt = b->object().GetComponent<engine::ui::RectTransform>())
      out.push_back({b->object().name(), rt->screenRect()});
  return out;
}

bool Covers(const Rect& a, const Rect& b) {
  const Rect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

Rect ToRect(const kits::TouchRect& r) { return {r.x, r.y, r.width, r.height}; }

std::vector<std::string> Overlaps(const std::vector<Shown>& shown) {
  std::vector<std::string> out;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Rect both = shown[i].rect.Intersect(shown[j].rect);
      if (both.width > 0.5f && both.height > 0.5f && !SharePlaceOnPurpose(shown[i].name, shown[j].name))
        out.push_back(shown[i].name + " / " + shown[j].name);
    }
  return out;
}

class HudLayoutTest : public testing_support::UiFixture {
 protected:
  void TearDown() override {
    kits::ControlManager::startMode = kits::ControlMode::simple;
    engine::ui::Screen::Reset();
    UiFixture::TearDown();
  }

  // Builds the open world and sorts the canvas into the play panel's pieces
  // and the panels the HUD opens in place of play (the play panel hides, or
  // a dimmed screen covers it), which are checked on their own, as they open.
  void LoadOpenWorld() {
    ASSERT_TRUE(content_test::LoadOpenWorld(engine()));
    Step(2);
    ASSERT_TRUE(GameController::Instance && GameController::Instance->Canvas);
    canvas = GameController::Instance->Canvas.get();
    hud = canvas->GetComponent<GameUI>();
    const GameUI::ObjectRef opened[] = {
        hud->panels.pausePannel,
        hud->panels.helpPannel,
        hud->panels.AmmoOutPannel,
        hud->panels.gameplayStore,
        hud->panels.AchivementPannel,
        hud->panels.GunShopPannel,
        hud->panels.bigMap,
        hud->panels.gameOver,
        hud->panels.gameSuccess,
        hud->missionFailPopup,
        hud->panels.LoadingBar,
        WatchVideoStore::Instance ? WatchVideoStore::Instance->videoStore : GameUI::ObjectRef{}};
    overlays.clear();
    play.clear();
    for (const GameUI::ObjectRef& o : opened)
      if (o) overlays.push_back(o.get());
    for (engine::Transform* c : canvas->transform().children())
      if (std::find(overlays.begin(), overlays.end(), &c->object()) == overlays.end())
        play.push_back(&c->object());
    ASSERT_EQ(overlays.size(), std::size(opened));
  }

  // Everything the play panel can show at once, then the dial and the
  // minimap, which nothing may lie on either.
  std::vector<Shown> DuringPlay() {
    for (SceneObject* o : overlays) o->SetActive(false);
    for (SceneObject* o : play) ShowAll(*o, overlays);
    Step();
    std::vector<Shown> during;
    for (SceneObject* o : play)
      for (Shown& s : ShownButtons(*o)) during.push_back(std::move(s));
    EXPECT_GE(during.size(), 12u);
    for (const GameUI::ObjectRef& picture : {hud->panels.tachometer, hud->panels.miniMap})
      during.push_back({picture->name(), picture->GetComponent<engine::ui::RectTransform>()->screenRect()});
    return during;
  }

  SceneObject* canvas = nullptr;
  GameUI* hud = nullptr;
  std::vector<SceneObject*> overlays, play;
};

const std::pair<int, int> kWindows[] = {{1280, 720}, {1920, 1080}, {1680, 1050}, {1024, 768},
                                        {1280, 1024}, {800, 600},  {640, 360}};

TEST_F(HudLayoutTest, NoTwoButtonsThatCanShowAtOnceOverlapAtAnyWindowShape) {
  LoadOpenWorld();
  for (auto [w, h] : kWindows) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    engine::ui::Screen::SetSize(w, h);
    EXPECT_EQ(Overlaps(DuringPlay()), std::vector<std::string>{}) << "during play";

    for (SceneObject* overlay : overlays) {
      for (SceneObject* o : overlays) o->SetActive(o == overlay);
      Step();
      EXPECT_EQ(Overlaps(ShownButtons(*overlay)), std::vector<std::string>{}) << overlay->name();
    }
  }
}

// In the touch scheme the on-screen zones and sticks share the screen with
// the HUD: none may cover a HUD button, the dial or the minimap, nor lie
// on another control shown with it. The layout reads the window when the
// scene is built, so each shape builds the scene anew.
TEST_F(HudLayoutTest, TouchControlsLeaveTheHudClearAtAnyWindowShape) {
  namespace tl = content::touch_layout;
  // The HUD's rope buttons stand in for these; the scheme never shows them.
  const std::set<int> neverShown = {tl::kRope, tl::kJumpToGround, tl::kMoveUp};
  // The groups the player control swaps, never shown together.
  const std::set<int> shootGroup = {tl::kFire, tl::kSwitchGun, tl::kToFight};
  const std::set<int> fightGroup = {tl::kToShoot, tl::kPunch, tl::kKick};
  kits::ControlManager::startMode = kits::ControlMode::touch;
  for (auto [w, h] : kWindows) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    engine::ui::Screen::SetSize(w, h);
    LoadOpenWorld();
    auto* touch = engine().scenes().active().FindObjectOfType<kits::TouchController>();
    ASSERT_TRUE(touch && touch->enabled());
    struct Control {
      std::string name;
      Rect rect;
      int zone;  // -1 for a stick
    };
    std::vector<Control> controls;
    for (int i = 0; i < int(touch->zones.size()); ++i)
      if (!neverShown.count(i)) controls.push_back({touch->zones[i].label, ToRect(touch->zones[i].rect), i});
    for (const auto& st : touch->sticks) controls.push_back({st.label, ToRect(st.rect), -1});
    ASSERT_EQ(controls.size(), touch->zones.size() - neverShown.size() + 2);

    std::vector<std::string> covered;
    for (const Shown& piece : DuringPlay())
      for (const Control& c : controls)
        if (Covers(c.rect, piece.rect)) covered.push_back(c.name + " / " + piece.name);
    EXPECT_EQ(covered, std::vector<std::string>{});

    std::vector<std::string> crowded;
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const int a = controls[i].zone, b = controls[j].zone;
        const bool apart = (shootGroup.count(a) && fightGroup.count(b)) || (fightGroup.count(a) && shootGroup.count(b));
        if (!apart && Covers(controls[i].rect, controls[j].rect))
          crowded.push_back(controls[i].name + " / " + controls[j].name);
      }
    EXPECT_EQ(crowded, std::vector<std::string>{});
    for (const Control& c : controls) {
      EXPECT_GE(c.rect.x, 0.f) << c.name;
      EXPECT_GE(c.rect.y, 0.f) << c.name;
      EXPECT_LE(c.rect.x + c.rect.width, float(w)) << c.name;
      EXPECT_LE(c.rect.y + c.rect.height, float(h)) << c.name;
    }
  }
}

}  // namespace
