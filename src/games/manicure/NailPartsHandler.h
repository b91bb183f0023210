#pragma once
// The trimming set of one nail: its loose parts (NailPart children), where
// they drop, and their shared material, which pulses while the set is
// being trimmed. The set passes once every part is cut (at once when it
// has none).
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "games/manicure/GameItem.h"
#include "games/manicure/NailPart.h"

namespace ManicureGame {

class NailPartsHandler : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> dropPosition;
  std::shared_ptr<engine::Material> nailMaterial;  // replaced by a copy at begin

  // --- state ---
  std::vector<engine::Ref<NailPart>> items;
  bool isDone = false;
  bool isActive = false;

  void BeginGame() override;
  void UpdateGame(float dt) override;
  bool CheckPass();
  void SetActive(bool value) { isActive = value; }
};

}  // namespace ManicureGame
