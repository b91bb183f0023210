#pragma once
// The marker base of the obstacles that move or turn. An obstacle's
// colliders are trigger colliders on the layer "Collider"; the pen's own
// collider is what touches them.
#include "games/drawaround/GameItem.h"

namespace DrawAround {

class DrawObstacle : public GameItem {};

}  // namespace DrawAround
