#pragma once
// How a reward video ended. Only Finished earns the reward.
namespace kits {

enum class ShowResult { Finished, Skipped, Failed };

const char* ToString(ShowResult result);

// The one placement the game asks for.
inline constexpr const char* kRewardedVideoPlacement = "rewardedVideo";

}  // namespace kits
