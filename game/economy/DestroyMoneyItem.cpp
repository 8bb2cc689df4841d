/*
 * Removes the object this component sits on from its scene.
 */
#include "game/economy/DestroyMoneyItem.h"

#include "engine/core/Scene.h"

void DestroyMoneyItem::DestroyItem() { scene().Destroy(object()); }
