/*
 * Builds one object with the SoundManger component, hangs four audio sources under it and fills
 * its clip fields by name. Each source sits on a child object of its own, so the four can play at
 * once with separate volumes and loop flags. The clips come from SharedClip.
 */
#include "content/scenes/SoundRig.h"

#include <string>

#include "content/sound/SharedClips.h"
#include "content/sound/SoundLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/audio/SoundManger.h"

namespace content {
namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;

AudioClipPtr Clip(const std::string& name) { return SharedClip(name); }

AudioSource& Source(engine::SceneObject& parent, const char* name, bool loop, float volume) {
  auto& src = parent.scene().CreateObject(name, &parent.transform()).AddComponent<AudioSource>();
  src.loop = loop;
  src.volume = volume;
  // Building the rig must stay silent: the sources get no clip here, only the manager's fields do.
  src.playOnAwake = false;
  return src;
}

}  // namespace

SoundManger& BuildSoundManager(engine::Scene& s) {
  auto& o = s.CreateObject("SoundManger");
  auto& sm = o.AddComponent<SoundManger>();
  // Music and breathing loop; effects and the hands-up call play once.
  sm.sourcePlaying = Source(o, "Music", true, 0.6f);
  sm.tempSoundPlay = Source(o, "Effects", false, 1.f);
  sm.BreathingSource = Source(o, "Breathing", true, 1.f);
  sm.handsUpsoundSource = Source(o, "HandsUp", false, 1.f);

  sm.S_mainMenu = Clip("S_mainMenu");
  sm.S_Gameplay = Clip("S_Gameplay");
  sm.RaceModeSoundBg = Clip("RaceModeSoundBg");
  // Tracks are appended in the order RadioTrackNames gives, so that list decides the order of
  // S_InCar.
  for (const std::string& track : RadioTrackNames()) sm.S_InCar.push_back(Clip(track));
  sm.S_OnBike = Clip("S_OnBike");
  sm.S_peopleCryOnShoot = Clip("S_peopleCryOnShoot");
  sm.S_playerHitSound = Clip("S_playerHitSound");
  sm.S_btnclick = Clip("S_btnclick");
  sm.S_btnclickMode = Clip("S_btnclickMode");
  sm.S_breathSound = Clip("S_breathSound");
  sm.s_HandsUpSound = Clip("s_HandsUpSound");
  sm.s_WomenHitedSound = Clip("s_WomenHitedSound");
  sm.S_GameOver = Clip("S_GameOver");
  sm.S_ClubeDance = Clip("S_ClubeDance");
  return sm;
}

}  // namespace content
