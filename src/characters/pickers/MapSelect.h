// The stage picker: the stages a song can be played on instead of its own. Its cells are the
// default stage ("default-map": every song on its own stage) and each offline catalogue song
// marked as a selectable background, in catalogue order (MapSelectListLoad builds them). A
// click on a stage shows the small preview (the cell's picture, its text and the preview
// button) without loading anything; the preview button, or a click on the default stage,
// shows the whole stage in the show area, its characters hidden. The choice is stored under
// "MAP-InUseCharacter" (the base's Use) and read by the next song's loading, which then
// forgets it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Pickers.h"

namespace engine::ui {
class Text;
}

namespace game {

class MapSelect;

/// One stage of the picker. Its picture shows `sprite` at the picture's own shape; without
/// a picker given, the nearest MapSelect above it is its picker.
class MapSelectCell : public CharacterSelectCell {
 public:
  /// The cell's text (singer, separator, song name).
  engine::Handle<engine::ui::Text> text;
  void Start() override;
};

class MapSelect : public CharacterSelect {
 public:
  static constexpr const char* kPrefix = "MAP-";
  static constexpr const char* kDefaultMap = "default-map";

  /// The small preview: its panel, picture (ui::Image), text and the button of the full one.
  engine::Handle<engine::GameObject> previewContainer;
  engine::Handle<engine::Component> iconChar;
  engine::Handle<engine::ui::Text> textInfo;
  engine::Handle<engine::GameObject> buttonPreview;
  /// Where the stage templates are taken from without isLoadAsync.
  std::string templateFolder = "maps";

  MapSelect() { selectId = kPrefix; }

  /// Stops the running stage preview and forgets it, then the base click.
  void OnCellClick(CharacterSelectCell& cell) override;
  /// Selects the cell and shows the panel's buttons; then the full preview for the default
  /// stage, else the small preview.
  engine::Routine ShowCellPreview(CharacterSelectCell& cell) override;
  /// The preview button: the full preview of the selected cell, unless one runs.
  void PreviewMap();
  /// The whole stage of `cell` in the show area: its song's map (after the song's pack has
  /// arrived), prepared as every shown model; the small preview hides. A stage that cannot be
  /// found is logged and leaves the small preview up.
  engine::Routine ShowMapPreview(engine::Handle<CharacterSelectCell> cell);
  bool isMapPreviewRunning() const { return mapPreview_.running(); }
  /// Another page took the panel: the small preview (over the shared show window) hides
  /// and a stage still on its way never shows.
  void OnDisable() override;

 protected:
  /// A stage has no ads flag: any locked stage without a price may be unlocked by an ad.
  bool OffersAdUnlock(const CharacterSelectCell& cell) const override;

 private:
  engine::RoutineHandle mapPreview_{};
};

/// Builds the stage cells once, when it starts: the default stage, then the level state's
/// offline catalogue songs marked as selectable backgrounds (one a physics step), then the
/// cell in use is clicked and used again.
class MapSelectListLoad : public engine::Component {
 public:
  engine::Handle<MapSelect> BGSelect;
  /// Template of one cell: a MapSelectCell whose `image` is a ui::Image and `text` a ui::Text
  /// (a Button on the cell's object is bound to its OnClick).
  std::string cellTemplate;
  bool isBuilt = false;

  void Start() override;
  engine::Routine BuildMapList();
  /// One cell for `song` under this object: its text, model id, picker and picture (the
  /// song's opponent icon; hidden without one). Null without the template.
  MapSelectCell* AddMapCell(const Song& song);
};

}  // namespace game
