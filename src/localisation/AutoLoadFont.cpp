/*
 * Refresh looks up the current language and the label, then leaves font, outline and size to the
 * virtual Apply. It sets the direction itself, so subclasses need not care about it.
 */
#include "localisation/AutoLoadFont.h"

#include "localisation/Localization.h"

void AutoLoadFont::Refresh() {
  const Localization* localization = Localization::Instance();
  const LanguageInfo* info = localization ? localization->CurrentLanguageInfo() : nullptr;
  if (!info) return;
  if (engine::Text* label = TargetLabel(UpdateText)) {
    Apply(*label, *info);
    label->rightToLeft = localization->IsRightToLeft();
  }
}

void AutoLoadFont::Apply(engine::Text& label, const LanguageInfo& info) const {
  if (!info.RegularFont.IsEmpty()) label.font = info.fontPath;
  const auto& material = IsOutlineText ? info.OutlineMaterial : info.RegularMaterial;
  // A material with an outline width of 0 gives a fully transparent colour, which removes an
  // earlier outline.
  if (material) label.outlineColor = material->outlineWidth > 0 ? material->outlineColor : engine::Color{0, 0, 0, 0};
}

void AutoLoadFontUGUI::Apply(engine::Text& label, const LanguageInfo& info) const {
  AutoLoadFont::Apply(label, info);
  if (ShouldUpdateFontSize) label.fontSize = static_cast<float>(info.GetSize(fontSize));
}
