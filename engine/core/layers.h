#pragma once
// Physics layers by name and the matrix of which layers collide. One table
// for the whole program, shared by the 2D and 3D worlds. An object's layer
// is GameObject::layer, an index in [0, 32).
//
// Defaults: the built-in layers "Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4 and "UI" 5, and every layer colliding with
// every layer. A project names its own layers and turns pairs off in a
// settings file read by Layers::LoadSettings (content/ProjectSettings/layers.json):
//
//   {"layers": {"Default": 0, "Collider": 8, "Character": 11},
//    "ignoreCollisions": [["Character", "Character"]]}
//
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

struct LayerMask {
  static constexpr uint32_t kNothing = 0;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  // Every layer but "Ignore Raycast" (2): the default of every ray cast.
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

  // The mask with the bit of each named layer set: GetMask("Collider",
  // "EndPoint"). A name no layer has adds nothing (and is logged once).
  template <class... Names>
  static uint32_t GetMask(const Names&... names) {
    return (0u | ... | Bit(names));
  }
  // The index of the layer called `name`, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of `layer`, or "" when it is unnamed or out of range.
  static std::string LayerToName(int layer);

 private:
  static uint32_t Bit(std::string_view name);
};

namespace Layers {
// Whether colliders on layers `a` and `b` touch (false when either is out of range).
bool Collide(int a, int b);
// Turns contacts between layers `a` and `b` off (ignore = true) or on again.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
// The layers that `layer` collides with, one bit per layer (0 when out of range).
uint32_t CollisionMask(int layer);
// Names `layer` (an empty name leaves it unnamed). Out-of-range layers are ignored.
void SetLayerName(int layer, const std::string& name);
// Changes with every change of names or matrix, so worlds know to refilter.
uint64_t Version();
// Back to the built-in defaults above.
void ResetToDefaults();
// Resets to the defaults, then applies `file`. Bad entries are logged with
// the file and the entry and skipped; returns false when the file could not
// be read or held a bad entry.
bool LoadSettings(const std::filesystem::path& file);
}  // namespace Layers

}  // namespace engine
