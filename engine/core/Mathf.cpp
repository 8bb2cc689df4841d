/*
 * Scalar, vector and rotation helpers without state of their own; the smoothing functions keep
 * their velocity in the caller's variable. The angle functions build on Repeat and DeltaAngle, and
 * many vector ones on SafeNormalize, which turns a near-zero vector into exact zero that callers
 * can test for.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Equal ends would divide by zero, so they give 0. Ends may run downwards: from 10 to 0, the value
// 2.5 gives 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Floor rather than a remainder makes negatives wrap upwards: -30 with length 360 gives 330. The
// clamp catches rounding just outside the range.
float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  // Folds the second half back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float DeltaAngle(float a, float b) {
  // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way round.
  float d = Repeat(b - a, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  if (-maxDelta < d && d < maxDelta) return target;
  // Aims at current + d, not target, so the path may leave [0, 360): from 350 towards 10 by 5
  // gives 355.
  return MoveTowards(current, current + d, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0.f) return current;
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed: maxSpeed 10 and smoothTime 0.5 let the spring see at
  // most 5 units. The target is then moved to match, and original keeps the real one for the
  // overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((original - current > 0.f) == (out > original)) {
    out = original;
    velocity = (out - original) / deltaTime;
  }
  return out;
}

bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

int Sign(float v) { return v >= 0.f ? 1 : -1; }

vec3 Lerp(const vec3& a, const vec3& b, float t) { return a + (b - a) * Clamp01(t); }

vec3 MoveTowards(const vec3& current, const vec3& target, float maxDistance) {
  vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.f) return target;
  return current + d / len * maxDistance;
}

vec3 SmoothDamp(const vec3& current, const vec3& target, vec3& velocity, float smoothTime,
                float deltaTime, float maxSpeed) {
  vec3 out;
  // Three axes at this limit together reach maxSpeed.
  float perAxis = maxSpeed / std::sqrt(3.f);
  for (int i = 0; i < 3; ++i)
    out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, perAxis);
  return out;
}

vec3 ClampMagnitude(const vec3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0.f ? v / len * maxLength : v;
}

vec3 ProjectOnPlane(const vec3& v, const vec3& normal) {
  float n2 = glm::dot(normal, normal);
  // Dividing by the squared length below lets the normal be of any length; one too short to give a
  // direction leaves v unchanged.
  if (n2 < 1e-12f) return v;
  return v - normal * (glm::dot(v, normal) / n2);
}

float Angle(const vec3& from, const vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.f, 1.f)) * Rad2Deg;
}

float SignedAngle(const vec3& from, const vec3& to, const vec3& axis) {
  float a = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.f ? -a : a;
}

float Distance(const vec3& a, const vec3& b) { return glm::length(a - b); }

vec3 SafeNormalize(const vec3& v) {
  float len = glm::length(v);
  return len > 1e-6f ? v / len : vec3(0.f);
}

quat AngleAxis(float degrees, const vec3& axis) {
  return glm::angleAxis(degrees * Deg2Rad, SafeNormalize(axis));
}

quat Euler(float pitch, float yaw, float roll) {
  // The axes are unit already: AngleAxis would divide each by a length of
  // one, for the same result, thousands of times a frame for posed limbs.
  return glm::angleAxis(yaw * Deg2Rad, vec3(0, 1, 0)) * glm::angleAxis(pitch * Deg2Rad, vec3(1, 0, 0)) *
         glm::angleAxis(roll * Deg2Rad, vec3(0, 0, 1));
}

quat Euler(const vec3& d) { return Euler(d.x, d.y, d.z); }

vec3 EulerAngles(const quat& qIn) {
  // Inverse of yaw * pitch * roll (y, x, z).
  glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m[col][row]
  float sinPitch = -m[2][1];
  sinPitch = Clamp(sinPitch, -1.f, 1.f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  // Within about a degree of straight up or down, yaw and roll turn about the same axis and cannot
  // be told apart, so yaw takes the whole turn and roll is 0.
  if (std::fabs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.f;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.f);
    if (deg < 0) deg += 360.f;
    // Tiny negative noise would otherwise read as almost 360 instead of 0.
    if (deg >= 360.f - 1e-4f) deg = 0.f;
    return deg;
  };
  return {wrap(pitch * Rad2Deg), wrap(yaw * Rad2Deg), wrap(roll * Rad2Deg)};
}

quat LookRotation(const vec3& forwardIn, const vec3& upIn) {
  vec3 f = SafeNormalize(forwardIn);
  // Only a near-zero forward fails this, since the length is otherwise 1; the result is no
  // rotation.
  if (glm::dot(f, f) < 0.5f) return quat(1, 0, 0, 0);
  vec3 up = SafeNormalize(upIn);
  vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-8f) {
    // Looking straight along up: pick any perpendicular right.
    r = glm::cross(std::fabs(f.x) < 0.9f ? vec3(1, 0, 0) : vec3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

quat Slerp(const quat& a, const quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const quat& a, const quat& b) {
  // q and -q are the same rotation, hence the absolute value. The dot is the cosine of half the
  // angle, so 0.707 means 90 degrees.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(std::min(d, 1.f)) * Rad2Deg;
}

quat RotateTowards(const quat& from, const quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.f) return to;
  // With 90 degrees to go and 30 allowed, this covers a third of the way.
  return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

quat FromToRotation(const vec3& from, const vec3& to) {
  vec3 f = SafeNormalize(from), t = SafeNormalize(to);
  float d = glm::dot(f, t);
  if (d > 1.f - 1e-6f) return quat(1, 0, 0, 0);
  // Opposite vectors have a zero cross product, so any perpendicular axis serves for the half
  // turn.
  if (d < -1.f + 1e-6f) {
    vec3 axis = glm::cross(vec3(1, 0, 0), f);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(vec3(0, 1, 0), f);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  vec3 axis = glm::cross(f, t);
  // 1 + cos and the sine-long axis normalise to the half-angle quaternion, with no trigonometry
  // needed.
  return glm::normalize(quat(1.f + d, axis.x, axis.y, axis.z));
}

void TransformBounds(const glm::mat4& m, const vec3& lo, const vec3& hi, vec3& min, vec3& max) {
  // min and max are written before lo and hi are read, so they must not be the same variables.
  min = vec3(std::numeric_limits<float>::max());
  max = -min;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 takes hi.x, lo.y and hi.z.
    const vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    const vec3 w = vec3(m * vec4(corner, 1.f));
    min = glm::min(min, w);
    max = glm::max(max, w);
  }
}

}  // namespace engine::Mathf
