/*
 * Queues its object's removal in Start, so it needs no countdown in Update.
 */
#include "game/vehicles/DestroyObject.h"

#include "engine/core/Scene.h"

void DestroyObject::Start() { scene().Destroy(object(), time); }
