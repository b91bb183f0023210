#pragma once
// Registers the CleanErase scene types ("CleanEraseGame.Game", ".RugItem", ".HUD", ".DirtLayer").
void RegisterCleanEraseTypes();
