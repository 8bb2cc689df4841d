/*
 * Synthesizes drum hits, bass, pad and pluck notes sample by sample and mixes them into a
 * LoopBuffer. Each instrument turns its start time into a frame, fills a scratch run with its
 * source (oscillators, filtered noise or a stored wave) times an amplitude curve, and hands the
 * run to AddSpan with a pan. Curves that do not depend on the note live in function statics built
 * on first use, so gain and pitch must be applied outside them. Snare and hat draw from the
 * caller's noise generator, which makes the order of calls part of the sound.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = 44100.0;

// Rounds to the nearest frame instead of cutting down, so a start is off by at most half a sample:
// 0.1875 s is 8268.75 frames and becomes 8269.
long long FrameAt(double seconds) { return static_cast<long long>(std::llround(seconds * kRate)); }

// Attack, hold for `length`, release: 0 at both ends, smooth in between.
double Envelope(double t, double attack, double length, double release) {
  if (t < 0) return 0;
  // The attack is tested before the hold, so a length of 0 works: the fall then counts from t = 0
  // and has barely begun when the attack ends. With attack 0.002 and release 0.45 it is still
  // about 0.99995 there.
  if (t < attack) return 0.5 - 0.5 * std::cos(3.14159265358979 * t / attack);
  if (t < length) return 1;
  if (t < length + release) return 0.5 + 0.5 * std::cos(3.14159265358979 * (t - length) / release);
  return 0;
}

// A sine by rotating a phasor: much cheaper than calling sin per sample.
struct Osc {
  double c, s, dc, ds;
  explicit Osc(double hz, double phase = 0)
      : c(std::cos(phase)), s(std::sin(phase)), dc(std::cos(kTwoPi * hz / kRate)), ds(std::sin(kTwoPi * hz / kRate)) {}
  // Returns the sine before turning one step, so the first call yields sin(phase). The new s needs
  // the old c, so the new cosine waits in nc.
  double Next() {
    const double v = s;
    const double nc = c * dc - s * ds;
    s = s * dc + c * ds;
    c = nc;
    return v;
  }
};

// One note's samples, rendered before they join the buffer in one span.
// Reused between notes, one per thread.
std::vector<double>& Scratch(size_t frames) {
  // Every call on a thread returns this same vector, cleared, so a run must be mixed into the
  // buffer before the next call.
  thread_local std::vector<double> run;
  run.assign(frames, 0.0);
  return run;
}

// A curve every hit of one drum (or every pluck) shares, worked out once per
// run from the very expression a note would evaluate, so reading it back
// gives the same samples as working it out per note.
//
// Kept for the whole run and never freed: a worker may still be making a
// clip while the process exits and its statics are torn down.
using Table = const std::vector<double>&;
Table Kept(std::vector<double> v) { return *new std::vector<double>(std::move(v)); }

template <typename F>
Table Curve(int frames, F f) {
  std::vector<double> c(size_t(std::max(frames, 0)));
  for (int i = 0; i < frames; ++i) c[size_t(i)] = f(i / kRate);
  return Kept(std::move(c));
}

}  // namespace

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void Kick(LoopBuffer& out, double at, double gain) {
  const long long start = FrameAt(at);
  const int frames = static_cast<int>(0.45 * kRate);
  static Table kAmp =
      Curve(frames, [](double t) { return Envelope(t, 0.002, 0.0, 0.45) * std::exp(-t / 0.16); });
  // Adds up the phase step by step while the pitch falls from 125 Hz towards 45, about 74 Hz after
  // 35 ms, so the wave bends without jumps.
  static Table kWave = Kept([frames] {
    std::vector<double> w(static_cast<size_t>(frames));
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
      const double hz = 45.0 + 80.0 * std::exp(-(i / kRate) / 0.035);
      phase += kTwoPi * hz / kRate;
      w[size_t(i)] = std::sin(phase);
    }
    return w;
  }());
  std::vector<double>& run = Scratch(size_t(frames));
  for (int i = 0; i < frames; ++i) run[size_t(i)] = gain * kAmp[size_t(i)] * kWave[size_t(i)];
  out.AddSpan(start, run.data(), run.size(), 0);
}

void Snare(LoopBuffer& out, double at, double gain, Noise& noise) {
  const long long start = FrameAt(at);
  const int frames = static_cast<int>(0.3 * kRate);
  std::vector<double>& run = Scratch(size_t(frames));
  Osc tone(185.0);
  static Table kAmp = Curve(frames, [](double t) { return Envelope(t, 0.0015, 0.0, 0.3); });
  static Table kTone = Curve(frames, [](double t) { return std::exp(-t / 0.05); });
  static Table kHiss = Curve(frames, [](double t) { return std::exp(-t / 0.09); });
  double low = 0;
  for (int i = 0; i < frames; ++i) {
    // Takes one noise value per sample, 13230 per hit, so adding or dropping a hit changes the
    // noise of the snares and hats rendered after it.
    const double n = noise.Next();
    low += 0.2 * (n - low);
    const double bright = n - low;  // the hiss, without the rumble
    const double v = 0.45 * tone.Next() * kTone[size_t(i)] + 0.6 * bright * kHiss[size_t(i)];
    run[size_t(i)] = gain * kAmp[size_t(i)] * v;
  }
  out.AddSpan(start, run.data(), run.size(), 0.1);
}

void HiHat(LoopBuffer& out, double at, double gain, bool open, Noise& noise) {
  const long long start = FrameAt(at);
  auto curve = [](double seconds, double decay) -> Table {
    const int frames = static_cast<int>(seconds * kRate);
    return Curve(frames, [frames, decay](double t) {
      return Envelope(t, 0.001, 0.0, frames / kRate) * std::exp(-t / decay);
    });
  };
  static Table kOpen = curve(0.4, 0.12);
  static Table kClosed = curve(0.12, 0.028);
  const std::vector<double>& amp = open ? kOpen : kClosed;
  std::vector<double>& run = Scratch(amp.size());
  double low = 0;
  for (size_t i = 0; i < amp.size(); ++i) {
    const double n = noise.Next();
    low += 0.55 * (n - low);
    run[i] = gain * amp[i] * (n - low);
  }
  out.AddSpan(start, run.data(), run.size(), 0.35);
}

void BassNote(LoopBuffer& out, double at, double length, double hz, double gain) {
  const long long start = FrameAt(at);
  const double release = 0.06;
  const int frames = static_cast<int>((length + release) * kRate);
  std::vector<double>& run = Scratch(size_t(frames));
  Osc h1(hz), h2(hz * 2), h3(hz * 3);
  for (int i = 0; i < frames; ++i) {
    const double t = i / kRate;
    const double amp = Envelope(t, 0.008, length, release) * (0.7 + 0.3 * std::exp(-t / 0.12));
    run[size_t(i)] = gain * amp * (h1.Next() + 0.25 * h2.Next() + 0.08 * h3.Next());
  }
  out.AddSpan(start, run.data(), run.size(), 0);
}

void PadChord(LoopBuffer& out, double at, double length, const std::vector<double>& hz, double gain,
              double brightness) {
  const long long start = FrameAt(at);
  const double attack = 0.35, release = 0.6;
  const int frames = static_cast<int>((length + release) * kRate);
  // Two copies of each note, 0.15% flat and sharp: 440 Hz becomes 439.34 and 440.66, which beat
  // about 1.3 times a second.
  const double detune[2] = {0.9985, 1.0015};
  const double pan[2] = {-0.6, 0.6};
  // Every voice of the chord swells and fades alike: the envelope once.
  thread_local std::vector<double> amp;
  // Kept apart from Scratch, which each voice below overwrites in turn.
  amp.resize(size_t(std::max(frames, 0)));
  for (int i = 0; i < frames; ++i) amp[size_t(i)] = gain * Envelope(i / kRate, attack, length, release);
  for (size_t n = 0; n < hz.size(); ++n) {
    for (int v = 0; v < 2; ++v) {
      Osc h[4] = {Osc(hz[n] * detune[v], v * 1.3 + n), Osc(hz[n] * detune[v] * 2, n * 0.7),
                  Osc(hz[n] * detune[v] * 3, v), Osc(hz[n] * detune[v] * 4, n)};
      // Brightness 0.5 gives overtone weights of 0.25, 0.0625 and 0.015, so lowering it darkens
      // the pad fastest at the top.
      const double w[4] = {1.0, 0.5 * brightness, 0.25 * brightness * brightness,
                           0.12 * brightness * brightness * brightness};
      std::vector<double>& run = Scratch(size_t(frames));
      for (int i = 0; i < frames; ++i) {
        double s = 0;
        for (int k = 0; k < 4; ++k) s += w[k] * h[k].Next();
        // Dividing by the note count keeps chords of different sizes at a similar level; an empty
        // chord never gets here.
        run[size_t(i)] = amp[size_t(i)] * s / hz.size();
      }
      out.AddSpan(start, run.data(), run.size(), pan[v]);
    }
  }
}

void Pluck(LoopBuffer& out, double at, double hz, double gain, double pan) {
  const long long start = FrameAt(at);
  const int frames = static_cast<int>(0.9 * kRate);
  std::vector<double>& run = Scratch(size_t(frames));
  static Table kAmp =
      Curve(frames, [](double t) { return Envelope(t, 0.004, 0.0, 0.9) * std::exp(-t / 0.22); });
  // The octave overtone gets this decay on top of kAmp's, so the note starts bright and rounds off
  // as it fades.
  static Table kBright = Curve(frames, [](double t) { return std::exp(-t / 0.08); });
  Osc h1(hz), h2(hz * 2);
  for (int i = 0; i < frames; ++i)
    run[size_t(i)] = gain * kAmp[size_t(i)] * (h1.Next() + 0.2 * h2.Next() * kBright[size_t(i)]);
  out.AddSpan(start, run.data(), run.size(), pan);
}

}  // namespace content
