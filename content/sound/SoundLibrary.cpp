/*
 * Maps clip names to what renders them: music recipes or a table of effect functions. The
 * catalogue describes both kinds without rendering anything, while MakeClip synthesizes afresh on
 * each call. Effects get their fade and level here; RenderMusic has already levelled its own clip.
 */
#include "content/sound/SoundLibrary.h"

#include "content/sound/Effects.h"
#include "content/sound/Mastering.h"
#include "content/sound/MusicRecipes.h"

namespace content {
namespace {

struct EffectEntry {
  const char* name;
  bool loop;
  // Stated by hand for the catalogue. MakeClip never reads it and the real length comes from the
  // rendered samples, so keep the two in step.
  double seconds;
  // A plain function pointer, so only lambdas without captures fit; such lambdas give DeathCry its
  // voice number.
  std::vector<float> (*render)();
};

const EffectEntry kEffects[] = {
    {"S_btnclick", false, 0.08, ButtonClick},
    {"S_btnclickMode", false, 0.14, ModeClick},
    {"S_playerHitSound", false, 0.35, Punch},
    {"s_WomenHitedSound", false, 0.6, WomanHit},
    {"S_breathSound", true, 3.2, BreathingLoop},
    {"S_peopleCryOnShoot", false, 2.5, PeopleCry},
    {"s_HandsUpSound", false, 1.0, HandsUp},
    {"DeathCry0", false, 1.1, [] { return DeathCry(0); }},
    {"DeathCry1", false, 1.1, [] { return DeathCry(1); }},
    {"DeathCry2", false, 1.1, [] { return DeathCry(2); }},
    {"PoliceCall", false, 1.3, PoliceCall},
    {"S_GameOver", false, 3.5, GameOverSting},
    {"CrowdMurmur", true, 6.0, CrowdMurmurLoop},
    {"Coin", false, 0.45, CoinPickup},
    {"Gunshot", false, 0.7, Gunshot},
    {"Explosion", false, 2.6, Explosion},
    {"CarEngine", true, 1.0, EngineLoop},
    {"Horn", true, 0.5, HornLoop},
    {"Footstep", false, 0.22, Footstep},
    {"FootstepWater", false, 0.45, FootstepWater},
    {"DoorOpen", false, 0.3, DoorOpen},
    {"DoorClose", false, 0.35, DoorClose},
    {"RaceGo", false, 0.75, RaceGo},
    {"GlassBreak", false, 0.6, GlassBreak},
};

}  // namespace

const std::vector<ClipInfo>& SoundCatalogue() {
  // Built once on the first call and not changed after, so pointers from FindClip stay good until
  // the statics are destroyed at exit.
  static const std::vector<ClipInfo> catalogue = [] {
    std::vector<ClipInfo> c;
    for (const auto& m : MusicRecipes()) c.push_back({m.name, true, 2, LoopSeconds(m)});
    for (const auto& e : kEffects) c.push_back({e.name, e.loop, 1, e.seconds});
    return c;
  }();
  return catalogue;
}

const ClipInfo* FindClip(const std::string& name) {
  for (const auto& c : SoundCatalogue())
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<std::string> RadioTrackNames() { return {"S_InCar_0", "S_InCar_1", "S_InCar_2"}; }

SoundClip MakeClip(const std::string& name) {
  // Recipes are tried first, so a music name would hide an effect of the same name.
  if (const MusicRecipe* m = FindMusic(name)) return RenderMusic(*m);
  SoundClip clip;
  clip.name = name;
  for (const auto& e : kEffects) {
    if (name != e.name) continue;
    clip.loop = e.loop;
    clip.samples = e.render();
    // One-shots end on a short fade so a tail cut by the clip's length
    // never clicks; loops must not be faded, their end runs into the start.
    if (!e.loop) FadeEdges(clip.samples, 1, clip.sampleRate, 0.0, 0.015);
    // Comes after the fade, so the peak is measured on the samples that are kept.
    NormalisePeak(clip.samples);
  }
  return clip;
}

}  // namespace content
