#pragma once
// One tile of a wall. Decorations block the painter and are never painted;
// a WALL tile turns the paint colour once the painter passes or stops on it.
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "games/wallroller/GameItem.h"

namespace WallRollerGame {

enum class WALL_TYPE {
  WALL = 0,
  DECO_AC = 1,
  DECO_BRICK = 2,
  DECO_BUG_ZAPPER = 3,
  DECO_DOOR = 4,
  DECO_E_BOX = 5,
  DECO_PAPER_DISPENSER = 6,
  DECO_VEN = 7,
  DECO_WC = 8,
  DECO_WINDOW = 9,
  DECO_WOOD = 10,
  COUNT = 11,
};

class WallItem : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> display;  // its child's mesh renderer shows the tile
  bool IsStartPoint = false;               // the painter starts on this tile
  WALL_TYPE _wallType = WALL_TYPE::WALL;

  // --- state ---
  bool isActive = false;  // painted
  std::shared_ptr<engine::Material> wallMaterial;

  WALL_TYPE wallType() const { return _wallType; }
  bool IsActive() const { return isActive; }
  bool IsPaintable() const { return _wallType == WALL_TYPE::WALL; }

  // Paints the tile once: marks it painted and gives the display's child
  // mesh renderer `material`. Nothing when already painted.
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
};

}  // namespace WallRollerGame

template <>
struct engine::EnumNames<WallRollerGame::WALL_TYPE> {
  static constexpr std::pair<const char*, WallRollerGame::WALL_TYPE> values[] = {
      {"WALL", WallRollerGame::WALL_TYPE::WALL},
      {"DECO_AC", WallRollerGame::WALL_TYPE::DECO_AC},
      {"DECO_BRICK", WallRollerGame::WALL_TYPE::DECO_BRICK},
      {"DECO_BUG_ZAPPER", WallRollerGame::WALL_TYPE::DECO_BUG_ZAPPER},
      {"DECO_DOOR", WallRollerGame::WALL_TYPE::DECO_DOOR},
      {"DECO_E_BOX", WallRollerGame::WALL_TYPE::DECO_E_BOX},
      {"DECO_PAPER_DISPENSER", WallRollerGame::WALL_TYPE::DECO_PAPER_DISPENSER},
      {"DECO_VEN", WallRollerGame::WALL_TYPE::DECO_VEN},
      {"DECO_WC", WallRollerGame::WALL_TYPE::DECO_WC},
      {"DECO_WINDOW", WallRollerGame::WALL_TYPE::DECO_WINDOW},
      {"DECO_WOOD", WallRollerGame::WALL_TYPE::DECO_WOOD},
  };
};
