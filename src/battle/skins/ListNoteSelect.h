// ListNoteSelect: the note-skin picker. Its cells come from the skin list (built once per
// picker object); clicking a cell previews the skin ("notes/" + id) and, for every skin but
// the built-in "default-note", opens the colour picker on the skin's stored colour (white
// when none); a colour change stores red, green and blue for that skin and tints the preview.
// A click previews; the Use button stores the skin under "NOTE-InUseCharacter" (picker base). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "battle/skins/NoteThemeData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "frame/views/characters/Pickers.h"

namespace engine::ui {
class Text;
}

namespace game {

class ColorPicker;

class ListNoteSelect : public CharacterSelect {
 public:
  static constexpr const char* kSelectId = "NOTE-";
  static constexpr const char* kEventOnlyGuide = "This note theme is received from event only!";

  ListNoteResourceCollection noteCollection;
  engine::Handle<ColorPicker> colorPicker;
  /// Template of one skin cell: a CharacterSelectCell (its `image` an engine::ui::Image; a
  /// Button on the cell's object is bound to OnCellClick).
  std::string noteResourcePrefab;
  engine::Handle<NoteThemeData> previewTheme;
  bool isCellsBuilt = false;
  engine::Handle<engine::ui::Text> guideText;
  /// Where the skin list comes from (the installed list unless set).
  std::function<ListNoteResourceCollection()> collectionSource;

  ListNoteSelect();

  engine::Routine ShowCellPreview(CharacterSelectCell& cell) override;
  void OnStartSelection() override;
  void OnPreviewLoaded(engine::GameObject& preview) override;
  void InitSelection() override;
  void OnDestroy() override;

  /// Builds the cells once, then the base InitSelection.
  engine::Routine LoadNoteCells();
  /// Only with a preview: stores the colour for the selected skin and tints the preview.
  void OnNoteColorChanged(engine::Color colour);
  /// The selected skin's id ("" when none).
  std::string SelectedId() const;

 private:
  void ShowGuideAndPicker();
  void TintPreview(engine::Color colour);
  engine::RoutineHandle cellsRoutine_{};
};

}  // namespace game
