// The third-party headers most of the code includes and that cost the most
// to parse, precompiled once and reused by every library and program (see
// DRAWGAME_PCH). Project headers stay out: a change to one of them would
// rebuild the precompiled header and, with it, everything.
#pragma once
// math.h sets this before including glm; the precompiled glm must match.
#define GLM_FORCE_XYZW_ONLY
#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>
