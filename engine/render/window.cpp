/*
 * Opens an SDL window with an OpenGL 3.3 core context and maps between its pixels and a fixed
 * logical canvas. The canvas is scaled evenly and centred, leaving bars on the longer side.
 * ToLogical() undoes that same placement for window positions, so drawing and input agree as long
 * as both use ScreenRectInDrawable().
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// SDL's video subsystem is started by the first window and kept.
bool StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("[Window] SDL video unavailable: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowDef& def) {
  if (!StartVideo()) return nullptr;
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const int width = def.width > 0 ? def.width : def.logicalWidth / 2;
  const int height = def.height > 0 ? def.height : def.logicalHeight / 2;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // Owned from the start, so the early returns below destroy whatever was already created.
  std::unique_ptr<Window> w(new Window());
  w->logicalSize_ = {def.logicalWidth, def.logicalHeight};
  w->window_ =
      SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    LogError(std::string("[Window] cannot create window: ") + SDL_GetError());
    return nullptr;
  }
  w->glContext_ = SDL_GL_CreateContext(w->window_);
  if (!w->glContext_) {
    LogError(std::string("[Window] no OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  return w;
}

Window::~Window() {
  // The context goes first, while the window it was made for still exists.
  if (glContext_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
  if (window_) SDL_DestroyWindow(window_);
}

Vec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

Rect Window::ScreenRectInDrawable() const {
  const Vec2 drawable = DrawableSize();
  // The smaller ratio makes the whole canvas fit: 1920 × 1080 in a 1600 × 1200 drawable scales by
  // 0.833 to 1600 × 900, with 150 pixels free above and below.
  const float scale = std::min(drawable.x / logicalSize_.x, drawable.y / logicalSize_.y);
  const Vec2 size = logicalSize_ * scale;
  return {(drawable.x - size.x) / 2, (drawable.y - size.y) / 2, size.x, size.y};
}

Vec2 Window::ToLogical(int windowX, int windowY) const {
  // Window coordinates are top-down in window (not drawable) units.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Vec2 drawable = DrawableSize();
  const Vec2 p(windowX * drawable.x / ww, (wh - windowY) * drawable.y / wh);
  const Rect r = ScreenRectInDrawable();
  // One factor serves both axes because the scale is uniform. Points over the bars land outside
  // the logical range and are not clamped.
  return (p - Vec2(r.x, r.y)) * (logicalSize_.x / r.width);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(glContext_)); }

}  // namespace engine
