#pragma once
// The game's icon, painted in code at any size: a dusk sky over a city
// skyline with lit windows and a rope swinging down from the tallest tower,
// on a rounded square. The window wears it, and the install puts the same
// picture at the desktop's icon sizes.
#include <cstdint>
#include <vector>

namespace app {

// size x size RGBA pixels, rows from the top, straight (not premultiplied)
// alpha; transparent outside the rounded square.
std::vector<uint8_t> PaintIcon(int size);

}  // namespace app
