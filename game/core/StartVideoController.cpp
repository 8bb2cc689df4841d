/*
 * Detaching makes the object a root, so deactivating its former parent no longer reaches it.
 */
#include "game/core/StartVideoController.h"

#include "engine/core/Transform.h"

void StartVideoController::OnEnable() { transform().SetParent(nullptr, true); }
