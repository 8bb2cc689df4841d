#pragma once
// A rough human voice: a buzz of harmonics shaped by two vowel formants. Good
// enough for shouts and a murmuring crowd where no words are heard.
#include "content/sound/LoopBuffer.h"

namespace content {

struct Syllable {
  double at, length;
  double pitchStart, pitchEnd;  // Hz
  double formant1, formant2;    // Hz: the vowel
  double gain, pan;
};

void Speak(LoopBuffer& out, const Syllable& s);

}  // namespace content
