/*
 * Checks the text that the game's fields add to the status line. Each test starts with a cleared
 * field list holding just the game's fields, sets up the shared state and, where a field needs
 * one, a scene with a controller and a player. It then composes the line and compares it whole or
 * searches it for a run of neighbouring fields, so the order of the fields counts as well as their
 * values.
 */
#include "app/GameStatusFields.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"

#include "app/StatusLine.h"
#include "engine/core/Scene.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "kits/traffic/TrafficManager.h"
#include "tests/support/SceneFixture.h"

namespace {

class GameStatusFieldsTest : public testing_support::SceneFixture {
 protected:
  // The field list is static and outlives a test, so it is emptied before the game's fields are
  // added.
  void SetUp() override {
    SceneFixture::SetUp();
    app::StatusLine::ClearFields();
    app::AddGameStatusFields();
  }
  void TearDown() override {
    app::StatusLine::ClearFields();
    SceneFixture::TearDown();
  }
};

TEST_F(GameStatusFieldsTest, ShowModeLevelCoinsAndThePlayersPosition) {
  GlobalConstant::Mode = GameMode::Fighting;  // builds nothing: no player
  GlobalConstant::currentLevel = 4;
  Data::Instance.SetCoins(1250);
  LoadScene([](engine::Scene& s) { s.CreateObject("GameController").AddComponent<GameController>(); });
  // Without a player, pos and anim show "-", while hp, stamina and ammo still print from the
  // shared state. The whole line is compared, so a field added, renamed or moved means changing
  // both long strings in this test.
  EXPECT_EQ(app::StatusLine::Compose(3, "Chasing"), "t=3 scene=Chasing mode=5 level=4 coins=1250 pos=- hp=100.0 stamina=0.0 ammo=20 shoot=0 anim=- end=- kills=0 rank=0 panel=- timer=- car=- speed=- carhp=- traffic=- people=0/0 rope=- walker=- police=0 passenger=- guide=- pulled=- drawn=0 shop=- pointer=free situation=- sounds=- help=- far=-");

  LoadScene([](engine::Scene& s) {
    auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
    auto& p = s.CreateObject("Player");
    // Positions print with two decimals: 1.5, -2 and 300.25 become 1.50,-2.00,300.25.
    p.transform().SetPosition(engine::vec3(1.5f, -2, 300.25f));
    gc.MainPlayer = p;
    auto& traffic = s.CreateObject("Traffic").AddComponent<kits::TrafficManager>();
    // These two counts appear as traffic=3/7, vehicles first. The separate people field stays at
    // 0/0.
    traffic.currentVehicles = 3, traffic.currentPersons = 7;
  });
  EXPECT_EQ(app::StatusLine::Compose(4, "Chasing"), "t=4 scene=Chasing mode=5 level=4 coins=1250 pos=1.50,-2.00,300.25 hp=100.0 stamina=0.0 ammo=20 shoot=0 anim=- end=- kills=0 rank=0 panel=- timer=- car=- speed=- carhp=- traffic=3/7 people=0/0 rope=- walker=- police=0 passenger=- guide=- pulled=- drawn=0 shop=- pointer=free situation=- sounds=- help=- far=-");
}

// The hero's fields follow the shared state and his animator, with the
// state's spaces kept out of the space-separated line.
TEST_F(GameStatusFieldsTest, ShowTheHerosHealthStaminaAmmoShootModeAndAnimatorState) {
  LoadScene([](engine::Scene& s) {
    auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
    auto& p = s.CreateObject("Player");
    auto c = std::make_shared<engine::AnimatorController>();
    // The controller's only state, so the one the animator has to report; its space is printed as
    // an underscore.
    c->AddState("Aim Rifle", 1.f, true);
    p.AddComponent<engine::Animator>().controller = c;
    gc.MainPlayer = p;
  });
  // Written after the scene has loaded, so nothing that runs during loading can overwrite them.
  GlobalConstant::playerHealth = 42.5f;
  GlobalConstant::playerStamina = 7.f;
  GlobalConstant::ammoCount = 3;
  GlobalConstant::isShootControlOn = true;
  const std::string line = app::StatusLine::Compose(1, "OpenWorld");
  EXPECT_NE(line.find(" hp=42.5 stamina=7.0 ammo=3 shoot=1 anim=Aim_Rifle"), std::string::npos) << line;
}

// Game over is reported before success, as the HUD checks them.
TEST_F(GameStatusFieldsTest, EndKillsAndRankFollowTheSharedState) {
  struct Case {
    bool over, success;
    int kills, rank;
    const char* expected;
  };
  // The last row settles the order: with both flags set the line says end=over. No scene is loaded
  // in this test, as these fields need only the shared state.
  const Case cases[] = {
      {false, false, 0, 0, " end=- kills=0 rank=0"},
      {true, false, 3, 0, " end=over kills=3 rank=0"},
      {false, true, 7, 2, " end=success kills=7 rank=2"},
      {true, true, 1, 4, " end=over kills=1 rank=4"},
  };
  for (const Case& c : cases) {
    GlobalConstant::isGameOver = c.over;
    GlobalConstant::isGameSuccess = c.success;
    GlobalConstant::totalKill = c.kills;
    GlobalConstant::playerRank = c.rank;
    const std::string line = app::StatusLine::Compose(1, "Racing");
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
  }
}

}  // namespace
