#pragma once
// Every clip the game plays, by name. The sound manager's clips carry the
// names of its fields (S_mainMenu, S_InCar_0, S_btnclick, ...); the other
// effects have plain names (Gunshot, CarEngine, ...).
#include <string>
#include <vector>

#include "content/sound/SoundClip.h"

namespace content {

struct ClipInfo {
  std::string name;
  bool loop;
  int channels;
  double seconds;
};

// Every clip, music first.
const std::vector<ClipInfo>& SoundCatalogue();
const ClipInfo* FindClip(const std::string& name);
// The car radio, in the order it plays.
std::vector<std::string> RadioTrackNames();
// Renders a clip (a few hundred milliseconds of work for a music loop); an
// unknown name gives an empty clip of that name.
SoundClip MakeClip(const std::string& name);

}  // namespace content
