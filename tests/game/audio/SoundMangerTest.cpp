/*
 * Drives the sound manager through its public calls and checks which clip the music source holds,
 * at what volume, and which manager ends up behind the shared Instance. Load builds a scene with
 * one manager, its audio sources and the HUD buttons, then runs a frame, so the manager has
 * started before a test calls it. The clips are generated tones told apart by name alone, which
 * lets a sequence of calls be compared as a list of strings. Instance and
 * GlobalConstant::isGameOver are static and outlive a scene, and the last tests rely on that.
 */
#include "game/audio/SoundManger.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Length matters only where a test waits for a clip to end: 2 seconds gives 2 * 8000 = 16000
// samples, the 0.1 second click gives 800.
AudioClipPtr Clip(const std::string& name, float seconds = 2.f) {
  return AudioClip::FromFloat(name, std::vector<float>(size_t(seconds * 8000), 0.1f), 1, 8000);
}

class SoundMangerTest : public testing_support::SceneFixture {
 protected:
  SoundManger* manager = nullptr;
  GameUI* ui = nullptr;

  SoundManger& Build(Scene& s, const std::string& name, int radioTracks) {
    auto& o = s.CreateObject(name);
    auto& m = o.AddComponent<SoundManger>();
    m.S_mainMenu = Clip("menu");
    m.S_Gameplay = Clip("gameplay");
    m.RaceModeSoundBg = Clip("race");
    for (int i = 0; i < radioTracks; ++i) m.S_InCar.push_back(Clip("radio" + std::to_string(i)));
    m.S_btnclick = Clip("click", 0.1f);
    m.S_playerHitSound = Clip("hit", 0.2f);
    m.S_peopleCryOnShoot = Clip("cry", 1.f);
    m.S_breathSound = Clip("breath");
    m.s_HandsUpSound = Clip("handsup");
    m.S_GameOver = Clip("gameover");
    auto source = [&](const char* n) {
      auto& so = s.CreateObject(n, &o.transform()).AddComponent<AudioSource>();
      // The sources must start silent, or a later isPlaying() check could not tell a manager's
      // call from the source starting by itself.
      so.playOnAwake = false;
      return Ref<AudioSource>(so);
    };
    m.tempSoundPlay = source("effects");
    m.sourcePlaying = source("music");
    m.BreathingSource = source("breathing");
    m.handsUpsoundSource = source("handsup");
    return m;
  }

  // Loading again replaces the scene, so manager and ui are overwritten here and earlier copies of
  // them must not be dereferenced.
  void Load(int radioTracks) {
    LoadScene([&](Scene& s) {
      manager = &Build(s, "SoundManager", radioTracks);
      auto& hud = s.CreateObject("HUD");
      ui = &hud.AddComponent<GameUI>();
      ui->vehicleUI.musicOnbtn = &s.CreateObject("musicOnbtn", &hud.transform());
      ui->vehicleUI.musicOffbtn = &s.CreateObject("musicOffbtn", &hud.transform());
    });
    Step();
  }
  // A source without a clip reads as an empty string, so a comparison fails cleanly instead of
  // dereferencing null.
  std::string Music() const { return manager->sourcePlaying->clip ? manager->sourcePlaying->clip->name() : ""; }
};

TEST_F(SoundMangerTest, MusicChangeStepsThroughTheRadioThenTheGameplayMusic) {
  Load(3);
  std::vector<std::string> heard;
  std::vector<float> volumes;
  for (int i = 0; i < 5; ++i) {
    manager->MusicChange();
    heard.push_back(Music());
    volumes.push_back(manager->sourcePlaying->volume);
  }
  // The first call already moves on to radio1; radio0 is heard only after the gameplay music,
  // which sits between the last track and the first.
  EXPECT_EQ(heard, (std::vector<std::string>{"radio1", "radio2", "gameplay", "radio0", "radio1"}));
  EXPECT_FLOAT_EQ(volumes[2], 0.6f);
  EXPECT_FLOAT_EQ(volumes[3], 1.f);
}

TEST_F(SoundMangerTest, CarEntriesCycleTheRadioAndSwapTheHudButtons) {
  Load(3);
  std::vector<std::string> heard;
  for (int i = 0; i < 4; ++i) {
    manager->InCarSound();
    heard.push_back(Music());
  }
  // Unlike MusicChange, entering a car wraps from the last track straight to radio0 and skips the
  // gameplay music.
  EXPECT_EQ(heard, (std::vector<std::string>{"radio1", "radio2", "radio0", "radio1"}));
  EXPECT_TRUE(ui->vehicleUI.musicOnbtn->activeSelf());
  EXPECT_FALSE(ui->vehicleUI.musicOffbtn->activeSelf());
  manager->MusicChange();  // radio2
  manager->MusicChange();  // back to the gameplay music
  // At -1 the next car entry steps to index 0, hence radio0 below.
  EXPECT_EQ(manager->soundCount, -1);
  manager->InCarSound();
  EXPECT_EQ(Music(), "radio0");
}

TEST_F(SoundMangerTest, SingleTrackRadio) {
  Load(1);
  for (int i = 0; i < 3; ++i) {
    manager->InCarSound();
    EXPECT_EQ(Music(), "radio0");
  }
  std::vector<std::string> heard;
  for (int i = 0; i < 4; ++i) {
    manager->MusicChange();
    heard.push_back(Music());
  }
  // With one track the cycle has two stops, so the radio and the gameplay music alternate.
  EXPECT_EQ(heard, (std::vector<std::string>{"gameplay", "radio0", "gameplay", "radio0"}));
}

TEST_F(SoundMangerTest, ModeMusicVolumes) {
  Load(2);
  manager->GamePlay();
  EXPECT_EQ(Music(), "gameplay");
  EXPECT_FLOAT_EQ(manager->sourcePlaying->volume, 0.6f);
  manager->GameOverSoundPlay();
  EXPECT_EQ(Music(), "gameover");
  EXPECT_FLOAT_EQ(manager->sourcePlaying->volume, 1.f);
  // 0.3 is neither of the volumes set above, so a menu call that wrote its own volume would show.
  manager->sourcePlaying->volume = 0.3f;
  manager->MainMenuSound();
  EXPECT_EQ(Music(), "menu");
  EXPECT_FLOAT_EQ(manager->sourcePlaying->volume, 0.3f) << "the menu music keeps the source's volume";
  EXPECT_TRUE(manager->sourcePlaying->isPlaying());
}

TEST_F(SoundMangerTest, PlayerHitIsDroppedWhileTheEffectsSourcePlays) {
  Load(1);
  manager->OnFireSoundPeople();
  manager->PlayerHitedSound();
  // The cry occupies the source without counting as a one-shot, so a count of zero means the hit
  // was dropped.
  EXPECT_EQ(manager->tempSoundPlay->oneShotCount(), 0u);
  // 1.2 seconds outlasts the 1 second cry and frees the source.
  StepSeconds(1.2f);
  manager->PlayerHitedSound();
  EXPECT_EQ(manager->tempSoundPlay->oneShotCount(), 1u);
  manager->BtnClickSound();
  EXPECT_EQ(manager->tempSoundPlay->oneShotCount(), 2u) << "clicks play over anything";
}

TEST_F(SoundMangerTest, GameOverSilencesBreathingEveryFrameAndStartClearsIt) {
  GlobalConstant::isGameOver = true;  // left over from the previous scene
  Load(1);
  EXPECT_FALSE(GlobalConstant::isGameOver);
  // Repeats the request every frame, so after game over the source has to stay silent against it;
  // a single stop would not be enough.
  struct AsksForBreath : Component {
    void Update() override { SoundManger::Instance->BreathingSoundPlay(); }
  };
  scene().CreateObject("hud stand-in").AddComponent<AsksForBreath>();
  Step(2);
  EXPECT_TRUE(manager->BreathingSource->isPlaying());
  GlobalConstant::isGameOver = true;
  for (int i = 0; i < 3; ++i) {
    Step();
    EXPECT_FALSE(manager->BreathingSource->isPlaying());
  }
}

TEST_F(SoundMangerTest, SecondManagerRemovesItself) {
  SoundManger* second = nullptr;
  LoadScene([&](Scene& s) {
    manager = &Build(s, "first", 1);
    second = &Build(s, "second", 1);
  });
  // Taken before the frame in which the second manager goes away; the Ref then reads as empty,
  // where the raw pointer would dangle.
  Ref<SoundManger> secondRef(second);
  Step();
  EXPECT_EQ(SoundManger::Instance.get(), manager);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(scene().Find("second"), nullptr);
}

TEST_F(SoundMangerTest, TheNextScenesManagerTakesOver) {
  Load(1);
  SoundManger* old = manager;
  Load(1);
  EXPECT_NE(SoundManger::Instance.get(), old);
  EXPECT_EQ(SoundManger::Instance.get(), manager);
}

}  // namespace
