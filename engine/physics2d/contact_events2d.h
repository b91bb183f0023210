#pragma once
// Sends the 2D contact hooks for the pairs that began or ended in a step.
// Internal to the module.
#include <vector>

#include "engine/core/pair_tracker.h"

namespace engine {

class Collider2D;

struct ContactEvents2D {
  using Pairs = std::vector<PairTracker<Collider2D>::Pair>;
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

  // Calls the hook of `kind` on the components of both sides of each pair:
  // each collider's object and, when different, its body's object. Pairs
  // with a side destroyed (or being destroyed) are skipped, also when a
  // hook destroys it half-way.
  static void Send(Kind kind, const Pairs& pairs);
};

}  // namespace engine
