#pragma once
// What a new data folder is seeded with: a default configuration file and a few demo
// campaigns with generated pictures.

#include <nlohmann/json.hpp>

#include <filesystem>

namespace apiserver {

// The game package's default configuration in the source tree.
inline const std::filesystem::path kPackageConfig = DG_PACKAGE_CONFIG;

// The game configuration a new data folder serves: the record's default values, overlaid
// by the members of the game package's own default configuration `packageConfig` (JSON;
// its level list among them) when that file reads as a JSON object; always with the cfgId
// "apiserver-default" and the cross-promotion switched on. --config serves another file.
nlohmann::ordered_json DefaultConfig(const std::filesystem::path& packageConfig = kPackageConfig);

// Writes the demo campaigns' pictures into `pictureDir` and returns the campaign entries
// (members of the campaign entry shape). Throws std::runtime_error when a picture cannot be written.
nlohmann::ordered_json WriteDemoCampaigns(const std::filesystem::path& pictureDir);

// Writes a PNG frame sheet of columns x rows square cells of `cellSize` pixels; frame f
// (row by row from the top left) shows a disc at its own place on a ground of `hue`
// (0-360 degrees), so every frame differs. Returns false when the file cannot be written.
bool WriteFrameSheet(const std::filesystem::path& file, int cellSize, int columns, int rows, float hue);

}  // namespace apiserver
