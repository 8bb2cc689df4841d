#pragma once
// The small WAV reader and writer behind AudioClip::Load: RIFF/WAVE with a
// PCM 16-bit or IEEE float 32-bit "fmt " chunk (plain or extensible), one
// or two channels. Other chunks are skipped.
#include <string>
#include <vector>

namespace engine {

enum class WavEncoding { Pcm16, Float32 };

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  WavEncoding encoding = WavEncoding::Pcm16;
  std::vector<float> interleaved;  // in [-1, 1]
};

// False with a reason in error when the file cannot be read or understood.
bool ReadWav(const std::string& path, WavData& out, std::string& error);
bool WriteWav(const std::string& path, const WavData& data, std::string& error);

}  // namespace engine
