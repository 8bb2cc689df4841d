#pragma once
// The scene's music and shared sound effects. One per scene with sound; the
// menus, stores, HUD, controller and vehicle code call its operations by
// name. It stores nothing: overall loudness is the engine's master volume.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundManger : public engine::Component {
 public:
  engine::AudioClipPtr S_mainMenu;
  engine::AudioClipPtr S_Gameplay;
  engine::AudioClipPtr RaceModeSoundBg;
  std::vector<engine::AudioClipPtr> S_InCar;  // car-radio tracks, played in turn
  engine::AudioClipPtr S_OnBike;
  engine::AudioClipPtr S_peopleCryOnShoot;
  engine::AudioClipPtr S_playerHitSound;
  engine::AudioClipPtr S_btnclick;
  engine::AudioClipPtr S_btnclickMode;
  engine::AudioClipPtr S_breathSound;
  engine::AudioClipPtr s_HandsUpSound;
  engine::AudioClipPtr s_WomenHitedSound;
  engine::AudioClipPtr S_GameOver;
  engine::Ref<engine::AudioSource> tempSoundPlay;       // effects: clicks, hits, crowd
  engine::Ref<engine::AudioSource> sourcePlaying;       // music
  engine::Ref<engine::AudioSource> BreathingSource;
  engine::Ref<engine::AudioSource> handsUpsoundSource;
  engine::AudioClipPtr S_ClubeDance;

  static inline engine::Ref<SoundManger> Instance;
  // Radio track last started; -1 once the radio handed back to the gameplay music.
  int soundCount = 0;

  // Called when the object wakes: the first live manager of a scene wins;
  // a second one removes its own object.
  void Awake() override;
  // Called before the first frame: every scene with a manager begins not over.
  void Start() override;
  // Every frame of a game over keeps the breathing silent; after every
  // Update, so a request for breathing made in the same frame loses.
  void LateUpdate() override;

  void MainMenuSound();
  void GamePlay();
  void RaceModeSoundplay();
  void ClubePlay();
  void GameOverSoundPlay();
  void InCarSound();
  void MusicChange();
  void OnBikeSound();
  void BtnClickSound();
  void BtnModeClickSound();
  void PlayerHitedSound();
  void WomanHitedSoundPlay();
  void OnFireSoundPeople();
  void BreathingSoundPlay();
  void BreathingSoundStop();
  void HandsUpSoundPlay();
  void HandsUpSoundStop();

 private:
  void InCarSoundChange(int soundCount);
  void StartMusic(const engine::AudioClipPtr& clip, float volume);
  bool duplicate_ = false;
};
