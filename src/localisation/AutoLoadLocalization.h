#pragma once
// Labels that show the text of a text id in the current language. The text
// is set only when it is not empty or white space, so a label keeps what it
// had for an empty translation. Texts are in logical order (see
// Localization.h).
#include <string>

#include "localisation/LocalizedComponent.h"

class AutoLoadLocalization : public LocalizedComponent {
 public:
  std::string String_ID;
  // The label; when unset a warning is logged and the label on the same
  // object is used.
  engine::Ref<engine::Text> UpdateText;

  void Refresh() override;

 protected:
  // The text to show (the localised text of String_ID).
  virtual std::string LocalizedText() const;
};

// The same, upper-cased first when `isUpperCase` is set.
class AutoLoadLocalizationUGUI : public AutoLoadLocalization {
 public:
  bool isUpperCase = false;

 protected:
  std::string LocalizedText() const override;
};

// A question whose localised text is a format: `result` fills {0} and
// `steps` {1}.
class CalculatorQuestionLocalization : public AutoLoadLocalization {
 public:
  float result = 1.0f;
  float steps = 2.0f;

 protected:
  std::string LocalizedText() const override;
};
