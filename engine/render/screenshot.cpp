/*
 * Copies the back end's screen into a temporary texture and saves it as PNG, passing on the PNG
 * writer's result.
 */
#include "engine/core/log.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture_io.h"

namespace engine {

bool SaveScreenshot(RenderBackend& renderer, const std::string& path) {
  Texture screen;
  if (!renderer.ReadScreen(screen)) {
    LogError("[Render] no screen image to save as \"" + path + "\"");
    return false;
  }
  return SaveTexturePng(screen, path);
}

}  // namespace engine
