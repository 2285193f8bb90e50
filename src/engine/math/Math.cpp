#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kNegligible = 1e-5f;

float wrapDegrees(float degrees) {
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    return wrapped < 360.0f ? wrapped : 0.0f;
}

template <class Vector>
Vector unitOrZero(Vector vector) {
    const float size = length(vector);
    return size > kNegligible ? vector / size : Vector(0.0f);
}

Vec3 anyPerpendicular(Vec3 unit) {
    return normalize(cross(std::abs(unit.y) < 0.9f ? kUp : -kForward * unit.y, unit));
}

}  // namespace

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * saturate(t);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * saturate(t);
}

Quat Slerp(Quat a, Quat b, float t) {
    return normalize(glm::slerp(a, b, saturate(t)));
}

float inverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : saturate((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + std::copysign(1.0f, gap) * maxStep;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    return distance(current, target) <= maxStep ? target : current + normalized(target - current) * maxStep;
}

Quat rotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = angleBetween(current, target);
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    const float stiffness = 2.0f / std::max(smoothSeconds, kNegligible);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaSeconds;
    const float decay = std::exp(-stiffness * deltaSeconds);
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

float deltaAngle(float from, float to) {
    const float turn = wrapDegrees(to - from);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    const float sine = length(cross(a, b));
    const float cosine = dot(a, b);
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadToDeg;
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = conjugate(a) * b;
    return 2.0f * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Vec2 normalized(Vec2 vector) {
    return unitOrZero(vector);
}

Vec3 normalized(Vec3 vector) {
    return unitOrZero(vector);
}

Quat euler(Vec3 degrees) {
    return euler(degrees.x, degrees.y, degrees.z);
}

Quat euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * kDegToRad, kUp) * glm::angleAxis(pitch * kDegToRad, kRight) *
           glm::angleAxis(roll * kDegToRad, kForward);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 axes = mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn; it is given as yaw.
    const bool vertical = level < 1e-3f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0.0f : std::atan2(axes[0].y, axes[1].y);
    return {wrapDegrees(pitch * kRadToDeg), wrapDegrees(yaw * kRadToDeg), wrapDegrees(roll * kRadToDeg)};
}

Quat rotationAbout(Vec3 axis, float degrees) {
    const Vec3 unit = normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = normalized(cross(up, z));
    if (x == kZero) x = anyPerpendicular(z);
    return normalize(quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    const float cosine = dot(a, b);
    if (cosine < kNegligible - 1.0f) return rotationAbout(anyPerpendicular(a), 180.0f);
    return normalize(Quat(1.0f + cosine, cross(a, b)));
}

Mat4 poseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace engine
