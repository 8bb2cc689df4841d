/*
 * Queues its object's removal in Start, with a fixed delay.
 */
#include "game/vehicles/DestroyVfx.h"

#include "engine/core/Scene.h"

void DestroyVfx::Start() { scene().Destroy(object(), 0.5f); }
