#pragma once
// The one door through which the kits (weapon launcher, vehicle kit,
// character motor) reach the game: the shared state record and the
// hit-point status that bullets and crashes lower. Nothing else of game/
// may be included from kits/.
#include "game/core/GlobalConstant.h"
#include "game/core/StatusInGame.h"
