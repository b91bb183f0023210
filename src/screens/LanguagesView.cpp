/*
 * Builds a grid of language buttons from a template on load and switches language when one is
 * pressed. Each button's object is named after its language, and the press handler reads that name
 * back as the language to load. The switch ends in a callback that first tells the listeners and
 * then pops the list.
 */
#include "screens/LanguagesView.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "localisation/Localization.h"
#include "ui/EventListener.h"
#include "ui/UIManager.h"

const LanguageData* LanguagesView::Languages() const {
  if (languageData) return languageData.get();
  const Localization* localization = Localization::Instance();
  return localization ? localization->languageData.get() : nullptr;
}

void LanguagesView::OnLoaded() {
  UIView::OnLoaded();
  const LanguageData* languages = Languages();
  if (!languages || !btnTemplate || !Content) {
    engine::LogWarning("LanguagesView: no language data, button template or Content; the list stays empty");
    return;
  }
  const Localization* localization = Localization::Instance();
  const std::string current = localization ? localization->CurrentLanguage() : "";
  int index = 0;
  for (const LanguageInfo& info : languages->infos) {
    engine::GameObject* entry = btnTemplate->Instantiate(Content.Get());
    CustomizeButton* button = entry ? entry->GetComponent<CustomizeButton>() : nullptr;
    if (!button) {
      engine::LogError(btnTemplate->path() + ": a language button needs a CustomizeButton");
      return;
    }
    entry->name = info.Name;
    PlaceInGrid(*entry, index++);
    // Both states get the same sprite, so only statusColor sets the current language apart from
    // the others.
    button->statusIcon = {info.languageSprite, info.languageSprite};
    button->pressedAction = [self = engine::Ref<LanguagesView>(this)](CustomizeButton& pressed) {
      if (self) self->OnLanguagePressed(pressed);
    };
    button->SetEnable(info.Name == current);
  }
}

void LanguagesView::PlaceInGrid(engine::GameObject& entry, int index) const {
  auto* rect = entry.GetComponent<engine::RectTransform>();
  // Fewer than one column would make the divisions below divide by zero.
  if (!rect || columns < 1) return;
  // Right-to-left languages read the grid from the right.
  const Localization* localization = Localization::Instance();
  const bool mirrored = localization && localization->IsRightToLeft();
  // With 2 columns, index 3 falls in row 1, column 1, or column 0 when mirrored. Mirroring swaps
  // columns only; the row stays the same.
  const int column = mirrored ? columns - 1 - index % columns : index % columns;
  const int row = index / columns;
  // Gaps lie only between cells: 2 cells of 320 and one gap of 16 give 656.
  const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
  // Anchored at Content's top centre, pivot at the cell's centre.
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = cellSize;
  // With the default sizes the column centres are at x = -168 and 168 and the first two rows at y
  // = -56 and -184. y is negative because rows go down from the top anchor.
  rect->anchoredPosition = {-rowWidth / 2 + cellSize.x / 2 + column * (cellSize.x + spacing.x),
                            -(cellSize.y / 2 + row * (cellSize.y + spacing.y))};
}

void LanguagesView::OnLanguagePressed(CustomizeButton& button) {
  Localization* localization = Localization::Instance();
  const std::string language = button.gameObject().name;
  // Pressing the current language does nothing, and the list stays open.
  if (!localization || language == localization->CurrentLanguage()) return;
  // The callback captures nothing from the view and looks the singletons up when it runs, so it
  // does not depend on this list still being there.
  localization->LoadLanguage(language, false, [] {
    if (EventListener* listener = EventListener::Instance()) listener->DispatchLanguageChanged();
    if (UIManager* views = UIManager::Instance()) views->PopView(UILayer::FOREGROUND, nullptr);
  });
}
