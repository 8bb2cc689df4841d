/*
 * Keeps a source's play state on its own clock and mirrors it to backend voices. Play and
 * PlayOneShot start voices; Advance then moves the clocks, wraps or ends what has run out, and
 * sends fresh settings for the rest. The clock decides when a sound ends, not the device, and a
 * voice id of 0 means the device plays nothing for it, so the state runs on without a backend.
 * Playing needs OnEnable first, which joins the source to the system that advances it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A play clock summed from frame times lands a hair short of a clip's end;
// that rounding must not keep a sound alive one more frame.
constexpr float kEndSlack = 1e-5f;

}  // namespace

AudioSource::~AudioSource() {
  StopClipVoice();
  StopOneShots();
}

void AudioSource::OnEnable() {
  scene().System<AudioSystem>().Add(*this);
  // Has to be set before Play, which refuses a source that has not joined.
  joined_ = true;
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  joined_ = false;
  if (auto* s = scene().FindSystem<AudioSystem>()) s->Remove(*this);
}

float AudioSource::DistanceGain(float distance, float minDistance, float maxDistance) {
  // The floor of 0.01 keeps a minDistance of 0 from silencing or dividing by nothing, and far is
  // never less than near. When the two are equal, a distance past near returns 0 before the fade
  // could divide by zero.
  const float near = std::max(minDistance, 0.01f);
  const float far = std::max(maxDistance, near);
  if (!(distance > near)) return 1.f;  // NaN too: heard, never a crash
  if (distance >= far) return 0.f;
  // Inverse distance, as sound spreads; its last two fifths fade to zero so
  // the edge of hearing has no step.
  const float fadeStart = far - 0.4f * (far - near);
  // With near 4 and far 100 the fade starts at 61.6. At 80 the fade is 20 / 38.4, about 0.52, and
  // the gain 4 / 80 times that, about 0.026.
  const float fade = distance <= fadeStart ? 1.f : (far - distance) / (far - fadeStart);
  return near / distance * fade;
}

float AudioSource::distanceGain() const {
  if (!spatial) return 1.f;
  return DistanceGain(glm::length(transform().position() - AudioListener::pose().position), minDistance,
                      maxDistance);
}

VoiceSettings AudioSource::Settings(float scale, bool looped) const {
  VoiceSettings v;
  // Only volume is held to 1; a one-shot's scale above 1 can lift the gain past it.
  v.gain = mute ? 0.f : std::clamp(volume, 0.f, 1.f) * scale * distanceGain();
  v.spatial = spatial;
  if (spatial) v.position = transform().position();
  // Game time drives the play state, so the device follows the time scale
  // too: slow motion lowers the pitch and a frozen game holds every sound.
  v.pitch = std::max(0.f, pitch) * Time::timeScale();
  v.loop = looped;
  v.paused = paused_;
  return v;
}

void AudioSource::StopClipVoice() {
  if (voice_)
    if (AudioBackend* b = AudioService::Backend()) b->Stop(voice_);
  // Cleared even when no backend is found, so an old id is not sent to a later one.
  voice_ = 0;
}

void AudioSource::StopOneShots() {
  if (AudioBackend* b = AudioService::Backend())
    for (auto& o : oneShots_)
      if (o.voice) b->Stop(o.voice);
  oneShots_.clear();
}

void AudioSource::Play() {
  if (!joined_) {
    Log::Warning("audio: ", object().name(), " cannot play while its source is disabled");
    return;
  }
  StopClipVoice();
  paused_ = false;
  time_ = 0;
  playing_ = false;
  playingClip_ = clip;
  // The reset above comes first, so a null or empty clip leaves the source stopped at 0 instead of
  // going on with the old one. Asking for samples() makes a deferred clip wait for its body here.
  if (!clip || clip->samples() == 0) return;
  playing_ = true;
  if (AudioBackend* b = AudioService::Backend()) voice_ = b->Start(clip, 0.f, Settings(1.f, loop));
}

void AudioSource::Stop() {
  StopClipVoice();
  StopOneShots();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ && oneShots_.empty()) return;
  paused_ = true;
  if (AudioBackend* b = AudioService::Backend()) {
    // Sent now so the voices hold at once, without waiting for the next Advance.
    if (voice_) b->Update(voice_, Settings(1.f, loop));
    for (auto& o : oneShots_)
      if (o.voice) b->Update(o.voice, Settings(o.scale, false));
  }
}

// The voices resume at the next Advance, which sends them settings with paused off.
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!joined_) {
    Log::Warning("audio: ", object().name(), " cannot play a one-shot while its source is disabled");
    return;
  }
  if (!oneShot || oneShot->samples() == 0) return;
  OneShot o;
  o.clip = std::move(oneShot);
  o.scale = std::max(0.f, volumeScale);
  if (AudioBackend* b = AudioService::Backend()) o.voice = b->Start(o.clip, 0.f, Settings(o.scale, false));
  oneShots_.push_back(std::move(o));
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
  if (!playingClip_) return;
  time_ = std::clamp(seconds, 0.f, playingClip_->length());
  if (!playing_) return;
  // The backend takes an offset only in Start, so seeking replaces the voice. A stopped source has
  // returned above with just its clock moved.
  StopClipVoice();
  if (AudioBackend* b = AudioService::Backend()) voice_ = b->Start(playingClip_, time_, Settings(1.f, loop));
}

void AudioSource::Advance(float deltaTime) {
  AudioBackend* b = AudioService::Backend();
  // Only pitch is applied here, because deltaTime is already game time; multiplying by the time
  // scale as well would count it twice.
  const float step = paused_ ? 0.f : deltaTime * std::max(0.f, pitch);
  if (playing_) {
    const float length = playingClip_->length();
    time_ += step;
    if (time_ >= length - kEndSlack) {
      if (loop) {
        // For a 2 second clip, a time of 2.5 wraps to 0.5. A time just short of 2 but within the
        // slack would come out slightly negative, so it is raised to 0. The voice is left alone,
        // since the device loops by itself.
        time_ = std::max(0.f, std::fmod(time_ + kEndSlack, length) - kEndSlack);
      } else {
        time_ = 0;
        playing_ = false;
        StopClipVoice();
      }
    }
    if (playing_ && voice_ && b) b->Update(voice_, Settings(1.f, loop));
  }
  for (auto it = oneShots_.begin(); it != oneShots_.end();) {
    it->time += step;
    if (it->time >= it->clip->length() - kEndSlack) {
      if (it->voice && b) b->Stop(it->voice);
      it = oneShots_.erase(it);
    } else {
      if (it->voice && b) b->Update(it->voice, Settings(it->scale, false));
      ++it;
    }
  }
}

}  // namespace engine
