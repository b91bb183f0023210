#pragma once
// Friction and bounciness shared by the 2D colliders that use them. Kept as
// a shared object; scene files name a material file of the package,
// {"$asset": "Physics/Bouncy.json"}, holding {"friction": 0.4, "bounciness": 0.8}.
// Changes to a shared material reach its colliders at the next physics step.
#include <filesystem>
#include <memory>

namespace engine {

struct PhysicsMaterial2D {
  // Coulomb friction coefficient; two touching colliders use sqrt(a × b).
  float friction = 0.4f;
  // Restitution from 0 (no bounce) to 1 (elastic); two colliders use max(a, b).
  float bounciness = 0;
  bool operator==(const PhysicsMaterial2D&) const = default;
};

// Reads a material file. A missing file or a bad field is logged with the
// file and field; missing or bad fields keep their defaults. nullptr only
// when the file cannot be read or parsed.
std::shared_ptr<PhysicsMaterial2D> LoadPhysicsMaterial2D(const std::filesystem::path& file);

// Lets scene files refer to materials by package path (called by RegisterPhysics2DTypes).
void RegisterPhysicsMaterial2DLoader();

}  // namespace engine
