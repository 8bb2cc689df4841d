// The HUD's in-game store as a player reaches it: from the pause panel,
// with the game frozen and the sound back, selling through its own
// buttons, and the outfit buttons stepping through the variants.
#include <string>

#include "content/hud/HudBuilder.h"
#include "content/prefabs/Hero.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::Scene;
using engine::Time;

// Build sets up an open-world HUD, and the two helpers look inside its store panel by object name.
// Both need hud, so they work only after Build.
class StorePanelTest : public testing_support::UiFixture {
 protected:
  GameUI* hud = nullptr;

  void TearDown() override {
    Time::SetTimeScale(1.f);
    engine::AudioListener::SetVolume(1.f);
    UiFixture::TearDown();
  }
  void Build() {
    GlobalConstant::Mode = GameMode::OpenWorld;
    LoadScene([&](Scene& s) {
      auto& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::ui::Canvas>();
      hud = &content::BuildHud(s, canvas);
    });
    Step();
  }
  // Looks for the name from the panel itself, then from each of its direct children, stopping at
  // the first match. A name that is not found counts as not shown, and so does an object that is
  // on while a parent is off.
  bool Shown(const char* name) {
    engine::Transform* t = hud->panels.gameplayStore->transform().Find(name);
    if (!t)
      for (engine::Transform* c : hud->panels.gameplayStore->transform().children())
        if ((t = c->Find(name))) break;
    return t && t->object().activeInHierarchy();
  }
  // Gives an empty text when the button or its label is missing, so a comparison with a real
  // caption fails instead of crashing.
  std::string Caption(const char* button) {
    for (engine::Transform* c : hud->panels.gameplayStore->transform().children())
      if (engine::Transform* b = c->Find(button))
        if (auto* text = b->object().GetComponentInChildren<engine::ui::Text>()) return text->text;
    return "";
  }
};

TEST_F(StorePanelTest, ThePausePanelLeadsIntoTheStoreWhichSellsWhileFrozen) {
  Data::Instance.SetCoins(500);
  Build();
  ASSERT_TRUE(ClickButton("btnPause"));
  ASSERT_TRUE(ClickButton("btnPauseStore"));
  EXPECT_EQ(hud->openPanelName(), "gameplayStore");
  // The store takes the pause panel's place and does not open on top of it, yet the clock and the
  // pause flag stay as the pause left them.
  EXPECT_FALSE(hud->panels.pausePannel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_TRUE(GlobalConstant::isPause);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f) << "the pause's silence does not follow into the store";

  ASSERT_TRUE(ClickButton("btnAmmoPack0"));
  // The pack costs 100 of the 500 coins and adds 50 rounds to the 20 a fresh profile starts with.
  EXPECT_EQ(Data::Instance.GetCoins(), 400);
  EXPECT_EQ(GlobalConstant::ammoCount, 70);
  EXPECT_EQ(hud->panels.money->text, "400");
  EXPECT_TRUE(Shown("purchaseMsg"));
  ASSERT_TRUE(ClickButton("btnContinue"));
  EXPECT_FALSE(Shown("purchaseMsg"));
  // 400 coins buy no "Half" refill; the notice says so and takes nothing.
  GlobalConstant::playerHealth = 30;
  ASSERT_TRUE(ClickButton("Half"));
  EXPECT_TRUE(Shown("notEnoghMoneyPannel"));
  EXPECT_EQ(GlobalConstant::playerHealth, 30.f);
  ASSERT_TRUE(ClickButton("btnNotNow"));

  ASSERT_TRUE(ClickButton("btnCloseStore"));
  // Closing leads straight back to play and not to the pause panel the store was opened from.
  EXPECT_EQ(hud->openPanelName(), "-");
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(GlobalConstant::isPause);
}

TEST_F(StorePanelTest, OutfitButtonsStepThroughTheVariantsAndWrap) {
  Build();
  ASSERT_TRUE(ClickButton("btnInGamePannel"));
  EXPECT_EQ(Caption("btnShirt"), "SHIRT 1/" + std::to_string(content::kOutfitVariants));
  // The stored choice counts from 0 and the caption from 1. Pressing as many times as there are
  // variants ends on i % kOutfitVariants = 0, so the caption is back at 1.
  for (int i = 1; i <= content::kOutfitVariants; ++i) {
    ASSERT_TRUE(ClickButton("btnShirt"));
    EXPECT_EQ(Data::Instance.GetSelectedShirts(), i % content::kOutfitVariants);
  }
  EXPECT_EQ(Caption("btnShirt"), "SHIRT 1/" + std::to_string(content::kOutfitVariants));
  EXPECT_EQ(Data::Instance.GetSelectedSkin(), 0) << "each part keeps its own choice";
}

}  // namespace
