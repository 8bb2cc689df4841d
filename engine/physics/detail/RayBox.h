#pragma once
// Engine-internal: where a ray segment first enters a box, exactly. The
// library's general convex cast answers boxes only to a centimetre or so,
// at many times the cost; wheels, sensors and ground checks cast against
// the city's boxes every step.
#include "engine/physics/detail/BulletTypes.h"

namespace engine::detail {

// The segment from `from` to `to` (world space) against a box of the half
// extents, posed in the world. A segment that starts inside the box does
// not hit it, as with the library's own test. On a hit, `fraction` is how
// far along the segment it enters and `normal` the face's outward normal,
// in world space.
bool RayEntersBox(const btVector3& halfExtents, const btTransform& pose, const btVector3& from, const btVector3& to,
                  btScalar& fraction, btVector3& normal);

}  // namespace engine::detail
