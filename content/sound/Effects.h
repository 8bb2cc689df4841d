#pragma once
// Sound effects, each a mono buffer at kSampleRate before mastering.
// Loopable ones (breathing, crowd, engine) are periodic over their length.
#include <vector>

namespace content {

std::vector<float> ButtonClick();
std::vector<float> ModeClick();
std::vector<float> Punch();
std::vector<float> WomanHit();
std::vector<float> BreathingLoop();
std::vector<float> CrowdMurmurLoop();
std::vector<float> PeopleCry();
std::vector<float> HandsUp();
// voice 0, 1 or 2
std::vector<float> DeathCry(int voice);
std::vector<float> PoliceCall();
std::vector<float> GameOverSting();
std::vector<float> CoinPickup();
std::vector<float> Gunshot();
std::vector<float> HornLoop();
std::vector<float> Explosion();
std::vector<float> EngineLoop();
std::vector<float> Footstep();
std::vector<float> FootstepWater();
std::vector<float> DoorOpen();
std::vector<float> DoorClose();
std::vector<float> RaceGo();
std::vector<float> GlassBreak();

}  // namespace content
