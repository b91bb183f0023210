#include "drawing_json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

// A finger drawing on the game's 24-unit-high screen: about 10 units across,
// never wider than the 13.5-unit-wide portrait screen allows with a margin.
constexpr float DRAWING_SIZE = 10.0f;
constexpr float MAX_WIDTH = 12.0f;

void Place(std::vector<std::vector<engine::Vec2>>& strokes) {
    engine::Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& s : strokes) {
        for (const auto& p : s) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    const engine::Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const float longest = std::max(size.x, size.y);
    float scale = longest > 0 ? DRAWING_SIZE / longest : 1.0f;
    if (size.x * scale > MAX_WIDTH) scale = MAX_WIDTH / size.x;
    for (auto& s : strokes) {
        for (auto& p : s) p = (p - centre) * scale;
    }
}

}  // namespace

std::optional<Drawing> ParseDrawing(const std::string& line, std::string& error) {
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!json.contains("strokes") || !json["strokes"].is_array()) {
        error = "\"strokes\" is missing or not a list";
        return std::nullopt;
    }
    Drawing drawing;
    size_t points = 0;
    for (const auto& stroke : json["strokes"]) {
        if (!stroke.is_array()) {
            error = "\"strokes\": a stroke is not a list of points";
            return std::nullopt;
        }
        auto& out = drawing.strokes.emplace_back();
        for (const auto& p : stroke) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                error = "\"strokes\": a point is not [x, y]";
                return std::nullopt;
            }
            out.emplace_back(p[0].get<float>(), p[1].get<float>());
            ++points;
        }
    }
    if (points == 0) {
        error = "\"strokes\" has no points";
        return std::nullopt;
    }
    if (json.contains("target") && json["target"].is_string()) drawing.target = json["target"].get<std::string>();
    Place(drawing.strokes);
    return drawing;
}
