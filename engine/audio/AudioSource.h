#pragma once
// A sound player on a scene object: one clip of its own that plays, loops,
// pauses and stops, plus any number of one-shots played over it. Its play
// state runs on game time, the same with or without a sound device: a clip
// that is not looped stops after its length, a one-shot ends after its
// length, a looped clip plays until stopped, and a time scale of 0 holds
// them all where they are.
//
// A source is flat unless made spatial: music, clicks and the interface's
// sounds are heard the same wherever their object stands. A spatial source
// (an engine, a gunshot, a voice) is heard from where its object is: full
// within minDistance, falling off as minDistance / distance beyond it, and
// fading to silence at maxDistance, so a street away is quiet and two
// streets away is nothing.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1.0f;  // 0 to 1, times the master volume
  float pitch = 1.0f;   // playback rate; 2 plays an octave up and twice as fast
  bool loop = false;
  bool mute = false;
  // Plays clip each time the source becomes enabled.
  bool playOnAwake = true;
  bool spatial = false;
  float minDistance = 4.f;   // metres heard at full volume
  float maxDistance = 100.f;  // metres beyond which nothing is heard

  // The share of the volume heard at that distance.
  static float DistanceGain(float distance, float minDistance, float maxDistance);
  // What the listener hears of this source's volume from where it stands
  // (1 for a flat source).
  float distanceGain() const;

  ~AudioSource() override;
  // Joins the scene's audio and plays clip when playOnAwake is set.
  void OnEnable() override;
  // Stops everything: a disabled source is silent.
  void OnDisable() override;

  // Plays clip from its start, whatever it was doing (one-shots go on).
  void Play();
  // Stops the clip and every one-shot, and rewinds.
  void Stop();
  // Holds the clip and the one-shots where they are until UnPause or Play.
  void Pause();
  void UnPause();
  // Plays another clip once over whatever the source plays, at volume times
  // volumeScale, without touching the source's own clip.
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding (a paused source is not).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return time_; }
  void SetTime(float seconds);
  size_t oneShotCount() const { return oneShots_.size(); }

  // Advances the play state by deltaTime game seconds and tells the backend.
  // The scene's audio system calls it once a frame.
  void Advance(float deltaTime);

 private:
  struct OneShot {
    AudioClipPtr clip;
    float time = 0;
    float scale = 1;
    VoiceId voice = 0;
  };
  VoiceSettings Settings(float scale, bool looped) const;
  void StopClipVoice();
  void StopOneShots();

  bool joined_ = false;  // between OnEnable and OnDisable
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  AudioClipPtr playingClip_;  // the clip the voice plays, even if clip is swapped meanwhile
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
