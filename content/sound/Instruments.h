#pragma once
// The band: a handful of small synthesized instruments that write into a
// LoopBuffer at a time in seconds. Every note has a soft attack and release,
// so nothing starts or stops with a click.
#include <vector>

#include "content/sound/LoopBuffer.h"
#include "content/sound/Noise.h"

namespace content {

double MidiToHz(double note);

void Kick(LoopBuffer& out, double at, double gain);
void Snare(LoopBuffer& out, double at, double gain, Noise& noise);
void HiHat(LoopBuffer& out, double at, double gain, bool open, Noise& noise);
void BassNote(LoopBuffer& out, double at, double length, double hz, double gain);
// A soft pad: detuned voices spread across the stereo field, a slow swell
// in and a long release that carries into the next chord.
void PadChord(LoopBuffer& out, double at, double length, const std::vector<double>& hz, double gain,
              double brightness);
void Pluck(LoopBuffer& out, double at, double hz, double gain, double pan);

}  // namespace content
