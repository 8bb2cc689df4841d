#pragma once
// The mode scenes and how many levels each offers the menu. Every level
// number below the count builds: the per-level tables hold one entry each.
namespace engine {
class Scene;
}

namespace content {

inline constexpr int kChaseLevels = 8;
inline constexpr int kMegaRampLevels = 1;  // one set-up; the ramp is drawn at random
inline constexpr int kShootingLevels = 8;
inline constexpr int kRacingLevels = 1;  // one track
inline constexpr int kStuntLevels = 8;

void BuildChasingScene(engine::Scene& s);
void BuildMegaRampScene(engine::Scene& s);
void BuildOpenShootingScene(engine::Scene& s);
void BuildRacingScene(engine::Scene& s);
void BuildStuntModeScene(engine::Scene& s);

}  // namespace content
