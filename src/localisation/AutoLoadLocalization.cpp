/*
 * Refresh writes whatever the virtual LocalizedText returns. The subclasses start from the base
 * class's text and only transform it, by upper-casing it or filling in numbers.
 */
#include "localisation/AutoLoadLocalization.h"

#include <algorithm>

#include "localisation/Localization.h"
#include "localisation/TextFormat.h"
#include "localisation/UpperCase.h"
#include "services/util/Logger.h"

namespace {

bool IsBlank(const std::string& text) {
  // Codes 9 to 13 are tab to carriage return. An empty text is blank too, as all_of is true for an
  // empty range.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

void AutoLoadLocalization::Refresh() {
  const std::string text = LocalizedText();
  if (!UpdateText) Lumetta::Utilities::Logger::Warning("Missing update text for object: " + gameObject().name);
  engine::Text* label = TargetLabel(UpdateText);
  // A blank translation leaves the label's present text standing.
  if (label && !IsBlank(text)) label->text = text;
}

std::string AutoLoadLocalization::LocalizedText() const { return Localization::GetTextWithID(String_ID); }

std::string AutoLoadLocalizationUGUI::LocalizedText() const {
  std::string text = AutoLoadLocalization::LocalizedText();
  if (!isUpperCase) return text;
  const Localization* localization = Localization::Instance();
  return ToUpperCase(text, localization ? localization->CurrentLanguage() : "");
}

std::string CalculatorQuestionLocalization::LocalizedText() const {
  // The order is fixed by the translations: result is the first argument, steps the second.
  const std::string args[] = {FormatNumber(result), FormatNumber(steps)};
  return FormatText(AutoLoadLocalization::LocalizedText(), args);
}
