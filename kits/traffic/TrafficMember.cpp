/*
 * Returns a slot by clearing counted_ first, so one registration is subtracted once.
 */
#include "kits/traffic/TrafficMember.h"

#include "kits/traffic/TrafficManager.h"

namespace kits {

void TrafficMember::Release() {
  if (!counted_) return;
  counted_ = false;
  if (TrafficManager* m = manager.get()) m->Count(kind, -1);
}

}  // namespace kits
