#pragma once
// Registers the LineKnight scene types ("LineKnightGame.Game", ".ObstacleItem", ".WeaponItem").
void RegisterLineKnightTypes();
