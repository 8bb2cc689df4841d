/*
 * Keeps rendered clips as files made of a fixed header followed by raw float samples. The key from
 * ClipRecipeKey goes into both the file name and the header, so loading and storing find the same
 * file only while the recipe is unchanged. Loading checks the header, then the length, and fills
 * the caller's clip last; storing replaces the file and then clears out the same clip's files
 * under other keys.
 */
#include "content/sound/ClipDiskCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "content/sound/MusicRecipes.h"
#include "content/sound/SoundLibrary.h"
#include "engine/platform/ReplaceFile.h"
#include "engine/prefs/Prefs.h"

namespace content {
namespace {

constexpr char kMagic[8] = {'C', 'B', 'C', 'L', 'I', 'P', '1', '\0'};

// The optional tells "not chosen yet", which gets the default folder, from "set to empty", which
// turns the cache off.
std::optional<std::string>& Directory() {
  static std::optional<std::string> dir;
  return dir;
}

struct Hasher {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // The closing zero is hashed too, so "ab" then "c" differs from "a" then "bc". A null pattern
  // hashes the same single zero byte as an empty one.
  void Text(const char* s) {
    if (s) Bytes(s, std::strlen(s) + 1);
    else Bytes("", 1);
  }
  // Hashes the value's raw bytes, so pass only types without padding, whose stray bytes could
  // change the key from run to run.
  template <typename T>
  void Value(const T& v) {
    Bytes(&v, sizeof v);
  }
};

// Written and read as raw memory, in the machine's own byte order. The pad field brings count to
// offset 32 with no hidden gap, 40 bytes in all; a changed layout needs a new kMagic.
struct Header {
  char magic[8];
  uint64_t key;
  uint32_t sampleRate;
  uint32_t channels;
  uint32_t loop;
  uint32_t pad;
  uint64_t count;
};

std::string PathOf(const std::string& directory, const std::string& name, uint64_t key) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
  return directory + "/" + name + "-" + hex + ".clip";
}

}  // namespace

std::string ClipCacheDirectory() {
  // Even a first read writes the shared setting here, so this call is no more fit for worker
  // threads than the setter.
  if (!Directory()) Directory() = engine::Prefs::DataDirectory() + "/soundcache";
  return *Directory();
}

void SetClipCacheDirectory(std::string directory) { Directory() = std::move(directory); }

// A field added to a recipe must be hashed here too, or old files would still match after it
// changes. Music is looked up first; a name found in neither table is keyed by version and name
// alone.
uint64_t ClipRecipeKey(const std::string& name) {
  Hasher h;
  h.Value(kSynthesizerVersion);
  h.Text(name.c_str());
  if (const MusicRecipe* m = FindMusic(name)) {
    h.Value(m->bpm);
    h.Value(m->bars);
    h.Value(m->root);
    for (const auto& c : m->chords) h.Bytes(c.data(), sizeof(int) * c.size());
    for (const char* p : {m->kick, m->snare, m->hat, m->bass, m->arp}) h.Text(p);
    for (double g : {m->padGain, m->padBrightness, m->drumGain, m->bassGain, m->arpGain}) h.Value(g);
    h.Value(m->seed);
  } else if (const ClipInfo* c = FindClip(name)) {
    h.Value(c->loop);
    h.Value(c->channels);
    h.Value(c->seconds);
  }
  return h.h;
}

bool LoadCachedClip(const std::string& name, SoundClip& out) {
  return LoadCachedClip(ClipCacheDirectory(), name, out);
}

void StoreCachedClip(const SoundClip& clip) { StoreCachedClip(ClipCacheDirectory(), clip); }

bool LoadCachedClip(const std::string& directory, const std::string& name, SoundClip& out) {
  if (directory.empty()) return false;
  const uint64_t key = ClipRecipeKey(name);
  std::ifstream in(PathOf(directory, name, key), std::ios::binary);
  if (!in) return false;
  Header hd{};
  if (!in.read(reinterpret_cast<char*>(&hd), sizeof hd)) return false;
  // The count is checked before memory is set aside for it, so a damaged header cannot ask for
  // more than 2^28 samples, which is 1 GiB of floats.
  if (std::memcmp(hd.magic, kMagic, sizeof kMagic) != 0 || hd.key != key || hd.channels < 1 || hd.channels > 2 ||
      hd.count > (uint64_t(1) << 28))
    return false;
  std::vector<float> samples(size_t(hd.count));
  if (!in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)))) return false;
  if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than it says: not ours
  // Nothing in out is touched before this point, so a failed load leaves the caller's clip as it
  // was.
  out.name = name;
  out.sampleRate = int(hd.sampleRate);
  out.channels = int(hd.channels);
  out.loop = hd.loop != 0;
  out.samples = std::move(samples);
  return true;
}

void StoreCachedClip(const std::string& directory, const SoundClip& clip) {
  if (directory.empty() || clip.samples.empty()) return;
  const uint64_t key = ClipRecipeKey(clip.name);
  const std::string path = PathOf(directory, clip.name, key);
  const bool stored = engine::ReplaceFile(path, [&](std::ostream& f) {
    Header hd{};
    std::memcpy(hd.magic, kMagic, sizeof kMagic);
    hd.key = key;
    hd.sampleRate = uint32_t(clip.sampleRate);
    hd.channels = uint32_t(clip.channels);
    hd.loop = clip.loop ? 1 : 0;
    hd.count = clip.samples.size();
    f.write(reinterpret_cast<const char*>(&hd), sizeof hd);
    f.write(reinterpret_cast<const char*>(clip.samples.data()), std::streamsize(clip.samples.size() * sizeof(float)));
  });
  // If the new file was not stored, the older ones are left alone.
  if (!stored) return;
  std::error_code ec;
  // The same clip under an older recipe or synthesizer is never asked for
  // again: without this every version would leave its music behind.
  const std::string prefix = clip.name + "-";
  for (const auto& f : std::filesystem::directory_iterator(directory, ec)) {
    const std::string file = f.path().filename().string();
    // The name must be the prefix, 16 hex digits and the 5 characters of ".clip". The exact length
    // keeps clips with longer names apart: for "rain" it is 5 + 16 + 5 = 26, while a "rain-loop"
    // file has 31.
    const bool sameClip = file.size() == prefix.size() + 16 + 5 && file.compare(0, prefix.size(), prefix) == 0 &&
                          file.compare(file.size() - 5, 5, ".clip") == 0;
    if (sameClip && f.path() != std::filesystem::path(path)) std::filesystem::remove(f.path(), ec);
  }
}

}  // namespace content
