#pragma once
namespace kits { enum class ControlMode : int { simple = 1, touch = 2 }; }
