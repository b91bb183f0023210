// Null back end.
// Implements: frame preparation (sorting, batching, per-frame geometry) and
//   cameras that target CPU render textures (software rasteriser).
// Lacks: the screen image (ReadScreen fails) and GPU-target cameras, whose
//   textures keep their old pixels.
#include "engine/render/cpu_pass_renderer.h"
#include "engine/render/render_backend.h"

namespace engine {
namespace {

class NullBackend final : public RenderBackend {
 public:
  explicit NullBackend(Vec2 screenSize) : screenSize_(screenSize) {}

  void Render(const FrameDrawList& frame) override {
    PrepareFrame(frame, screenSize_, prepared_);
    for (const RenderPass& pass : prepared_.passes) {
      const auto& target = pass.camera.target;
      if (target && target->path == RenderPath::Cpu) RenderPassOnCpu(pass, prepared_.geometry, *target);
    }
  }

  Vec2 ScreenSize() const override { return screenSize_; }
  bool DrawsScreen() const override { return false; }
  bool ReadScreen(Texture&) override { return false; }

 private:
  Vec2 screenSize_;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateNullBackend(Vec2 screenSize) { return std::make_unique<NullBackend>(screenSize); }

}  // namespace engine
