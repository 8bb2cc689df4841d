#pragma once
// The hero faces where the camera looks when he aims or strikes: its yaw
// plus 10 degrees (the camera sits over his right shoulder), no pitch or
// roll, reached by a spherical step of 100 x the step length (at once with
// the usual 0.02 s steps).
namespace engine {
class Transform;
}

void TurnTowardCameraHeading(engine::Transform& hero, const engine::Transform& camera, float stepSeconds);
