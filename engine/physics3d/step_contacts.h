#pragma once
// The solid contact points of one step, per pair of bodies (or static
// colliders), kept for the collision hooks sent after the step. Internal to
// the module.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class Component;

struct StepContacts {
  struct Point {
    Ref<Collider> a, b;  // the colliders of the pair's first and second side
    Vec3 point;          // world
    Vec3 normalOnB;      // unit, from b towards a
    float distance;      // negative when overlapping
  };
  struct Pair {
    Component* a;
    Component* b;
    std::vector<Point> points;
    float closest = 0;  // smallest distance among the points
  };

  std::vector<Pair> pairs;  // in the order first met

  void Clear() {
    pairs.clear();
    index_.clear();
  }
  // The record of the pair (a, b), created on first use.
  Pair& For(Component& a, Component& b);
  // The record of the pair in either order, or nullptr.
  const Pair* Find(const Component& a, const Component& b) const;

 private:
  std::unordered_map<uint64_t, std::unordered_map<uint64_t, size_t>> index_;  // low id -> high id -> pair
};

}  // namespace engine
