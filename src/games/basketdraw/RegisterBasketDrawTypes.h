#pragma once
// Registers "BasketDrawGame.Game", "BasketDrawGame.BallItem" and
// "BasketDrawGame.BasketItem" for scene files. Call after RegisterPlayTypes.
void RegisterBasketDrawTypes();
