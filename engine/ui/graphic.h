#pragma once
// Visible UI elements. Each sits on an object with a RectTransform under a
// Canvas; later siblings draw above earlier ones. raycastTarget makes the
// element take touches (and hide what lies below it).
#include <memory>
#include <string>

#include "engine/core/color_target.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public ColorTarget {
 public:
  Color color;
  bool raycastTarget = true;

  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }

  // The element's RectTransform (null without one). Looked up once and
  // remembered: the renderer and the event system ask every frame.
  RectTransform* rectTransform() const;
  // True when the element takes touches at `screen` (pixels).
  virtual bool HitTest(const Vec2& screen) const;

 private:
  mutable Ref<RectTransform> rectTransform_;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
 public:
  std::shared_ptr<Texture> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, for Filled images
  int fillOrigin = 0;    // 0: left / bottom / top (radial), 1: right / top (radial: 1 right, 2 bottom, 3 left)
  bool fillClockwise = true;
  bool preserveAspect = false;
  std::shared_ptr<Material> material;

  // Resizes the element to the sprite's size in pixels.
  void SetNativeSize();
};

class RawImage final : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
  std::shared_ptr<Material> material;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  std::string font = "Latin";  // a font of the package's font set
  float fontSize = 32;         // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  bool wrap = true;
  bool bestFit = false;  // shrink to fit the rectangle
  std::shared_ptr<Material> outlineMaterial;
  Color outlineColor{0, 0, 0, 0};
  bool rightToLeft = false;  // lay lines out from the right (Arabic)
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::ImageType> {
  static constexpr std::pair<const char*, engine::ImageType> values[] = {{"Simple", engine::ImageType::Simple},
                                                                         {"Filled", engine::ImageType::Filled}};
};
template <>
struct engine::EnumNames<engine::FillMethod> {
  static constexpr std::pair<const char*, engine::FillMethod> values[] = {
      {"Horizontal", engine::FillMethod::Horizontal},
      {"Vertical", engine::FillMethod::Vertical},
      {"Radial360", engine::FillMethod::Radial360}};
};
template <>
struct engine::EnumNames<engine::TextAnchor> {
  static constexpr std::pair<const char*, engine::TextAnchor> values[] = {
      {"UpperLeft", engine::TextAnchor::UpperLeft},       {"UpperCenter", engine::TextAnchor::UpperCenter},
      {"UpperRight", engine::TextAnchor::UpperRight},     {"MiddleLeft", engine::TextAnchor::MiddleLeft},
      {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
      {"LowerLeft", engine::TextAnchor::LowerLeft},       {"LowerCenter", engine::TextAnchor::LowerCenter},
      {"LowerRight", engine::TextAnchor::LowerRight}};
};
