/*
 * Loads small hand-built scenes, one for the mode under test, and checks what GameController
 * spawns, places, wakes and writes back. A test first sets the GlobalConstant statics and the Data
 * profile, then calls Build, because loading the scene already wakes the controller; the Step
 * after it lets the chosen mode's set-up run. Results are then read from the returned controller,
 * the scene's objects, the saved data and the music playing. The statics outlive a scene, so the
 * loops over modes and levels start each round with GlobalConstant::Reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManger.h"
#include "game/core/Data.h"
#include "game/core/GameController.h"
#include "game/core/GlobalConstant.h"
#include "game/missions/ArrowManager.h"
#include "game/missions/InfoItem.h"
#include "game/ui/GameUI.h"
#include "game/vehicles/CarComponents.h"
#include "kits/vehicles/VehicleCamera.h"
#include "tests/support/GroupingStore.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Scene;
using engine::SceneObject;
using engine::vec3;

// A template that makes an empty object of its own name, with the pieces a
// car needs when asked.
Prefab Named(const std::string& name, bool car = false) {
  // The lambda keeps its own copies of name and car, because it runs when the controller spawns
  // from the template, long after Named has returned and its reference parameter has gone.
  return Prefab(name, [name, car](Scene& s) -> SceneObject& {
    auto& o = s.CreateObject(name);
    if (car) {
      // With gravity off nothing pulls the car down during a Step, so tests can compare its
      // position exactly with the spot it was placed at.
      o.AddComponent<engine::RigidBody>().useGravity = false;
      o.AddComponent<engine::BoxCollider>();
      o.AddComponent<InfoItem>();
      auto& cc = o.AddComponent<CarComponents>();
      // The mega ramp test reads the 9 and the 20 back from the camera rig, which shows that the
      // rig took over the spawned car's own settings.
      cc.cameraViewSetting.distance = 9, cc.cameraViewSetting.height = 4, cc.cameraViewSetting.Angle = 20;
    }
    return o;
  });
}

// Returns the object it was given, so a field can be assigned an inactive object in one
// expression. Things start inactive so that a later activeSelf() of true proves the controller
// woke them.
SceneObject& Off(SceneObject& o) {
  o.SetActive(false);
  return o;
}

// The yaw is in degrees about the vertical axis, with pitch and roll zero. Most spots leave it at
// 0, so that a turn seen on the player must come from somewhere else, such as a player_y value.
SceneObject& Spot(Scene& s, const char* name, vec3 at, float yaw = 0) {
  auto& o = s.CreateObject(name);
  o.transform().SetPosition(at);
  o.transform().SetEulerAngles(vec3(0, yaw, 0));
  return o;
}

class GameControllerTest : public testing_support::SceneFixture {
 protected:
  // A scene with the shared pieces and every mode's record filled in small.
  GameController& Build(const std::function<void(Scene&, GameController&)>& extra = nullptr) {
    // Everything the controller refers to is created and wired inside the load, so the references
    // are in place when it wakes. By the time LoadScene returns, waking is over, but the mode's
    // set-up still needs a Step.
    LoadScene([&](Scene& s) {
      auto& cam = s.CreateObject("Camera");
      auto& rig = cam.AddComponent<kits::VehicleCamera>();
      // Camera and Canvas both start inactive. The mode table test uses their active flags as the
      // sign that a mode was built: they stay off for Fighting and for mode 8.
      cam.SetActive(false);
      auto& canvas = s.CreateObject("Canvas");
      auto& hud = canvas.AddComponent<GameUI>();
      auto& label = s.CreateObject("Label", &canvas.transform());
      label.AddComponent<engine::ui::RectTransform>();
      hud.targetKill = label.AddComponent<engine::ui::Text>();
      canvas.SetActive(false);

      auto& so = s.CreateObject("Sound");
      auto& music = so.AddComponent<engine::AudioSource>();
      // The source must not start by itself, or Music() would report a tune even when the
      // controller had chosen none.
      music.playOnAwake = false, music.loop = true;
      auto& sm = so.AddComponent<SoundManger>();
      sm.sourcePlaying = music;
      // Two tunes the tests tell apart by name.
      sm.S_Gameplay = engine::AudioClip::FromFloat("S_Gameplay", std::vector<float>(8000, 0.1f), 1, 8000);
      sm.RaceModeSoundBg =
          engine::AudioClip::FromFloat("RaceModeSoundBg", std::vector<float>(8000, -0.1f), 1, 8000);

      auto& gc = s.CreateObject("GameController").AddComponent<GameController>();
      gc.Canvas = canvas, gc.camera = cam, gc.vehicleCamera = rig;
      // Each car carries its index in its name, so a test can tell which one was spawned:
      // selecting vehicle 2 has to give "Car 2".
      for (int i = 0; i < 3; ++i) gc.playerCar.push_back(Named("Car " + std::to_string(i), true));
      gc.heroTemplate = Named("Shooting Hero");
      for (int i = 0; i < 2; ++i) {
        // Heroes are scene objects rather than templates, and wait inactive until one is selected.
        // Their yaw of 30 differs from the 0 of "Hero Start", so the open world test can see that
        // only the position is taken from the spot.
        auto& hero = s.CreateObject("Hero " + std::to_string(i));
        hero.AddComponent<ArrowManager>();
        hero.transform().SetEulerAngles(vec3(0, 30, 0));
        gc.player.push_back(Off(hero));
      }

      auto& ow = gc.openWorldHandler;
      ow.enviorment = Off(s.CreateObject("City"));
      ow.playerPos = Spot(s, "Hero Start", vec3(10, 0, 20));
      ow.AIControl = Off(s.CreateObject("AI"));
      ow.firstPoint = Off(s.CreateObject("First Point"));
      ow.vehicleFirst = {Off(s.CreateObject("Parked A")), Off(s.CreateObject("Parked B"))};

      auto& mr = gc.megaRampHandler;
      mr.enviorment = Off(s.CreateObject("Ramp Field"));
      mr.envPos = Spot(s, "Ramp At", vec3(0, 0, 50));
      mr.playerCarPos = Spot(s, "Vehicle At", vec3(0, 0, -20));
      // The spot "Vehicle At" has yaw 0, so a vehicle facing 90 must have been turned by this
      // value and not by the spot.
      mr.player_y = 90;

      auto& sh = gc.shootingModeHandler;
      sh.enviornment = Off(s.CreateObject("Range"));
      // Every table gets a different value for each level, so reading the wrong index shows up.
      // Level 2, for example, has its stand at x 20 with yaw 90, 5 targets, 20 bullets and 40
      // seconds.
      for (int l = 0; l < 3; ++l) {
        sh.playerPos.push_back(Spot(s, "Stand", vec3(float(l) * 10, 0, 0)));
        sh.player_y.push_back(float(l) * 45);
        sh.totalTagert.push_back(3 + l);
        sh.totalBullets.push_back(10 + l * 5);
        sh.totaltime.push_back(60.f - float(l) * 10);
        sh.shootObject.push_back(Off(s.CreateObject("Targets " + std::to_string(l))));
      }

      auto& rc = gc.racingModeHandler;
      rc.enviornment = Off(s.CreateObject("Track"));
      rc.playerPos = Spot(s, "Grid", vec3(5, 0, 5));
      rc.gamePlayUI = Off(s.CreateObject("Race HUD"));
      rc.firstCheckPoint = s.CreateObject("Node 1");
      rc.postionManager = Off(s.CreateObject("Ranking"));

      // Runs last, so a test can add to or replace any of the shared set-up, and still inside the
      // load, so the mode's set-up sees the change.
      if (extra) extra(s, gc);
    });
    // The reference is to the controller of the scene just loaded. Another Build loads another
    // scene, so callers take the new reference instead of keeping the old one.
    return *GameController::Instance;
  }
  // The key is held for one frame and released for the next, so a following call counts as a new
  // press. Each call therefore moves the game on by two frames.
  void PressR() {
    engine::Input::FeedKey("R", true);
    Step();
    engine::Input::FeedKey("R", false);
    Step();
  }
  // The tune the sound manager plays, or "" when it plays none.
  static std::string Music() {
    if (!SoundManger::Instance) return "";
    // The clip is only named while the source is playing, so a source that has a clip but is
    // silent also gives "".
    const engine::AudioSource& source = *SoundManger::Instance->sourcePlaying;
    return source.isPlaying() && source.clip ? source.clip->name() : "";
  }
};

TEST_F(GameControllerTest, TemplatePicksNeverTakeTheLastOfSeveral) {
  engine::Random::Seed(7);
  struct Case {
    int count;
    std::set<int> allowed;
  };
  // From two templates up, the last index is never drawn: three give 0 or 1, five give 0 to 3.
  // With none or one the answer is 0, so a caller with an empty list must still check before using
  // it.
  const Case cases[] = {{0, {0}}, {1, {0}}, {2, {0}}, {3, {0, 1}}, {5, {0, 1, 2, 3}}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // Comparing the whole set checks both directions: no index outside the allowed ones turns up,
    // and none of the allowed ones is missing. 400 draws leave practically no chance of missing
    // one of at most four, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 400; ++i) seen.insert(GameController::PickTemplateIndex(c.count));
    EXPECT_EQ(seen, c.allowed) << c.count << " templates";
  }
}

TEST_F(GameControllerTest, MegaRampSpawnsARampAndTheVehicleOfTheChosenKind) {
  struct Case {
    int vehicleType;
    int templates;  // ramps, and vehicles of the kind
    std::set<std::string> rampNames, vehicleNames;
  };
  // Type 1 draws from monsterTruck, type 2 from funnyVehicle, and the others fall to the player's
  // selected car. Ramps and vehicles follow the same picking rule as above, so two monster trucks
  // still give only "Monster 0", while three of a kind give the first two.
  const Case cases[] = {
      {1, 1, {"Ramp 0"}, {"Monster 0"}},
      {1, 2, {"Ramp 0"}, {"Monster 0"}},
      {2, 3, {"Ramp 0", "Ramp 1"}, {"Novelty 0", "Novelty 1"}},
      {3, 3, {"Ramp 0", "Ramp 1"}, {"Car 2"}},
      {0, 1, {"Ramp 0"}, {"Car 2"}},  // a type the menu never offers: the player's own car
      {9, 1, {"Ramp 0"}, {"Car 2"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> ramps, vehicles;
    // The pick is random, so a single load could show only one of two allowed names. The names are
    // gathered over 24 loads and compared once at the end.
    for (int run = 0; run < 24; ++run) {
      GlobalConstant::Reset();
      GlobalConstant::Mode = GameMode::MegaRamp;
      GlobalConstant::vehicleType = c.vehicleType;
      // Selects "Car 2", the name expected for types 3, 0 and 9. For types 1 and 2 the selection
      // must have no effect.
      Data::Instance.SetSelectedVehicle(2);
      GameController& gc = Build([&](Scene&, GameController& g) {
        for (int i = 0; i < c.templates; ++i) {
          g.megaRampHandler.Ramps.push_back(Named("Ramp " + std::to_string(i)));
          g.megaRampHandler.monsterTruck.push_back(Named("Monster " + std::to_string(i), true));
          g.megaRampHandler.funnyVehicle.push_back(Named("Novelty " + std::to_string(i), true));
        }
      });
      Step();
      ASSERT_TRUE(gc.CompleteScene);
      ASSERT_TRUE(gc.playerObject());
      ramps.insert(gc.CompleteScene->name());
      vehicles.insert(gc.playerObject()->name());
      // The 50 is the z of "Ramp At", so the ramp was moved to envPos and not left where its
      // template made it.
      EXPECT_FLOAT_EQ(gc.CompleteScene->transform().position().z, 50.f);
      EXPECT_EQ(gc.MainPlayer.get(), gc.playerObject());
      EXPECT_NEAR(gc.playerObject()->transform().eulerAngles().y, 90.f, 0.01f);
      EXPECT_EQ(gc.vehicleCamera->target.get(), gc.playerObject());
      EXPECT_FLOAT_EQ(gc.vehicleCamera->distance, 9.f);
      EXPECT_FLOAT_EQ(gc.vehicleCamera->angle, 20.f);
      EXPECT_TRUE(gc.megaRampHandler.enviorment->activeSelf());
      EXPECT_EQ(Music(), "RaceModeSoundBg");
    }
    EXPECT_EQ(ramps, c.rampNames) << "type " << c.vehicleType << ", " << c.templates << " templates";
    EXPECT_EQ(vehicles, c.vehicleNames) << "type " << c.vehicleType << ", " << c.templates << " templates";
  }
}

TEST_F(GameControllerTest, OpenWorldGiftIsExactly500OncePerProfile) {
  Data::Instance.SetCoins(120);
  GlobalConstant::Mode = GameMode::OpenWorld;
  Build();
  Step();
  EXPECT_EQ(Data::Instance.GetCoins(), 500);  // set, not 620
  EXPECT_TRUE(Data::Instance.GetMoneyReceivedOneTime());

  // The second load uses the same profile, with the flag already set. Moving the balance away from
  // 500 first is what would make a repeated gift visible.
  Data::Instance.SetCoins(40);
  Build();
  Step();
  EXPECT_EQ(Data::Instance.GetCoins(), 40);
}

TEST_F(GameControllerTest, OpenWorldGiftAndItsFlagLandTogether) {
  auto store = std::make_unique<testing_support::GroupingStore>();
  // The reference has to be taken before the move, since store is empty afterwards. Prefs owns the
  // object from then on, and the test only looks at it.
  testing_support::GroupingStore& groups = *store;
  engine::Prefs::Use(std::move(store));
  GlobalConstant::Mode = GameMode::OpenWorld;
  Build();
  Step();
  EXPECT_TRUE(groups.Together({"OneTimeMoney", "coins"}))
      << "a crash between them would lose the gift for good";
}

TEST_F(GameControllerTest, OpenWorldWakesTheSelectedHeroWhereTheSceneSays) {
  Data::Instance.SetSelectedCharacter(1);
  GlobalConstant::Mode = GameMode::OpenWorld;
  GameController& gc = Build();
  Step();
  SceneObject* hero = gc.playerObject();
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero, gc.player[1].get());  // the scene's own object, not a copy
  EXPECT_TRUE(hero->activeSelf());
  EXPECT_FALSE(gc.player[0]->activeSelf());
  EXPECT_EQ(gc.MainPlayer.get(), hero);
  EXPECT_EQ(hero->transform().position(), vec3(10, 0, 20));
  EXPECT_NEAR(hero->transform().eulerAngles().y, 30.f, 0.01f);  // the rotation stays
  EXPECT_EQ(gc.CompleteScene.get(), gc.openWorldHandler.enviorment.get());
  ASSERT_TRUE(gc.arrowManager);
  // The arrow is looked up on the hero that was woken, and its first target is the scene's
  // firstPoint.
  EXPECT_EQ(gc.arrowManager->target.get(), gc.openWorldHandler.firstPoint.get());
  for (auto& v : gc.openWorldHandler.vehicleFirst) EXPECT_TRUE(v->activeSelf());
  EXPECT_TRUE(gc.openWorldHandler.AIControl->activeSelf());
  EXPECT_EQ(Music(), "S_Gameplay");
}

TEST_F(GameControllerTest, ResetLiftsOnceInTwoSeconds) {
  GlobalConstant::Mode = GameMode::OpenWorld;
  GameController& gc = Build();
  Step();
  SceneObject& hero = *gc.playerObject();
  const vec3 start = hero.transform().position();
  PressR();
  // The lift is 5 up and 0.5 along the world's z axis. The hero is turned by 30 degrees, so a move
  // along its own forward direction would have changed x as well.
  EXPECT_EQ(hero.transform().position(), start + vec3(0, 5, 0.5f));
  EXPECT_FALSE(gc.resetAvailable());
  StepSeconds(1.f);
  PressR();  // within the lockout: only the timer is scheduled again
  EXPECT_EQ(hero.transform().position(), start + vec3(0, 5, 0.5f));
  StepSeconds(1.f);  // two seconds after the first press
  // The press at about one second must not push the unlock back. If it did, the reset would still
  // be locked here and come free only at about three seconds.
  EXPECT_TRUE(gc.resetAvailable());
  PressR();
  EXPECT_EQ(hero.transform().position(), start + vec3(0, 10, 1.f));
}

TEST_F(GameControllerTest, RacingFreezesTheCarAfterASecondEvenAcrossAReset) {
  for (bool cancel : {false, true}) {
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Racing;
    GameController& gc = Build();
    Step();
    ASSERT_TRUE(gc.MainPlayer);
    // The body is fetched from MainPlayer, which is where the racing set-up leaves its car, and is
    // kept so that its state can be read after the waits.
    auto* body = gc.MainPlayer->GetComponent<engine::RigidBody>();
    ASSERT_TRUE(gc.racingModeHandler.infoItem);
    EXPECT_EQ(gc.racingModeHandler.infoItem->target.get(), gc.racingModeHandler.firstCheckPoint.get());
    EXPECT_TRUE(gc.racingModeHandler.postionManager->activeSelf());
    EXPECT_EQ(Music(), "RaceModeSoundBg");
    StepSeconds(0.5f);
    // ResetTimer comes halfway through the one-second wait. If it dropped the pending freeze, the
    // body would still be moving freely at 1.5 seconds, and the race HUD would be checked in the
    // wrong state too.
    if (cancel) gc.ResetTimer();
    StepSeconds(1.f);
    EXPECT_TRUE(body->isKinematic) << (cancel ? "reset" : "left alone");
    EXPECT_TRUE(gc.racingModeHandler.gamePlayUI->activeSelf());
  }
}

TEST_F(GameControllerTest, ShootingLevelHandsOutItsOwnAmmunition) {
  for (int carried : {0, 7, 500}) {
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Shooting;
    GlobalConstant::currentLevel = 2;
    // Ammunition left from before is replaced, not added to: carrying 0, 7 or 500 rounds into
    // level 2 leaves 20 each time.
    GlobalConstant::ammoCount = carried;
    GameController& gc = Build();
    Step();
    EXPECT_EQ(GlobalConstant::ammoCount, 20) << "carried " << carried;
    EXPECT_EQ(GlobalConstant::totalBulletSM, 20);
    EXPECT_FLOAT_EQ(GlobalConstant::totalTime, 40.f);
    EXPECT_EQ(GlobalConstant::targetKill, 5);
    EXPECT_EQ(GameUI::Instance->targetKill->text, "5");
    ASSERT_TRUE(gc.playerObject());
    EXPECT_EQ(gc.playerObject()->name(), "Shooting Hero");
    EXPECT_EQ(gc.playerObject()->transform().position(), vec3(20, 0, 0));
    EXPECT_NEAR(gc.playerObject()->transform().eulerAngles().y, 90.f, 0.01f);
    // The camera gets the level's yaw as well, so it starts out facing the same way as the hero.
    EXPECT_NEAR(gc.camera->transform().eulerAngles().y, 90.f, 0.01f);
    EXPECT_TRUE(gc.shootingModeHandler.shootObject[2]->activeSelf());
    EXPECT_FALSE(gc.shootingModeHandler.shootObject[1]->activeSelf());
    EXPECT_EQ(gc.CompleteScene.get(), gc.shootingModeHandler.enviornment.get());
    EXPECT_EQ(Music(), "S_Gameplay");
  }
}

TEST_F(GameControllerTest, WakingClearsTheLevelCounters) {
  GlobalConstant::isWorngWay = GlobalConstant::isGameSuccess = true;
  GlobalConstant::totalKill = 4, GlobalConstant::targetKill = 9, GlobalConstant::totalBulletSM = 3;
  GlobalConstant::totalTime = 12;
  GlobalConstant::Mode = GameMode::Fighting;
  // No Step follows, so the clearing has to happen while the scene loads. Fighting is used because
  // it has no set-up that would fill the counters again. SetTestMode(1, 3) should end up in the
  // profile as character 1 and gun 3.
  Build([](Scene&, GameController& g) { g.SetTestMode(1, 3); });
  EXPECT_FALSE(GlobalConstant::isWorngWay || GlobalConstant::isGameSuccess);
  EXPECT_EQ(GlobalConstant::totalKill + GlobalConstant::targetKill + GlobalConstant::totalBulletSM, 0);
  EXPECT_FLOAT_EQ(GlobalConstant::totalTime, 0.f);
  EXPECT_EQ(Data::Instance.GetSelectedCharacter(), 1);
  EXPECT_EQ(Data::Instance.GetSelectedGun(), 3);
}

TEST_F(GameControllerTest, NoModeBuildsTheScenesOwnModeAndFightingBuildsNothing) {
  struct Case {
    int mode;
    int sceneMode;  // what the scene is built for
    int modeAfter;
    bool built;
    const char* music;
  };
  // With mode None the controller takes modeOfScene and writes it back to GlobalConstant::Mode. A
  // mode it cannot build, such as 8, stays as it was and leaves the scene dark and silent.
  const Case cases[] = {
      // "GamePlay" from the intro, --scene OpenShooting, --scene Racing.
      {GameMode::None, GameMode::OpenWorld, GameMode::OpenWorld, true, "S_Gameplay"},
      {GameMode::None, GameMode::Shooting, GameMode::Shooting, true, "S_Gameplay"},
      {GameMode::None, GameMode::Racing, GameMode::Racing, true, "RaceModeSoundBg"},
      {GameMode::Fighting, GameMode::OpenWorld, GameMode::Fighting, false, ""},
      {8, GameMode::OpenWorld, 8, false, ""},
      // A chosen mode wins over the scene's own.
      {GameMode::Shooting, GameMode::OpenWorld, GameMode::Shooting, true, "S_Gameplay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " in a scene for mode " << c.sceneMode);
    GlobalConstant::Reset();
    // The first case earns the gift and so sets its flag, while later cases expect the flag unset.
    // The store is therefore replaced each round, and before SetCoins, or the 70 coins would be
    // lost with the old one.
    engine::Prefs::UseMemory();
    Data::Instance.SetCoins(70);
    GlobalConstant::Mode = c.mode;
    GameController& gc = Build([&](Scene&, GameController& g) { g.modeOfScene = c.sceneMode; });
    Step(3);
    EXPECT_EQ(GlobalConstant::Mode, c.modeAfter);
    EXPECT_EQ(gc.Canvas->activeSelf(), c.built);
    EXPECT_EQ(gc.camera->activeSelf(), c.built);
    EXPECT_EQ(Music(), c.music);
    // Either pointer counts as built, because racing is checked through MainPlayer while other
    // modes also fill playerObject().
    EXPECT_EQ(gc.playerObject() != nullptr || gc.MainPlayer != nullptr, c.built);
    // The one-time gift is the open world's alone.
    const bool gift = c.modeAfter == GameMode::OpenWorld;
    EXPECT_EQ(Data::Instance.GetCoins(), gift ? 500 : 70);
    EXPECT_EQ(Data::Instance.GetMoneyReceivedOneTime(), gift);
  }
  // Only the open world wakes the city.
  GlobalConstant::Reset();
  GlobalConstant::Mode = GameMode::Shooting;
  GameController& gc = Build();
  Step();
  EXPECT_FALSE(gc.openWorldHandler.enviorment->activeSelf());
}

}  // namespace

namespace {

// Adds nothing to the fixture; it reuses Build and the helpers under a suite name of its own for
// the tests about level tables.
class GameControllerLevelTest : public GameControllerTest {};

TEST_F(GameControllerLevelTest, ChaseAndStuntPlaceTheCarByTheLevelTables) {
  auto fill = [](Scene& s, GameController& g) {
    auto& ch = g.chaseModeHandler;
    ch.enviornment = Off(s.CreateObject("Chase Map"));
    auto& st = g.stuntModeHandler;
    st.enviorment = Off(s.CreateObject("Stunt Map"));
    // The two modes take the yaw from different places: chase from player_y, stunt from the spot
    // itself. At level 2 the chase car stands at x 200 facing 60, the stunt car at z 200 facing
    // 120.
    for (int l = 0; l < 3; ++l) {
      ch.playerCarPos.push_back(Spot(s, "Chase Start", vec3(float(l) * 100, 0, 0), 77));  // its own yaw is ignored
      ch.player_y.push_back(float(l) * 30);
      ch.finisedPoint.push_back(Off(s.CreateObject("Finish " + std::to_string(l))));
      st.levelStunts.push_back(Off(s.CreateObject("Course " + std::to_string(l))));
      st.playerPos.push_back(Spot(s, "Stunt Start", vec3(0, 0, float(l) * 100), float(l) * 60));
    }
  };
  for (int level = 0; level < 3; ++level) {
    GlobalConstant::Reset();
    GlobalConstant::Mode = GameMode::Chase;
    GlobalConstant::currentLevel = level;
    Data::Instance.SetSelectedVehicle(1);
    GameController& chase = Build(fill);
    Step();
    ASSERT_TRUE(chase.playerObject());
    EXPECT_EQ(chase.playerObject()->name(), "Car 1");
    EXPECT_EQ(chase.playerObject()->transform().position(), vec3(float(level) * 100, 0, 0));
    EXPECT_NEAR(chase.playerObject()->transform().eulerAngles().y, float(level) * 30, 0.01f);
    EXPECT_EQ(chase.MainPlayer.get(), chase.playerObject());
    for (int l = 0; l < 3; ++l) EXPECT_EQ(chase.chaseModeHandler.finisedPoint[size_t(l)]->activeSelf(), l == level);
    EXPECT_TRUE(chase.chaseModeHandler.enviornment->activeSelf());
    EXPECT_EQ(Music(), "RaceModeSoundBg");

    // Only the mode changes here. The level and the selected vehicle carry over from the chase
    // half, so waking the controller must not clear currentLevel.
    GlobalConstant::Mode = GameMode::Stunt;
    GameController& stunt = Build(fill);
    Step();
    ASSERT_TRUE(stunt.playerObject());
    EXPECT_EQ(stunt.playerObject()->transform().position(), vec3(0, 0, float(level) * 100));
    EXPECT_NEAR(stunt.playerObject()->transform().eulerAngles().y, float(level) * 60, 0.01f);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(stunt.stuntModeHandler.levelStunts[size_t(l)]->activeSelf(), l == level);
    EXPECT_EQ(stunt.vehicleCamera->target.get(), stunt.playerObject());
    EXPECT_EQ(Music(), "RaceModeSoundBg");
  }
}

TEST_F(GameControllerLevelTest, AGapInTheTablesIsLoggedAndTheRestStillBuilds) {
  GlobalConstant::Mode = GameMode::Shooting;
  GlobalConstant::currentLevel = 5;  // the fixture's range has three levels
  // Valid indices are 0 to 2, so level 5 misses in the tables. The set-up must log the gap and go
  // on: there is no player, but the canvas, the camera and the music still come up.
  GameController& gc = Build();
  Step();
  bool logged = false;
  for (const std::string& line : engine::Log::Lines())
    logged |= line.find("shooting playerPos has no entry 5") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_FALSE(gc.playerObject());
  EXPECT_TRUE(gc.Canvas->activeSelf());
  EXPECT_TRUE(gc.camera->activeSelf());
  EXPECT_EQ(Music(), "S_Gameplay");
}

}  // namespace
