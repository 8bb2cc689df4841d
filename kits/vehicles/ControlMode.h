#pragma once
namespace kits {

// The input scheme: keyboard and mouse, or the on-screen touch controls.
enum class ControlMode : int { simple = 1, touch = 2 };

}  // namespace kits
