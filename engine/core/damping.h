#pragma once
// Smoothing and periodic helpers that several games move things with.
// Times in seconds; positions in whatever units the caller uses.
#include <limits>

#include "engine/core/math.h"

namespace engine {

// Critically damped smoothing of `current` towards `target`: one step of
// `deltaTime` seconds with `smoothTime` roughly the time to get there.
// `velocity` is the caller's persistent state (units per second): keep it
// between calls, or pass a zero every call for a memoryless step. The speed
// is limited to `maxSpeed`; the result never passes the target. Uses the
// cubic approximation e = 1 / (1 + x + 0.48 x² + 0.235 x³) of exp(−x),
// x = 2 × deltaTime / smoothTime (smoothTime is at least 1e-4).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec2 SmoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

// `t` wrapped into [0, length) (also for negative t).
float Repeat(float t, float length);
// `t` bounced between 0 and `length`: 0 → length → 0 every 2 × length.
float PingPong(float t, float length);

}  // namespace engine
