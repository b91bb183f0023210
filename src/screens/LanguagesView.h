#pragma once
// The language list (FOREGROUND): one CustomizeButton per available
// language, the current one enabled. Choosing another language loads it,
// broadcasts the change and closes the list.
#include <memory>

#include "engine/scene/resources.h"
#include "localisation/LanguageData.h"
#include "screens/CustomizeButton.h"
#include "ui/UIView.h"

class LanguagesView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/LanguagesView";

  // The languages to list; when unset, the Localization's own data.
  std::shared_ptr<LanguageData> languageData;
  // One language button: an object with a CustomizeButton.
  std::shared_ptr<engine::Template> btnTemplate;
  engine::Ref<engine::Transform> Content;
  // The buttons fill Content row by row from its top (from the right in a
  // right-to-left language): `columns` per row,
  // each cell `cellSize` canvas units with `spacing` between cells.
  int columns = 2;
  engine::Vec2 cellSize{320, 112};
  engine::Vec2 spacing{16, 16};

  void OnLoaded() override;
  // A language button was pressed (the buttons' pressedAction).
  void OnLanguagePressed(CustomizeButton& button);

 private:
  const LanguageData* Languages() const;
  void PlaceInGrid(engine::GameObject& entry, int index) const;
};
