/*
 * Writes small WAV files to a temporary folder and checks that the samples and format come back,
 * that unknown chunks are passed over and that bad files are refused. Good files come from
 * WriteWav or are spelled out byte by byte; they are read through AudioClip::Load, or through
 * ReadWav where the raw result matters. Refusals are recognised by their text in the log, so the
 * log is emptied before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class WavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The test's name is part of the folder's, so tests of this suite that run side by side in
    // separate processes do not delete each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("citybound-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    Log::SetEcho(true);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps Windows from turning a 0x0A byte into two. The stream closes at the end of
    // the function, so the file is complete before a test reads it.
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::filesystem::path dir_;
};

TEST_F(WavFileTest, RoundTripKeepsEverySample) {
  struct Row {
    WavEncoding encoding;
    int channels, rate;
  };
  const Row rows[] = {{WavEncoding::Pcm16, 1, 22050},
                      {WavEncoding::Pcm16, 2, 44100},
                      {WavEncoding::Float32, 1, 8000},
                      {WavEncoding::Float32, 2, 48000}};
  for (const Row& r : rows) {
    WavData in;
    in.channels = r.channels;
    in.sampleRate = r.rate;
    in.encoding = r.encoding;
    // Values a 16-bit file holds exactly, including both extremes.
    for (int i = 0; i < 301 * r.channels; ++i)
      in.interleaved.push_back(float((i * 977) % 65536 - 32768) / 32768.f);
    // Each row writes over the file of the row before it.
    std::string path = Path("tone.wav"), error;
    ASSERT_TRUE(WriteWav(path, in, error)) << error;

    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), r.channels);
    EXPECT_EQ(clip->frequency(), r.rate);
    EXPECT_EQ(clip->samples(), 301u);
    // Exact comparison is right here: the values are multiples of 1/32768, which both a 16-bit
    // sample and a float hold without rounding.
    EXPECT_EQ(clip->data(), in.interleaved) << "encoding " << int(r.encoding) << " channels " << r.channels;
  }
}

TEST_F(WavFileTest, ClipMadeInCodeSurvivesAPcm16File) {
  // Eight values in two channels are four frames, hence the length of 4/11025 s below. Both ends
  // of the 16-bit range are included, since a wrong scale or a missing clamp would show there
  // first.
  std::vector<int16_t> pcm = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
  auto clip = AudioClip::FromPcm16("made", pcm, 2, 11025);
  EXPECT_EQ(clip->ToPcm16(), pcm);
  WavData d{clip->channels(), clip->frequency(), WavEncoding::Pcm16, clip->data()};
  std::string error;
  ASSERT_TRUE(WriteWav(Path("made.wav"), d, error));
  auto back = AudioClip::Load(Path("made.wav"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToPcm16(), pcm);
  EXPECT_FLOAT_EQ(back->length(), 4.f / 11025.f);
}

TEST_F(WavFileTest, SkipsUnknownChunksIncludingOddSizedOnes) {
  // RIFF, a "LIST" chunk of 3 bytes (padded to 4), fmt, data with two samples.
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0,   0,   0,    0,    'W', 'A', 'V',  'E',  'L',  'I',  'S',
                            'T', 3,   0,   0,   0,   'a', 'b',  'c',  0,   'f', 'm',  't',  ' ',  16,   0,
                            0,   0,   1,   0,   1,   0,   0x40, 0x1F, 0,   0,   0x80, 0x3E, 0,    0,    2,
                            0,   16,  0,   'd', 'a', 't', 'a',  4,    0,   0,   0,    0x00, 0x40, 0x00, 0xC0};
  // The RIFF size is left at 0, so reading must not depend on it. A reader that missed the pad
  // byte after "abc" would look for the next chunk one byte too early and never find fmt.
  WriteBytes(Path("list.wav"), b);
  WavData d;
  std::string error;
  ASSERT_TRUE(ReadWav(Path("list.wav"), d, error)) << error;
  // The rate is stored low byte first: 0x40, 0x1F is 0x1F40, or 8000.
  EXPECT_EQ(d.sampleRate, 8000);
  ASSERT_EQ(d.interleaved.size(), 2u);
  // Bytes 0x00, 0x40 are 0x4000 = 16384, and 16384 / 32768 is 0.5. With 0x00, 0xC0 the sign bit is
  // set, which gives -16384 and so -0.5.
  EXPECT_FLOAT_EQ(d.interleaved[0], 0.5f);
  EXPECT_FLOAT_EQ(d.interleaved[1], -0.5f);
}

TEST_F(WavFileTest, BadFilesAreRefusedWithAReason) {
  struct Row {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // A well-formed mono PCM file whose only obstacle is its 8 bits per sample; its one data byte is
  // padded to an even size.
  std::vector<uint8_t> eightBit = {'R',  'I',  'F', 'F', 0,    0,    0, 0, 'W',  'A', 'V', 'E',
                                   'f',  'm',  't', ' ', 16,   0,    0, 0, 1,    0,   1,   0,
                                   0x40, 0x1F, 0,   0,   0x40, 0x1F, 0, 0, 1,    0,   8,   0,
                                   'd',  'a',  't', 'a', 1,    0,    0, 0, 0x80, 0};
  // The 16-bit format chunk is fine, but the file ends right after it.
  std::vector<uint8_t> noData = {'R',  'I',  'F', 'F', 0,    0,    0, 0, 'W', 'A', 'V', 'E',
                                 'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                 0x40, 0x1F, 0,   0,   0x80, 0x3E, 0, 0, 2,   0,   16,  0};
  const Row rows[] = {{"text.wav", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF/WAVE file"},
                      {"eight.wav", eightBit, "unsupported encoding"},
                      {"nodata.wav", noData, "no data chunk"}};
  for (const Row& r : rows) {
    WriteBytes(Path(r.name), r.bytes);
    EXPECT_FALSE(AudioClip::Load(Path(r.name))) << r.name;
    // The log is not cleared between rows. That works because each row expects a different reason,
    // so an earlier row's line cannot satisfy a later one.
    EXPECT_TRUE(Log::Contains(r.reason)) << r.name;
  }
  EXPECT_FALSE(AudioClip::Load(Path("missing.wav")));
  EXPECT_TRUE(Log::Contains("cannot open the file"));
}

}  // namespace
