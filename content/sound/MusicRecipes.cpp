/*
 * Turns a recipe's chords and step patterns into a looping stereo clip. For each bar RenderMusic
 * lays down the pad chord, then walks the 16 steps and lets the patterns start drums, bass and
 * plucks, all summed in one LoopBuffer as long as the loop. Tails of the last bar therefore fall
 * on the first, and the level is set only once the mix is complete. One seeded noise source serves
 * snare and hat, so the same recipe gives the same clip.
 */
#include "content/sound/MusicRecipes.h"

#include <cmath>

#include "content/sound/Instruments.h"
#include "content/sound/LoopBuffer.h"
#include "content/sound/Mastering.h"

namespace content {

// Moods: the menu is slow and warm, gameplay a relaxed minor groove,
// driving fast and bright, the club four-on-the-floor, the radio three
// stations of their own.
const std::vector<MusicRecipe>& MusicRecipes() {
  // Fields are filled by position. Each pattern needs 16 characters because RenderMusic reads
  // steps 0 to 15 unchecked, and the chord list must not be empty because bars cycle through it by
  // its size.
  static const std::vector<MusicRecipe> recipes = {
      {"S_mainMenu", 80, 4, 48, {{12, 16, 19, 23}, {9, 12, 16, 19}, {5, 9, 12, 16}, {7, 11, 14, 17}},
       "x.......x.......", "................", "....x.......x...", "x-------x-------", "x...x...x...x...",
       0.55, 0.5, 0.5, 0.5, 0.25, 11},
      {"S_Gameplay", 100, 4, 45, {{12, 15, 19, 22}, {8, 12, 15, 19}, {3, 7, 10, 15}, {10, 14, 17, 22}},
       "x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.xo", "x-.x..o.x-.5..o.", "..x...x...x...x.",
       0.4, 0.6, 0.7, 0.7, 0.22, 12},
      {"RaceModeSoundBg", 128, 8, 40, {{12, 15, 19, 24}, {8, 12, 15, 20}, {3, 7, 10, 15}, {10, 14, 17, 22}},
       "x...x...x...x...", "....x.......x...", "..x...x...x...x.", "xoxoxoxoxoxoxoxo", "x.x.x.x.x.x.x.x.",
       0.3, 0.8, 0.8, 0.6, 0.2, 13},
      {"S_ClubeDance", 124, 8, 41, {{12, 15, 19, 22}, {8, 12, 15, 19}, {15, 19, 22, 27}, {10, 14, 17, 22}},
       "x...x...x...x...", "....x.......x...", "..o...o...o...o.", ".xo.xo.xo.xo.xo.", "x..x..x..x..x...",
       0.35, 0.9, 0.9, 0.7, 0.18, 14},
      {"S_InCar_0", 92, 4, 38, {{12, 15, 19, 22}, {17, 21, 24, 27}, {10, 14, 17, 21}, {19, 23, 26, 29}},
       "x..x..x...x.....", "....x.......x...", "xxxxxxxxxxxxxxxx", "x-.x.-o.x..5.-o.", "....x.......x.x.",
       0.35, 0.6, 0.6, 0.75, 0.2, 15},
      {"S_InCar_1", 110, 4, 41, {{12, 16, 19, 24}, {7, 11, 14, 19}, {9, 12, 16, 21}, {5, 9, 12, 17}},
       "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "x-x-x-x-o-o-5-5-", "x.x.x.x.x.x.x.x.",
       0.4, 0.7, 0.65, 0.6, 0.18, 16},
      {"S_InCar_2", 140, 8, 43, {{12, 15, 19, 22}, {8, 12, 15, 19}, {3, 7, 10, 15}, {5, 10, 14, 17}},
       "x.....x.x.......", "....x..x....x...", "x.xxx.xxx.xxx.xx", "x..x..x.o..5..x.", "x..x..x.x..x..x.",
       0.3, 0.8, 0.75, 0.65, 0.16, 17},
      {"S_OnBike", 115, 4, 43, {{12, 16, 19, 23}, {14, 17, 21, 24}, {16, 19, 23, 26}, {14, 17, 21, 24}},
       "x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "x.x.o.x.x.x.5.x.", "x.x.x.x.x.x.x.x.",
       0.35, 0.7, 0.7, 0.6, 0.18, 18},
  };
  return recipes;
}

const MusicRecipe* FindMusic(const std::string& name) {
  for (const auto& r : MusicRecipes())
    if (name == r.name) return &r;
  return nullptr;
}

// Four beats to a bar: 4 bars at 80 bpm last 4 * 4 * 60 / 80 = 12 s.
double LoopSeconds(const MusicRecipe& r) { return r.bars * 4 * 60.0 / r.bpm; }

SoundClip RenderMusic(const MusicRecipe& r) {
  // A step is a quarter of a beat: 0.1875 s at 80 bpm, which makes a bar 3 s.
  const double step = 60.0 / r.bpm / 4;
  const double bar = step * 16;
  LoopBuffer out(static_cast<size_t>(std::llround(LoopSeconds(r) * kSampleRate)));
  Noise noise(r.seed);
  for (int b = 0; b < r.bars; ++b) {
    const auto& chord = r.chords[b % r.chords.size()];
    const double t0 = b * bar;
    std::vector<double> pad;
    for (int n : chord) pad.push_back(MidiToHz(r.root + 12 + n));
    PadChord(out, t0, bar, pad, r.padGain, r.padBrightness);
    // Starts over with each bar, so a bar's first pluck takes the chord's first tone, panned left.
    int arpIndex = 0;
    for (int s = 0; s < 16; ++s) {
      const double t = t0 + s * step;
      if (r.kick[s] == 'x') Kick(out, t, r.drumGain);
      if (r.snare[s] == 'x') Snare(out, t, r.drumGain * 0.6, noise);
      if (r.hat[s] == 'x' || r.hat[s] == 'o') HiHat(out, t, r.drumGain * 0.3, r.hat[s] == 'o', noise);
      const char c = r.bass[s];
      if (c == 'x' || c == 'o' || c == '5') {
        // Each '-' right after the note adds a step, up to the end of the bar: "x-------" holds 8
        // steps, at 80 bpm 8 * 0.1875 * 0.85 = 1.275 s before the release.
        int hold = 1;
        while (s + hold < 16 && r.bass[s + hold] == '-') ++hold;
        // The chord's first tone is folded into the octave above root, so 15 becomes 3 and the
        // bass stays low whatever the chord's register.
        const int note = r.root + (chord[0] % 12) + (c == 'o' ? 12 : c == '5' ? 7 : 0);
        BassNote(out, t, step * hold * 0.85, MidiToHz(note), r.bassGain);
      }
      if (r.arp[s] == 'x') {
        const int note = r.root + 24 + chord[arpIndex % 4];
        Pluck(out, t, MidiToHz(note), r.arpGain, arpIndex % 2 ? 0.4 : -0.4);
        ++arpIndex;
      }
    }
  }
  SoundClip clip;
  clip.name = r.name;
  clip.channels = 2;
  clip.loop = true;
  clip.samples = out.Stereo();
  NormalisePeak(clip.samples);
  return clip;
}

}  // namespace content
