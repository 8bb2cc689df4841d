#pragma once
// The input scheme the vehicle kit's control manager holds and everyone
// reads anew each step: keyboard and mouse, or the on-screen controls.

namespace kits {

enum class ControlMode { simple = 1, touch = 2 };

}  // namespace kits
