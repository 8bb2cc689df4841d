/*
 * Writes a 44-byte RIFF header, then the samples, each clamped and rounded to 16 bits.
 */
#include "content/sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace content {
namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 0x0102 in two bytes goes out as
// 02 01.
void Put(std::ofstream& f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate, int channels) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // RIFF counts the bytes after this field: 36 of header plus the samples.
  Put(f, 36 + data, 4);
  f.write("WAVEfmt ", 8);
  Put(f, 16, 4);
  Put(f, 1, 2);  // PCM
  Put(f, channels, 2);
  Put(f, rate, 4);
  Put(f, rate * channels * 2, 4);
  Put(f, channels * 2, 2);
  Put(f, 16, 2);
  f.write("data", 4);
  Put(f, data, 4);
  for (float s : samples) {
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(f, static_cast<uint16_t>(v), 2);
  }
  return static_cast<bool>(f);
}

}  // namespace content
