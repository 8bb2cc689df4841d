/*
 * Lists an item with MiniMap while it is enabled; repeated unregistering changes nothing.
 */
#include "kits/minimap/MiniMapItem.h"

#include "kits/minimap/MiniMap.h"

namespace kits {

MiniMapItem::~MiniMapItem() { MiniMap::Unregister(*this); }
void MiniMapItem::OnEnable() { MiniMap::Register(*this); }
void MiniMapItem::OnDisable() { MiniMap::Unregister(*this); }

}  // namespace kits
