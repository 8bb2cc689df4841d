#pragma once
// An object's icon on the minimap and the big map. Listed by MiniMap while
// the component is enabled on an active object and its icon is visible.
// Hide() takes the icon off the maps without touching the object, as a
// guide point does once reached or a pedestrian does when it is removed.
#include "engine/core/Component.h"
#include "engine/core/Mathf.h"

namespace kits {

class MiniMapItem : public engine::Component {
 public:
  int iconId = 0;                      // which sprite the map draws
  engine::vec4 colour{1, 1, 1, 1};     // tint of the sprite
  bool rotateWithObject = false;       // the icon turns with the object's heading

  ~MiniMapItem() override;
  void OnEnable() override;
  void OnDisable() override;

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Hide() { visible_ = false; }
  void Show() { visible_ = true; }

 private:
  bool visible_ = true;
};

}  // namespace kits
