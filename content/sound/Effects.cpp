#include "content/sound/Effects.h"

#include <cmath>

#include "content/sound/Instruments.h"
#include "content/sound/LoopBuffer.h"
#include "content/sound/Noise.h"
#include "content/sound/Voice.h"

namespace content {
namespace {

constexpr double kRate = 44100.0;
constexpr double kTwoPi = 6.283185307179586;

size_t FramesOf(double seconds) { return static_cast<size_t>(std::llround(seconds * kRate)); }

// Smooth 0 -> 1 over `attack`, so a one-shot never starts on a step.
double Rise(double t, double attack) { return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(3.14159265358979 * t / attack); }

// A one-pole low-pass, run twice round a loop so its state at the seam is
// the state the loop itself leaves behind.
void LowPassCircular(std::vector<float>& x, double coefficient) {
  double y = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (float& s : x) {
      y += coefficient * (s - y);
      if (pass == 1) s = static_cast<float>(y);
    }
}

}  // namespace

std::vector<float> ButtonClick() {
  std::vector<float> out(FramesOf(0.08));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    out[i] = static_cast<float>(Rise(t, 0.002) * std::exp(-t / 0.015) *
                                (std::sin(kTwoPi * 1800 * t) + 0.3 * std::sin(kTwoPi * 3600 * t)));
  }
  return out;
}

std::vector<float> ModeClick() {
  std::vector<float> out(FramesOf(0.14));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double hz = t < 0.05 ? 1200 : 1600;
    const double local = t < 0.05 ? t : t - 0.05;
    out[i] = static_cast<float>(Rise(local, 0.002) * std::exp(-local / 0.025) * std::sin(kTwoPi * hz * t));
  }
  return out;
}

std::vector<float> Punch() {
  std::vector<float> out(FramesOf(0.35));
  Noise noise(21);
  double low = 0, phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    phase += kTwoPi * (50 + 70 * std::exp(-t / 0.03)) / kRate;
    low += 0.15 * (noise.Next() - low);
    out[i] = static_cast<float>(Rise(t, 0.0015) * (std::exp(-t / 0.07) * std::sin(phase) + 1.8 * low * std::exp(-t / 0.03)));
  }
  return out;
}

std::vector<float> WomanHit() {
  std::vector<float> hit = Punch();
  LoopBuffer voice(FramesOf(0.6));
  Speak(voice, {0.04, 0.42, 330, 250, 850, 1250, 1.0, 0});
  std::vector<float> out = voice.Mono();
  for (size_t i = 0; i < hit.size(); ++i) out[i] += 0.7f * hit[i];
  return out;
}

std::vector<float> BreathingLoop() {
  // Two breaths, each a swell of breathy noise in and a longer one out; the
  // envelope is a sum of whole half-sines, so it is zero at the seam.
  const double length = 3.2;
  std::vector<float> out(FramesOf(length));
  Noise noise(22);
  for (size_t i = 0; i < out.size(); ++i) {
    const double u = std::fmod(i / kRate, length / 2) / (length / 2);  // one breath
    const double in = u < 0.4 ? std::pow(std::sin(3.14159265358979 * u / 0.4), 2) : 0;
    const double outBreath = u >= 0.45 && u < 0.95 ? std::pow(std::sin(3.14159265358979 * (u - 0.45) / 0.5), 2) : 0;
    out[i] = static_cast<float>(noise.Next() * (0.6 * in + outBreath));
  }
  // Breath is band-limited hiss: take the rumble and the fizz away.
  std::vector<float> low = out;
  LowPassCircular(low, 0.02);
  LowPassCircular(out, 0.25);
  for (size_t i = 0; i < out.size(); ++i) out[i] -= low[i];
  return out;
}

std::vector<float> CrowdMurmurLoop() {
  const double length = 6.0;
  LoopBuffer crowd(FramesOf(length));
  Noise pick(23);
  for (int v = 0; v < 70; ++v) {
    const double pitch = pick.Range(110, 250);
    // Vowels: a, e, o, u - two formants each.
    static const double kVowels[4][2] = {{750, 1200}, {450, 1900}, {500, 900}, {350, 800}};
    const auto& f = kVowels[v % 4];
    Speak(crowd, {pick.Range(0, length), pick.Range(0.15f, 0.4f), pitch, pitch * pick.Range(0.85f, 1.1f), f[0], f[1],
                  pick.Range(0.3f, 0.8f), pick.Range(-0.8f, 0.8f)});
  }
  std::vector<float> out = crowd.Mono();
  LowPassCircular(out, 0.3);  // a room away: soften the edges of the words
  return out;
}

std::vector<float> PeopleCry() {
  LoopBuffer crowd(FramesOf(2.5));
  Noise pick(24);
  for (int v = 0; v < 9; ++v) {
    const double pitch = pick.Range(220, 420);
    const double at = pick.Range(0.02f, 1.2f);
    Speak(crowd, {at, pick.Range(0.5f, 0.9f), pitch, pitch * 0.7, 800, 1300, pick.Range(0.6f, 1.0f), pick.Range(-0.7f, 0.7f)});
  }
  return crowd.Mono();
}

std::vector<float> HandsUp() {
  LoopBuffer voice(FramesOf(1.0));
  Speak(voice, {0.02, 0.22, 190, 210, 750, 1200, 1.0, 0});  // "hands"
  Speak(voice, {0.30, 0.45, 220, 150, 350, 800, 1.0, 0});   // "up!"
  return voice.Mono();
}

std::vector<float> DeathCry(int voice) {
  // A hit of breath and a falling cry that breaks off: three voices, so a
  // street fight does not die in unison.
  static const double kPitch[] = {260, 180, 340};
  static const double kVowel[][2] = {{700, 1150}, {600, 1000}, {850, 1400}};
  const double p = kPitch[voice % 3];
  LoopBuffer out(FramesOf(1.1));
  Speak(out, {0.02, 0.12, p * 1.15, p * 1.3, 500, 1500, 0.7, 0});
  Speak(out, {0.16, 0.62, p * 1.35, p * 0.6, kVowel[voice % 3][0], kVowel[voice % 3][1], 1.0, 0});
  Speak(out, {0.80, 0.22, p * 0.7, p * 0.45, 400, 900, 0.45, 0});
  return out.Mono();
}

std::vector<float> PoliceCall() {
  // "Police! Freeze!": two short barked syllables, a breath, a long one.
  LoopBuffer voice(FramesOf(1.3));
  Speak(voice, {0.02, 0.18, 170, 185, 420, 900, 1.0, 0});  // "po"
  Speak(voice, {0.22, 0.24, 190, 150, 300, 2200, 1.0, 0});  // "lice"
  Speak(voice, {0.62, 0.55, 200, 140, 500, 1700, 1.0, 0});  // "freeze"
  return voice.Mono();
}

std::vector<float> GameOverSting() {
  // A falling minor line over a held chord that fades to nothing.
  LoopBuffer out(FramesOf(3.5));
  const int line[] = {76, 74, 72, 69};
  for (int i = 0; i < 4; ++i) Pluck(out, 0.05 + i * 0.32, MidiToHz(line[i]), 0.8, 0);
  PadChord(out, 0.05, 1.6, {MidiToHz(57), MidiToHz(60), MidiToHz(64)}, 0.9, 0.5);
  BassNote(out, 1.3, 1.2, MidiToHz(45), 0.5);
  return out.Mono();
}

std::vector<float> CoinPickup() {
  std::vector<float> out(FramesOf(0.45));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double hz = t < 0.07 ? 987.77 : 1318.51;
    const double local = t < 0.07 ? t : t - 0.07;
    const double env = Rise(local, 0.003) * std::exp(-local / (t < 0.07 ? 0.05 : 0.12));
    out[i] = static_cast<float>(env * (std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2 * hz * t)));
  }
  return out;
}

std::vector<float> Gunshot() {
  std::vector<float> out(FramesOf(0.7));
  Noise noise(25);
  double low = 0, phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double n = noise.Next();
    low += 0.08 * (n - low);
    phase += kTwoPi * (55 + 90 * std::exp(-t / 0.02)) / kRate;
    out[i] = static_cast<float>(Rise(t, 0.0008) * (n * std::exp(-t / 0.012) + 2.5 * low * std::exp(-t / 0.12) +
                                                 0.8 * std::sin(phase) * std::exp(-t / 0.09)));
  }
  return out;
}

std::vector<float> Explosion() {
  std::vector<float> out(FramesOf(2.6));
  Noise noise(26);
  double low = 0, lower = 0, phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    low += 0.05 * (noise.Next() - low);
    lower += 0.01 * (low - lower);
    phase += kTwoPi * (32 + 50 * std::exp(-t / 0.15)) / kRate;
    out[i] = static_cast<float>(Rise(t, 0.004) * (3 * low * std::exp(-t / 0.35) + 8 * lower * std::exp(-t / 0.9) +
                                                0.7 * std::sin(phase) * std::exp(-t / 0.6)));
  }
  return out;
}

std::vector<float> EngineLoop() {
  // Every partial makes a whole number of cycles in the loop, so the seam
  // is invisible: 1 s at a 42 Hz firing rate, with a 3 Hz lope.
  std::vector<float> out(FramesOf(1.0));
  Noise noise(27);
  std::vector<float> rumble(out.size());
  for (float& r : rumble) r = noise.Next();
  LowPassCircular(rumble, 0.03);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double lope = 1.0 + 0.15 * std::sin(kTwoPi * 3 * t);
    double v = 0;
    const double w[] = {1.0, 0.6, 0.35, 0.25, 0.12, 0.08};
    for (int h = 1; h <= 6; ++h) v += w[h - 1] * std::sin(kTwoPi * 42 * h * t + h);
    out[i] = static_cast<float>(lope * v + 3.0 * rumble[i]);
  }
  return out;
}

std::vector<float> HornLoop() {
  // A car horn's two reeds a major third apart, buzzy from odd partials.
  // Whole cycles of both in the 0.5 s loop (350 and 440 Hz), so a held horn
  // has no seam.
  std::vector<float> out(FramesOf(0.5));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    double v = 0;
    for (int h = 1; h <= 7; h += 2) v += (std::sin(kTwoPi * 350 * h * t) + std::sin(kTwoPi * 440 * h * t)) / h;
    out[i] = static_cast<float>(std::tanh(1.5 * v));
  }
  return out;
}

std::vector<float> Footstep() {
  std::vector<float> out(FramesOf(0.22));
  Noise noise(28);
  double low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    low += 0.12 * (noise.Next() - low);
    out[i] = static_cast<float>(Rise(t, 0.002) * (low * std::exp(-t / 0.035) + 0.3 * std::sin(kTwoPi * 90 * t) * std::exp(-t / 0.03)));
  }
  return out;
}

std::vector<float> FootstepWater() {
  std::vector<float> out(FramesOf(0.45));
  Noise noise(29);
  double low = 0, lower = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double n = noise.Next();
    low += 0.35 * (n - low);
    lower += 0.05 * (n - lower);
    const double splash = (low - lower) * std::exp(-t / 0.09);
    // Bubbles: short rising chirps after the splash.
    double bubbles = 0;
    for (int b = 0; b < 3; ++b) {
      const double start = 0.05 + 0.07 * b;
      if (t > start) {
        const double u = t - start;
        bubbles += std::sin(kTwoPi * (600 + 300 * b) * u * (1 + 4 * u)) * std::exp(-u / 0.03) * Rise(u, 0.002);
      }
    }
    out[i] = static_cast<float>(Rise(t, 0.003) * (1.5 * splash + 0.25 * bubbles));
  }
  return out;
}

std::vector<float> RaceGo() {
  // The start lights' last beep: a high, bright tone an octave over the
  // count's, held long enough to hear over the engines.
  std::vector<float> out(FramesOf(0.75));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double env = Rise(t, 0.004) * (t < 0.5 ? 1.0 : std::exp(-(t - 0.5) / 0.06));
    const double hz = 1760;
    out[i] = static_cast<float>(0.6 * env *
                                (std::sin(kTwoPi * hz * t) + 0.35 * std::sin(kTwoPi * 2 * hz * t) +
                                 0.15 * std::sin(kTwoPi * 3 * hz * t)));
  }
  return out;
}

std::vector<float> GlassBreak() {
  // A sharp crack, then bright shards ringing out at scattered pitches.
  std::vector<float> out(FramesOf(0.6));
  Noise noise(41);
  const double shards[] = {3150, 4420, 5230, 6110, 7480};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    double v = Rise(t, 0.002) * noise.Next() * std::exp(-t / 0.012);
    for (int k = 0; k < 5; ++k) {
      const double start = 0.01 + 0.035 * k;
      if (t < start) continue;
      const double local = t - start;
      v += 0.25 * std::exp(-local / (0.05 + 0.02 * k)) * std::sin(kTwoPi * shards[k] * local);
    }
    out[i] = static_cast<float>(0.7 * v);
  }
  return out;
}

}  // namespace content

namespace content {

// A car door: the latch's click, then (closing) the body's dull thud.
std::vector<float> DoorOpen() {
  std::vector<float> out(FramesOf(0.3));
  Noise noise(41);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double click = Rise(t, 0.002) * noise.Next() * std::exp(-t / 0.008);
    const double creak = 0.2 * std::sin(kTwoPi * (300 + 200 * t) * t) * std::exp(-t / 0.12);
    out[i] = static_cast<float>(0.5 * click + creak);
  }
  return out;
}

std::vector<float> DoorClose() {
  std::vector<float> out(FramesOf(0.35));
  Noise noise(42);
  double low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    low += 0.08 * (noise.Next() - low);
    const double thud = 0.8 * std::sin(kTwoPi * 70 * t) * std::exp(-t / 0.06) + 1.5 * low * std::exp(-t / 0.04);
    const double latch = t > 0.02 ? 0.3 * noise.Next() * std::exp(-(t - 0.02) / 0.006) : 0.0;
    out[i] = static_cast<float>(Rise(t, 0.001) * thud + latch);
  }
  return out;
}

}  // namespace content
