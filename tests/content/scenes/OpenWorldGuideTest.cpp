// The tutorial's chain in the real open world: the hero is set down on each
// guide point in the chain's order, the way a player walks in, and each
// point takes him where it should - into the gym and onto a machine, out
// again, through the club and the house - and points the arrow on.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/core/SceneObject.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/ArrowManager.h"
#include "game/ui/GuidController.h"
#include "game/ui/GuideText.h"
#include "tests/content/OpenWorldLoad.h"
#include "tests/support/UiFixture.h"

namespace {

using engine::SceneObject;
using engine::vec3;

class OpenWorldGuideTest : public testing_support::SceneFixture {
 protected:
  void Load() {
    ASSERT_TRUE(content_test::LoadOpenWorld(engine()));
    StepSeconds(0.5f);
    ASSERT_TRUE(GameController::Instance);
    gc = GameController::Instance.get();
    hero = gc->playerObject();
    ASSERT_TRUE(hero);
    ASSERT_TRUE(GuidController::Instance);
  }

  SceneObject& Named(const char* name) {
    SceneObject* o = testing_support::FindAnyObject(scene(), name);
    EXPECT_TRUE(o) << name;
    return *o;
  }

  // The hero steps onto the point; whatever dialogue opens is read to its end.
  void Reach(const char* point) {
    SCOPED_TRACE(point);
    SceneObject& p = Named(point);
    ASSERT_TRUE(p.activeInHierarchy()) << "the chain has not shown it yet";
    hero->transform().SetPosition(p.transform().position() + vec3(0, 0.1f, 0));
    StepSeconds(0.3f);
    EXPECT_TRUE(p.GetComponent<GuideText>()->reached());
    if (GuidController::Instance->isOpen()) GuidController::Instance->ExitButton();
    // Past the white fade.
    StepSeconds(GuideText::kFadeSeconds);
  }

  std::string ArrowTarget() const {
    ArrowManager* arrow = gc->arrowManager.get();
    return arrow && arrow->target ? arrow->target->name() : "-";
  }
  bool CityShown() const { return gc->CompleteScene && gc->CompleteScene->activeInHierarchy(); }
  // Standing there: beside it and on its floor, not fallen through.
  float DistanceTo(const char* name) {
    return glm::length(hero->transform().position() - Named(name).transform().position());
  }

  GameController* gc = nullptr;
  SceneObject* hero = nullptr;
};

TEST_F(OpenWorldGuideTest, TheChainLeadsThroughTheGymTheClubAndTheHouse) {
  Load();
  const int coins = Data::Instance.GetCoins();
  EXPECT_EQ(ArrowTarget(), "FirstGuidePoint");

  Reach("FirstGuidePoint");
  EXPECT_EQ(Data::Instance.GetCoins(), coins + 200);
  EXPECT_EQ(ArrowTarget(), "Guide Gym Door");
  EXPECT_FALSE(GlobalConstant::isguide);

  Reach("Guide Gym Door");
  EXPECT_FALSE(CityShown());
  EXPECT_TRUE(Named("gym Interior").activeInHierarchy());
  EXPECT_LT(DistanceTo("gym Inside"), 1.f);
  EXPECT_EQ(ArrowTarget(), "Guide Bench Press");

  Reach("Guide Bench Press");
  EXPECT_TRUE(GlobalConstant::isBicepEquipment);
  EXPECT_TRUE(hero->GetComponent<engine::Animator>()->GetBool("exbicep"));
  EXPECT_LT(DistanceTo("Training Spot"), 1.f);
  // Off the machine, as the player gets off it.
  engine::Input::FeedKey("L", true);
  Step(5);
  engine::Input::FeedKey("L", false);
  Step();
  EXPECT_FALSE(GlobalConstant::isBicepEquipment);

  Reach("Guide Gym Exit");
  EXPECT_TRUE(CityShown());
  EXPECT_FALSE(Named("gym Interior").activeInHierarchy());
  EXPECT_LT(DistanceTo("Outside The Gym"), 1.f);
  EXPECT_EQ(ArrowTarget(), "Guide Club Door");

  Reach("Guide Club Door");
  EXPECT_FALSE(CityShown());
  EXPECT_TRUE(Named("dance club Interior").activeInHierarchy());
  EXPECT_LT(DistanceTo("dance club Inside"), 1.f);
  ASSERT_TRUE(SoundManger::Instance && SoundManger::Instance->sourcePlaying);
  EXPECT_EQ(SoundManger::Instance->sourcePlaying->clip, SoundManger::Instance->S_ClubeDance);

  Reach("Guide Club Exit");
  EXPECT_TRUE(CityShown());
  EXPECT_NE(SoundManger::Instance->sourcePlaying->clip, SoundManger::Instance->S_ClubeDance);
  EXPECT_EQ(ArrowTarget(), "Guide House Door");

  Reach("Guide House Door");
  EXPECT_FALSE(CityShown());
  EXPECT_TRUE(Named("house Interior").activeInHierarchy());
  EXPECT_LT(DistanceTo("house Inside"), 1.f);

  Reach("Guide House Exit");
  EXPECT_TRUE(CityShown());
  EXPECT_FALSE(Named("house Interior").activeInHierarchy());
  EXPECT_LT(DistanceTo("Outside The House"), 1.f);
  EXPECT_EQ(ArrowTarget(), "Guide Showroom");

  Reach("Guide Showroom");
  EXPECT_EQ(ArrowTarget(), "Passenger Pick-up");
}

}  // namespace
