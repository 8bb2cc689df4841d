/*
 * Converts between WAV files and interleaved float samples, as 16-bit PCM or 32-bit float. The
 * reader loads the whole file, walks its chunks to note the format and where the samples lie, and
 * decodes only after the walk, so the two chunks may come in either order. The writer builds a
 * fixed 44-byte header and the samples in memory, then writes them in one go. Both return false
 * with the reason in error.
 */
#include "engine/audio/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// WAV is little-endian whatever the machine: read and write byte by byte.
uint32_t U32(const uint8_t* p) {
  // The bytes 44 AC 00 00 read as 44100. Each byte is widened before its shift, so a high top byte
  // does not run into an int's sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

// out is untouched until the chunks have been checked. With an unsupported encoding it has the
// file's channels and rate but no samples.
bool ReadWav(const std::string& path, WavData& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = "cannot open the file", false;
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return error = "not a RIFF/WAVE file", false;

  bool haveFormat = false;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  // The condition leaves room for a chunk's 8-byte header, which also keeps b.size() - body from
  // wrapping below zero. Chunks of other kinds are stepped over.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint8_t* chunk = b.data() + at;
    size_t size = U32(chunk + 4);
    size_t body = at + 8;
    if (size > b.size() - body) size = b.size() - body;  // a truncated last chunk: use what is there
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return error = "fmt chunk too short", false;
      const uint8_t* f = b.data() + body;
      format = U16(f);
      channels = U16(f + 2);
      rate = U32(f + 4);
      bits = U16(f + 14);
      if (format == kFormatExtensible) {
        // 26 bytes are enough to reach the two read at offset 24.
        if (size < 26) return error = "extensible fmt chunk too short", false;
        format = U16(f + 24);  // the first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = b.data() + body;
      dataSize = size;
    }
    // A chunk of 5 bytes moves on by 6. At the end of the file this may step one past it, which
    // just ends the loop.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat) return error = "no fmt chunk", false;
  if (!data) return error = "no data chunk", false;
  if (channels != 1 && channels != 2) return error = "only mono and stereo are supported", false;
  if (rate == 0) return error = "sample rate is 0", false;

  out.channels = channels;
  out.sampleRate = int(rate);
  out.interleaved.clear();
  if (format == kFormatPcm && bits == 16) {
    out.encoding = WavEncoding::Pcm16;
    // Dividing and multiplying by channels drops a partial last frame: 10 bytes of 16-bit stereo
    // hold 5 samples, of which 4 are kept.
    size_t n = dataSize / 2 / channels * channels;
    out.interleaved.resize(n);
    // The cast to int16_t brings the sign back: 0x8000 is -32768 and becomes -1.
    for (size_t i = 0; i < n; ++i) out.interleaved[i] = float(int16_t(U16(data + 2 * i))) / 32768.0f;
  } else if (format == kFormatFloat && bits == 32) {
    out.encoding = WavEncoding::Float32;
    size_t n = dataSize / 4 / channels * channels;
    out.interleaved.resize(n);
    for (size_t i = 0; i < n; ++i) {
      // Copies the bit pattern as it stands, so float samples outside [-1, 1] are not clipped.
      uint32_t u = U32(data + 4 * i);
      std::memcpy(&out.interleaved[i], &u, 4);
    }
  } else {
    return error = "unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) +
                   " bits); use PCM 16-bit or float 32-bit",
           false;
  }
  return true;
}

bool WriteWav(const std::string& path, const WavData& d, std::string& error) {
  const bool pcm = d.encoding == WavEncoding::Pcm16;
  const uint16_t bytesPerSample = pcm ? 2 : 4;
  const uint32_t dataBytes = uint32_t(d.interleaved.size() * bytesPerSample);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the data
  // header make 36, plus the samples. Samples take 2 or 4 bytes, so the data is even in size and
  // needs no padding.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, pcm ? kFormatPcm : kFormatFloat);
  Put16(b, uint16_t(d.channels));
  Put32(b, uint32_t(d.sampleRate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo in 16 bits gives 176400 and 4.
  Put32(b, uint32_t(d.sampleRate) * d.channels * bytesPerSample);
  Put16(b, uint16_t(d.channels * bytesPerSample));
  Put16(b, uint16_t(bytesPerSample * 8));
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (float v : d.interleaved) {
    if (pcm) {
      long s = std::lround(double(v) * 32768.0);
      // Clipped before narrowing, or 1.0, which scales to 32768, would wrap to the lowest sample.
      Put16(b, uint16_t(int16_t(s < -32768 ? -32768 : s > 32767 ? 32767 : s)));
    } else {
      uint32_t u;
      std::memcpy(&u, &v, 4);
      Put32(b, u);
    }
  }
  // Opened only once the bytes are ready; an existing file at this path is replaced.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return error = "cannot create the file", false;
  f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  if (!f) return error = "write failed", false;
  return true;
}

}  // namespace engine
