#pragma once
// The math vocabulary the game speaks: GLM vectors and quaternions with the
// helpers a gameplay programmer reaches for. Angles are degrees here; world
// axes are +y up, +z forward, +x right.
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace Mathf {

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Critically damped spring toward target; velocity is carried by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
float Repeat(float t, float length);
float PingPong(float t, float length);
bool Approximately(float a, float b);
int Sign(float v);  // +1 for 0 and above, like a heading flip expects

vec3 Lerp(const vec3& a, const vec3& b, float t);
vec3 MoveTowards(const vec3& current, const vec3& target, float maxDistance);
vec3 SmoothDamp(const vec3& current, const vec3& target, vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed = Infinity);
vec3 ClampMagnitude(const vec3& v, float maxLength);
vec3 ProjectOnPlane(const vec3& v, const vec3& normal);
float Angle(const vec3& from, const vec3& to);  // unsigned, degrees
float SignedAngle(const vec3& from, const vec3& to, const vec3& axis);
float Distance(const vec3& a, const vec3& b);
vec3 SafeNormalize(const vec3& v);
// The world box round a local box [lo, hi] carried through m: the bounds of
// its eight corners, so a turned box's bounds are the loose ones.
void TransformBounds(const glm::mat4& m, const vec3& lo, const vec3& hi, vec3& min, vec3& max);

// Rotations. Euler angles are (pitch x, yaw y, roll z) in degrees, applied
// roll first, then pitch, then yaw (z, x, y), the order a third-person
// camera and a car body expect.
quat Euler(float pitch, float yaw, float roll);
quat Euler(const vec3& degrees);
vec3 EulerAngles(const quat& q);  // each in [0, 360)
quat AngleAxis(float degrees, const vec3& axis);
// Rotation whose +z looks along forward with +y as close to up as possible.
quat LookRotation(const vec3& forward, const vec3& up = vec3(0, 1, 0));
quat Slerp(const quat& a, const quat& b, float t);  // t clamped
quat RotateTowards(const quat& from, const quat& to, float maxDegrees);
float Angle(const quat& a, const quat& b);  // degrees
quat FromToRotation(const vec3& from, const vec3& to);

}  // namespace Mathf
}  // namespace engine
