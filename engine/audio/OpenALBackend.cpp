/*
 * Plays the engine's voices as OpenAL sources. Start finds or uploads the clip's buffer, makes a
 * source on it and returns an id; Update and Stop look that id up and ignore one they don't know.
 * Voices of the same clip share a buffer. The buffer table holds clips weakly while a voice holds
 * its clip strongly, so EndFrame can free the buffers of dead clips without touching one in use.
 * Calls on a built backend make its context current before they touch OpenAL.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {
namespace {

// Probing for a device makes ALSA and OpenAL print a dozen lines to stderr
// on a machine without sound; the game says it once, in its own words.
class QuietStderr {
 public:
  // Redirects the file descriptor and not just the stream, so output written by libraries is
  // caught too; it holds for the whole process while this object lives. The flush sends earlier
  // text to the real stderr first. If dup fails, stderr stays as it is, since it could not be
  // restored.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Flushed before the descriptor is restored, so text still buffered from the probe goes to
    // /dev/null as well.
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

struct OpenALBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  struct Voice {
    ALuint source = 0;
    AudioClipPtr clip;  // keeps the buffer's samples alive while it plays
  };
  std::map<VoiceId, Voice> voices;
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
  };
  // Keyed by address, which a new clip may reuse after the old one is freed; the weak pointer
  // tells the two apart.
  std::map<const AudioClip*, Buffer> buffers;
  // Raised before use, so the first id is 1 and 0 is left to mean no voice.
  VoiceId next = 0;

  // Tests may hold more than one backend; calls go to this one's context.
  void MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // Returns the clip's buffer, uploading it on first use, or 0 when OpenAL refuses it. A failed
  // upload is not stored, so the next Start of that clip tries again.
  ALuint BufferFor(const AudioClipPtr& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end() && !it->second.clip.expired()) return it->second.buffer;
    if (it != buffers.end()) {  // a freed clip's address came back: drop its stale buffer
      alDeleteBuffers(1, &it->second.buffer);
      buffers.erase(it);
    }
    std::vector<int16_t> pcm = clip->ToPcm16();
    ALuint b = 0;
    // Clears any earlier error, so the check below speaks only for these calls.
    alGetError();
    alGenBuffers(1, &b);
    alBufferData(b, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 ALsizei(pcm.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &b);
      return 0;
    }
    buffers[clip.get()] = {clip, b};
    return b;
  }

  // The engine's world is left-handed, OpenAL's right-handed: z turns round.
  static void AlVector(ALenum what, ALuint s, const vec3& v) { alSource3f(s, what, v.x, v.y, -v.z); }

  static void Apply(ALuint s, const VoiceSettings& v) {
    alSourcef(s, AL_GAIN, std::max(0.f, v.gain));
    // A flat voice sits on the listener's head; a spatial one in the world.
    alSourcei(s, AL_SOURCE_RELATIVE, v.spatial ? AL_FALSE : AL_TRUE);
    if (v.spatial) AlVector(AL_POSITION, s, v.position);
    else alSource3f(s, AL_POSITION, 0, 0, 0);
    // Pitch never goes below 0.01 on the source; a pitch of 0, as a frozen game sends, is carried
    // out by the pause below.
    alSourcef(s, AL_PITCH, std::max(0.01f, v.pitch));
    alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    bool pause = v.paused || v.pitch <= 0;
    // Acts only on a change of state: alSourcePlay on a source already playing would start it
    // again from the beginning at every Update. A source not yet started is left for Start to
    // play.
    if (pause && state == AL_PLAYING) alSourcePause(s);
    if (!pause && state == AL_PAUSED) alSourcePlay(s);
  }
};

OpenALBackend::OpenALBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenALBackend::~OpenALBackend() {
  impl_->MakeCurrent();
  // The order matters: OpenAL will not delete a buffer still attached to a source, so the sources
  // go first. The context is then released before it is destroyed, and the device is closed last,
  // once no context uses it.
  for (auto& [id, v] : impl_->voices) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (auto& [key, b] : impl_->buffers) alDeleteBuffers(1, &b.buffer);
  if (alcGetCurrentContext() == impl_->context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenDevice(std::string& error) {
  ALCdevice* device = nullptr;
  {
    // The inner block ends the redirection right after the probe, so later messages are seen
    // again.
    QuietStderr quiet;
    device = alcOpenDevice(nullptr);
  }
  // The comma operator stores the reason and then returns null; the other failures here and in
  // OpenLoopback do the same.
  if (!device) return error = "no audio output device could be opened", nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return error = "the audio device refused a context", nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->device = device;
  impl->context = context;
  impl->MakeCurrent();
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(impl)));
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int sampleRate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
    return error = "OpenAL has no loopback device", nullptr;
  // Extension functions are looked up by name at run time, so either pointer may be null and both
  // are checked.
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) return error = "OpenAL's loopback functions are missing", nullptr;
  ALCdevice* device = open(nullptr);
  if (!device) return error = "the loopback device could not be opened", nullptr;
  // Pairs of key and value, closed by 0. Stereo float must stay as it is here, because Render
  // sizes its output for two floats a frame.
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                          ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,
                          ALC_FLOAT_SOFT,
                          ALC_FREQUENCY,
                          sampleRate,
                          0};
  ALCcontext* context = alcCreateContext(device, attrs);
  if (!context) {
    alcCloseDevice(device);
    return error = "the loopback device refused stereo float output", nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->device = device;
  impl->context = context;
  impl->loopback = true;
  impl->renderSamples = render;
  impl->MakeCurrent();
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(impl)));
}

const char* OpenALBackend::name() const { return impl_->loopback ? "openal-loopback" : "openal"; }
bool OpenALBackend::isLoopback() const { return impl_->loopback; }
size_t OpenALBackend::voiceCount() const { return impl_->voices.size(); }

// Returns 0 for a null or empty clip, or when OpenAL has no buffer or source to give. Callers keep
// that 0 as a voice that is not heard.
VoiceId OpenALBackend::Start(const AudioClipPtr& clip, float offsetSeconds, const VoiceSettings& settings) {
  if (!clip || clip->samples() == 0) return 0;
  impl_->MakeCurrent();
  ALuint buffer = impl_->BufferFor(clip);
  if (!buffer) return 0;
  ALuint s = 0;
  alGetError();
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of hardware voices: this one stays silent
  alSourcei(s, AL_BUFFER, ALint(buffer));
  // The engine works out the fall-off with distance (the silent backend
  // hears the same gains); OpenAL only pans.
  alSourcef(s, AL_ROLLOFF_FACTOR, 0.f);
  Impl::Apply(s, settings);
  // Set before playing, so the source begins at the offset and not at the clip's start.
  alSourcef(s, AL_SEC_OFFSET, std::clamp(offsetSeconds, 0.f, clip->length()));
  alSourcePlay(s);
  // Apply could not pause the source, which was not playing yet. Playing and then pausing leaves
  // it in the paused state, the one from which a later Update resumes it.
  if (settings.paused || settings.pitch <= 0) alSourcePause(s);
  VoiceId id = ++impl_->next;
  impl_->voices[id] = {s, clip};
  return id;
}

void OpenALBackend::Update(VoiceId voice, const VoiceSettings& settings) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  Impl::Apply(it->second.source, settings);
}

// A source that reached its end by itself keeps its entry until this call, so each started voice
// needs a Stop to free its source.
void OpenALBackend::Stop(VoiceId voice) {
  auto it = impl_->voices.find(voice);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  alSourceStop(it->second.source);
  alDeleteSources(1, &it->second.source);
  impl_->voices.erase(it);
}

void OpenALBackend::SetMasterVolume(float volume) {
  impl_->MakeCurrent();
  alListenerf(AL_GAIN, std::clamp(volume, 0.f, 1.f));
}

void OpenALBackend::SetListener(const ListenerPose& pose) {
  impl_->MakeCurrent();
  // z is negated in the position and in both directions, as for the sources. An engine forward of
  // (0, 0, 1) becomes (0, 0, -1), which is straight ahead in OpenAL.
  alListener3f(AL_POSITION, pose.position.x, pose.position.y, -pose.position.z);
  const ALfloat orientation[6] = {pose.forward.x, pose.forward.y, -pose.forward.z,
                                  pose.up.x,      pose.up.y,      -pose.up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALBackend::EndFrame() {
  impl_->MakeCurrent();
  // An expired clip has no voice left, since voices hold their clips, so its buffer is no longer
  // attached to a source and can be deleted.
  for (auto it = impl_->buffers.begin(); it != impl_->buffers.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = impl_->buffers.erase(it);
    } else {
      ++it;
    }
  }
}

void OpenALBackend::Render(std::vector<float>& out, int frames) {
  // Filled with silence first, so a backend on a real device still returns the asked length: 480
  // frames give 960 zeros.
  out.assign(size_t(frames) * 2, 0.f);
  if (!impl_->loopback || frames <= 0) return;
  impl_->MakeCurrent();
  impl_->renderSamples(impl_->device, out.data(), frames);
}

}  // namespace engine
