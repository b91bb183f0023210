#pragma once
// Finding the collider under a finger. The physics worlds register
// themselves as pointer raycasters; the UI event system, after ray-casting
// its own UI, asks them for the nearest collider (a drawing area, a touch
// zone) along the pointer's world ray and reads the world hit point.
//
//   engine::PointerHit hit;
//   if (engine::RaycastPointer(ray.origin, ray.direction, 100, mask, hit)) ... hit.point
//
// Trigger colliders count (drawing areas are often triggers). Main thread only.
#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;

// What a pointer ray hit. The pointers are valid until the end of the frame.
struct PointerHit {
  Component* collider = nullptr;     // the 2D or 3D collider hit
  GameObject* gameObject = nullptr;  // its object
  Vec3 point{0};                     // world position of the hit
  Vec3 normal{0};                    // world surface normal there (facing the ray)
  float distance = 0;                // from the ray origin, world units
};

class PointerRaycaster {
 public:
  // The nearest collider on `layerMask` hit by the ray from `origin` along
  // the unit vector `direction` within `maxDistance` world units.
  virtual bool RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                              PointerHit& hit) = 0;

 protected:
  ~PointerRaycaster() = default;
};

// Registered raycasters are asked in the order they were added. A raycaster
// removes itself before it is destroyed.
void AddPointerRaycaster(PointerRaycaster* raycaster);
void RemovePointerRaycaster(PointerRaycaster* raycaster);

// The nearest hit over every registered raycaster (on equal distances the
// first raycaster wins); false when nothing was hit.
bool RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, PointerHit& hit);

}  // namespace engine
