#pragma once
// Marks a panel (or a lone button) that needs the mouse pointer while it
// shows: a pause panel, a store, an end panel, a shop button, a dialogue's
// continue. While any marked object is active on an active canvas the
// program frees the pointer from mouse look, and focus navigation keeps its
// highlight among the marked panel's buttons.
#include "engine/core/Component.h"

namespace engine::ui {

class PointerPanel : public Component {};

}  // namespace engine::ui
