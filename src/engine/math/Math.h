#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// X is right, y up, z forward. Angles are degrees; positive pitch looks down, positive yaw turns right.
/// GLM's own `dot`, `cross`, `length`, `distance` and `inverse` are found through their arguments.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Unlike std::clamp, safe when the limits cross: the lower one wins.
template <class T>
constexpr T clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float saturate(float value) {
    return clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1, so a rate times a long time step never overshoots.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * saturate(t);
}
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
/// Along the shorter arc, `t` clamped.
Quat Slerp(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, 0..1; 0 when they are equal.
float inverseLerp(float a, float b, float value);

float moveTowards(float current, float target, float maxStep);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
Quat rotateTowards(Quat current, Quat target, float maxDegrees);
/// A critically damped spring. `velocity` is its state, kept by the caller between calls.
float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

/// The shortest turn from one angle to another, -180..180.
float deltaAngle(float from, float to);
/// 0..180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// A zero vector stays zero.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
/// The same vector with y = 0.
constexpr Vec3 flat(Vec3 vector) {
    return {vector.x, 0.0f, vector.z};
}

/// From (pitch, yaw, roll): roll about z first, then pitch about x, then yaw about y.
Quat euler(Vec3 degrees);
Quat euler(float pitch, float yaw, float roll);
/// The inverse of euler(), each angle 0..360.
Vec3 eulerAngles(Quat rotation);
Quat rotationAbout(Vec3 axis, float degrees);
/// Turns +z along `forward`. A zero direction gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotationBetween(Vec3 from, Vec3 to);
Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale = kOne);

}  // namespace engine
