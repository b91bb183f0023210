#pragma once
// Labels that take the font of the current language:
// - font: the language's font by its name in its font package (the
//   language's `fontPath`, e.g. "NotoSansCJK-JP");
// - outline: the outlined material's colour when `IsOutlineText`, none for
//   the plain material (the label keeps its look when the material is
//   missing);
// - direction: right to left for Arabic;
// - for AutoLoadFontUGUI, the size of its size class.
// Nothing changes before a language has loaded.
#include "localisation/LanguageInfo.h"
#include "localisation/LocalizedComponent.h"

class AutoLoadFont : public LocalizedComponent {
 public:
  // The label; the one on the same object when unset.
  engine::Ref<engine::Text> UpdateText;
  bool IsOutlineText = false;

  void Refresh() override;

 protected:
  // Applies what this component sets to a label of `info`'s language.
  virtual void Apply(engine::Text& label, const LanguageInfo& info) const;
};

class AutoLoadFontUGUI : public AutoLoadFont {
 public:
  FONT_SIZE fontSize = FONT_SIZE::MEDIUM;
  bool ShouldUpdateFontSize = true;

 protected:
  void Apply(engine::Text& label, const LanguageInfo& info) const override;
};
