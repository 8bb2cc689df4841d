#pragma once
// Writes samples as 16-bit PCM WAV, for listening to a clip outside the game.
#include <string>
#include <vector>

namespace content {

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate, int channels);

}  // namespace content
