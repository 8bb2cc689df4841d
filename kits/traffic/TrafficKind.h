#pragma once
// The three kinds of traffic the manager keeps count of.
namespace kits {

enum class TrafficKind : int { Person = 0, Vehicle = 1, Chase = 2 };
inline constexpr int kTrafficKindCount = 3;

}  // namespace kits
