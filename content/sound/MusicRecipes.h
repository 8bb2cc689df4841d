#pragma once
// The game's music as data: tempo, chords and 16-step patterns per loop.
// Each loop is a whole number of bars and is rendered so its end runs into
// its start.
#include <array>
#include <string>
#include <vector>

#include "content/sound/SoundClip.h"

namespace content {

struct MusicRecipe {
  const char* name;
  double bpm;
  int bars;
  int root;  // MIDI note of the bass register
  // One chord per bar, cycled: semitones above root.
  std::vector<std::array<int, 4>> chords;
  // 16 steps per bar. Drums: 'x' hit, 'o' open hat, '.' rest. Bass: 'x'
  // chord root, 'o' octave, '5' fifth, '-' holds the previous note. Arp:
  // 'x' next chord tone.
  const char* kick;
  const char* snare;
  const char* hat;
  const char* bass;
  const char* arp;
  double padGain, padBrightness, drumGain, bassGain, arpGain;
  uint32_t seed;
};

const std::vector<MusicRecipe>& MusicRecipes();
const MusicRecipe* FindMusic(const std::string& name);
double LoopSeconds(const MusicRecipe& r);
SoundClip RenderMusic(const MusicRecipe& r);

}  // namespace content
