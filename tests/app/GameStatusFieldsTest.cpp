#include "app/GameStatusFields.h"

#include <gtest/gtest.h>

#include "app/StatusLine.h"
#include "engine/core/Scene.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "tests/support/SceneFixture.h"

namespace {

class GameStatusFieldsTest : public testing_support::SceneFixture {
 protected:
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
  EXPECT_EQ(app::StatusLine::Compose(3, "Chasing"), "t=3 scene=Chasing mode=5 level=4 coins=1250 pos=-");

  LoadScene([](engine::Scene& s) {
    auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
    auto& p = s.CreateObject("Player");
    p.transform().SetPosition(engine::vec3(1.5f, -2, 300.25f));
    gc.MainPlayer = p;
  });
  EXPECT_EQ(app::StatusLine::Compose(4, "Chasing"), "t=4 scene=Chasing mode=5 level=4 coins=1250 pos=1.50,-2.00,300.25");
}

}  // namespace
