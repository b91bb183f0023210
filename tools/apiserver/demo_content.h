#pragma once
// What a new data folder is seeded with: a default configuration file and a few demo
// campaigns with generated pictures.

#include <nlohmann/json.hpp>

#include <filesystem>

namespace apiserver {

// A game configuration with the record's default values and the cross-promotion switched on.
// It has no "levelsData": the level list belongs to the game (start the server with
// --config to serve the game's own configuration).
nlohmann::ordered_json DefaultConfig();

// Writes the demo campaigns' pictures into `pictureDir` and returns the campaign entries
// (members of the campaign entry shape). Throws std::runtime_error when a picture cannot be written.
nlohmann::ordered_json WriteDemoCampaigns(const std::filesystem::path& pictureDir);

// Writes a PNG frame sheet of columns x rows square cells of `cellSize` pixels; frame f
// (row by row from the top left) shows a disc at its own place on a ground of `hue`
// (0-360 degrees), so every frame differs. Returns false when the file cannot be written.
bool WriteFrameSheet(const std::filesystem::path& file, int cellSize, int columns, int rows, float hue);

}  // namespace apiserver
