/*
 * Keeps one shared table of layer names and of which layers collide, with one row of bits per
 * layer. Name lookups turn into indices and mask bits, and collision queries read a row.
 * LoadSettings starts from the built-in layers and applies a JSON file on top, names before
 * collision pairs. Changes to the table raise its version, so a caller can compare numbers to
 * notice them.
 */
#include "engine/core/layers.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {

struct LayerTable {
  std::array<std::string, kLayerCount> names;
  std::array<uint32_t, kLayerCount> collides;  // row per layer, one bit per other layer
  // The first use of Table() runs SetDefaults, which raises this to 2.
  uint64_t version = 1;
};

void SetDefaults(LayerTable& t) {
  // Drops names left by earlier settings. Slots not named below stay empty, and NameToLayer skips
  // them.
  t.names = {};
  t.names[0] = "Default";
  t.names[1] = "TransparentFX";
  t.names[2] = "Ignore Raycast";
  t.names[4] = "Water";
  t.names[5] = "UI";
  t.collides.fill(LayerMask::kEverything);
  // The version goes on counting through a reset, so an older number does not come back.
  ++t.version;
}

LayerTable& Table() {
  static LayerTable table = [] {
    LayerTable t;
    SetDefaults(t);
    return t;
  }();
  return table;
}

// Guards both the array index and the shifts: shifting a 32-bit value by a negative count or by 32
// or more is undefined.
bool InRange(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

// Returns the lowest matching index, or -1; an empty name matches nothing.
int LayerMask::NameToLayer(std::string_view name) {
  const LayerTable& t = Table();
  for (int i = 0; i < kLayerCount; ++i)
    if (!t.names[i].empty() && t.names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return InRange(layer) ? Table().names[layer] : std::string(); }

uint32_t LayerMask::Bit(std::string_view name) {
  const int layer = NameToLayer(name);
  // "Water" is layer 4 by default, which gives 1u << 4 = 16.
  if (layer >= 0) return 1u << layer;
  // Warn once per name: a misspelt layer silently masks everything out.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    LogWarning("LayerMask::GetMask: no layer is called \"" + std::string(name) + "\"");
  return 0;
}

namespace Layers {

// The shift binds tighter than &, so this brings bit b of row a down to bit 0 and tests it. A
// layer out of range collides with nothing.
bool Collide(int a, int b) { return InRange(a) && InRange(b) && (Table().collides[a] >> b & 1u); }

uint32_t CollisionMask(int layer) { return InRange(layer) ? Table().collides[layer] : 0; }

// Both rows change together, so Collide(a, b) and Collide(b, a) agree. Ignoring 4 and 5 clears bit
// 5 in row 4 and bit 4 in row 5.
void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) return;
  LayerTable& t = Table();
  if (ignore) {
    t.collides[a] &= ~(1u << b);
    t.collides[b] &= ~(1u << a);
  } else {
    t.collides[a] |= 1u << b;
    t.collides[b] |= 1u << a;
  }
  ++t.version;
}

void SetLayerName(int layer, const std::string& name) {
  if (!InRange(layer)) return;
  Table().names[layer] = name;
  ++Table().version;
}

uint64_t Version() { return Table().version; }

void ResetToDefaults() { SetDefaults(Table()); }

static bool ReadNames(const nlohmann::json& layers, const std::string& where) {
  bool ok = true;
  for (const auto& [name, index] : layers.items()) {
    if (!index.is_number_integer() || !InRange(index.get<int>())) {
      LogError(where + ": layers." + name + ": expected a layer index from 0 to 31");
      ok = false;
      continue;
    }
    // With the built-in names, "Water": 7 is refused because layer 4 has that name, while "Water":
    // 4 passes.
    const int other = LayerMask::NameToLayer(name);
    if (other >= 0 && other != index.get<int>()) {
      LogError(where + ": layers." + name + ": the name is already used by layer " + std::to_string(other));
      ok = false;
      continue;
    }
    SetLayerName(index.get<int>(), name);
  }
  return ok;
}

static bool ReadIgnoredPairs(const nlohmann::json& pairs, const std::string& where) {
  bool ok = true;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const nlohmann::json& pair = pairs[i];
    const std::string field = where + ": ignoreCollisions[" + std::to_string(i) + "]";
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      LogError(field + ": expected a pair of layer names");
      ok = false;
      // A bad entry is skipped and the rest still apply, so one load reports every faulty pair.
      continue;
    }
    const int a = LayerMask::NameToLayer(pair[0].get<std::string>());
    const int b = LayerMask::NameToLayer(pair[1].get<std::string>());
    if (a < 0 || b < 0) {
      LogError(field + ": unknown layer \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
      ok = false;
      continue;
    }
    IgnoreLayerCollision(a, b);
  }
  return ok;
}

bool LoadSettings(const std::filesystem::path& file) {
  // Resetting first means that a file which cannot be read or parsed leaves the built-in layers in
  // place.
  ResetToDefaults();
  const std::string where = file.string();
  std::ifstream in(file);
  if (!in) {
    LogError(where + ": cannot read the layer settings; using the built-in layers");
    return false;
  }
  // Without exceptions a syntax error yields a discarded value, which is not an object and so
  // fails the check below.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    LogError(where + ": not a JSON object; using the built-in layers");
    return false;
  }
  bool ok = true;
  // Names come first, because the pairs below are looked up by name and may use names this file
  // defines.
  if (root.contains("layers")) {
    if (root["layers"].is_object()) {
      ok &= ReadNames(root["layers"], where);
    } else {
      LogError(where + ": layers: expected an object of name: index");
      ok = false;
    }
  }
  if (root.contains("ignoreCollisions")) {
    if (root["ignoreCollisions"].is_array()) {
      // &= still calls ReadIgnoredPairs when the names had errors; && would skip it. A false
      // result can therefore go with settings that were partly applied.
      ok &= ReadIgnoredPairs(root["ignoreCollisions"], where);
    } else {
      LogError(where + ": ignoreCollisions: expected an array of name pairs");
      ok = false;
    }
  }
  return ok;
}

}  // namespace Layers

}  // namespace engine
