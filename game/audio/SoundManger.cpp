/*
 * Plays music and effects through four audio sources: music, short effects, breathing and
 * hands-up. Starting music swaps the clip on the music source and restarts it, while clicks and
 * hits are one-shots on the effects source. The car-radio methods share soundCount as their place
 * in the track list. Awake claims Instance, Start clears the game-over flag, and LateUpdate polls
 * that flag.
 */
#include "game/audio/SoundManger.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/GlobalConstant.h"
#include "game/ui/GameUI.h"

using engine::AudioClipPtr;
using engine::AudioSource;

namespace {
// "Start": the source takes the clip and plays it from its beginning,
// replacing whatever it played.
void StartOn(AudioSource* source, const AudioClipPtr& clip) {
  if (!source) return;
  source->clip = clip;
  source->Play();
}
void OneShotOn(AudioSource* source, const AudioClipPtr& clip) {
  if (source && clip) source->PlayOneShot(clip, 1.f);
}
}  // namespace

void SoundManger::Awake() {
  // A manager already being destroyed does not count, so its successor can take over Instance.
  if (Instance && Instance.get() != this && !Instance->isDestroying()) {
    duplicate_ = true;
    scene().Destroy(object());
    return;
  }
  Instance = this;
}

void SoundManger::Start() {
  // A rejected duplicate must not clear the game-over flag under the live manager.
  if (duplicate_) return;
  if (handsUpsoundSource) handsUpsoundSource->clip = s_HandsUpSound;
  GlobalConstant::isGameOver = false;
}

void SoundManger::LateUpdate() {
  if (GlobalConstant::isGameOver) BreathingSoundStop();
}

void SoundManger::StartMusic(const AudioClipPtr& clip, float volume) {
  StartOn(sourcePlaying.get(), clip);
  if (sourcePlaying) sourcePlaying->volume = volume;
}

// Sets no volume, so the source keeps the one the last track left.
void SoundManger::MainMenuSound() { StartOn(sourcePlaying.get(), S_mainMenu); }
void SoundManger::GamePlay() { StartMusic(S_Gameplay, 0.6f); }
void SoundManger::RaceModeSoundplay() { StartMusic(RaceModeSoundBg, 0.6f); }
void SoundManger::ClubePlay() { StartMusic(S_ClubeDance, 1.f); }
void SoundManger::GameOverSoundPlay() { StartMusic(S_GameOver, 1.f); }

void SoundManger::InCarSound() {
  // The counter moves before it is used, so the first ride of a scene plays
  // track 1 when there are two or more.
  ++soundCount;
  // The cast to int makes an empty list compare against -1 instead of a wrapped size_t.
  if (soundCount > int(S_InCar.size()) - 1) soundCount = 0;
  if (S_InCar.empty()) {
    // No radio in this scene: the music playing now carries on.
    engine::Log::Warning("sound manager: no car-radio tracks in this scene");
  } else {
    StartMusic(S_InCar[size_t(soundCount)], 1.f);
  }
  if (GameUI* ui = GameUI::Instance.get()) {
    if (ui->vehicleUI.musicOffbtn) ui->vehicleUI.musicOffbtn->SetActive(false);
    if (ui->vehicleUI.musicOnbtn) ui->vehicleUI.musicOnbtn->SetActive(true);
  }
}

void SoundManger::MusicChange() {
  // The gameplay music is one extra stop after the last track. With two tracks and a count of 0:
  // track 1, then gameplay music with the count at -1, then track 0.
  ++soundCount;
  if (soundCount <= int(S_InCar.size()) - 1) {
    InCarSoundChange(soundCount);
  } else {
    StartMusic(S_Gameplay, 0.6f);
    soundCount = -1;
  }
}

void SoundManger::InCarSoundChange(int index) { StartMusic(S_InCar[size_t(index)], 1.f); }

void SoundManger::OnBikeSound() {
  if (sourcePlaying) sourcePlaying->clip = S_OnBike;
}

void SoundManger::BtnClickSound() { OneShotOn(tempSoundPlay.get(), S_btnclick); }
void SoundManger::BtnModeClickSound() { OneShotOn(tempSoundPlay.get(), S_btnclickMode); }

void SoundManger::PlayerHitedSound() {
  // Dropped, not queued, while the shared effects source is playing.
  if (tempSoundPlay && !tempSoundPlay->isPlaying()) OneShotOn(tempSoundPlay.get(), S_playerHitSound);
}

void SoundManger::WomanHitedSoundPlay() {
  if (tempSoundPlay && !tempSoundPlay->isPlaying()) OneShotOn(tempSoundPlay.get(), s_WomenHitedSound);
}

// Replaces the effects source's clip, unlike the one-shots.
void SoundManger::OnFireSoundPeople() { StartOn(tempSoundPlay.get(), S_peopleCryOnShoot); }

void SoundManger::BreathingSoundPlay() {
  if (!BreathingSource) return;
  BreathingSource->clip = S_breathSound;
  BreathingSource->volume = 1.f;
  BreathingSource->Play();
}

void SoundManger::BreathingSoundStop() {
  if (BreathingSource) BreathingSource->Stop();
}

void SoundManger::HandsUpSoundPlay() {
  // A repeated call lets the running sound go on instead of restarting it; the clip was set in
  // Start.
  if (handsUpsoundSource && !handsUpsoundSource->isPlaying()) handsUpsoundSource->Play();
}

void SoundManger::HandsUpSoundStop() {
  if (handsUpsoundSource) handsUpsoundSource->Stop();
}
