#pragma once
// Registers the SpotDifference scene types ("SpotDifferenceGame.Game", ".SpotItem").
void RegisterSpotDifferenceTypes();
