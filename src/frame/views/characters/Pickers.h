// The pickers of characters, partners, opponents, stages and note skins, and the per-song
// records they read. Declared here so the frame and the song data can name them; the screens
// themselves come with the character subsystem, which derives from these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace game {

class Song;

/// One cell of a picker.
class CharacterSelectCell : public engine::Component {
 public:
  engine::Handle<engine::Component> image;  // the cell's picture
  std::string characterModel;               // the id it selects
  bool canUnlockByAds = false;
};

/// Base of every picker. The item in use is stored under the preference `selectId` +
/// "InUseCharacter"; items are owned once stored under `selectId` + "UnlockCharacter" + id
/// (the default list is unlocked by InitSelection). Cells are the CharacterSelectCell children
/// of `tParentIcon`; clicking one (ClickCell) runs ShowCellPreview. The note-skin picker and
/// the stage picker build on this base, and so do the character subsystem's pickers.
/// Main thread only.
class CharacterSelect : public engine::Component {
 public:
  /// Preference prefix: "" (characters), "PT-", "OP-", "MAP-", "NOTE-".
  std::string selectId;
  engine::Handle<engine::GameObject> tParentIcon;
  engine::Handle<CharacterSelectCell> selectedCell;
  std::vector<engine::SpritePtr> listSpriteDefault;
  /// Ids owned from the start; the first is also the item in use when none is stored.
  std::vector<std::string> listDefaultIds;
  /// The preview of id is the resource template `previewResourcePrefix` + id, made under
  /// `previewParent`; `preview` is the live one (the last loaded).
  std::string previewResourcePrefix;
  engine::Handle<engine::GameObject> previewParent;
  engine::Handle<engine::GameObject> preview;
  /// Scrolled back to the start by InitSelection (may be empty).
  engine::Handle<engine::Component> scrollView;
  /// The picker's next button (shown by Open; may be empty) and what it runs.
  engine::Handle<engine::GameObject> nextButton;
  std::function<void()> onNext;

  void Start() override { OnStartSelection(); }

  // In slot order (a subclass overrides and calls the base first).
  /// Selects `cell`, makes its item the one in use when it is owned, and replaces the
  /// preview with the item's template (a missing template is logged and leaves none).
  virtual engine::Routine ShowCellPreview(CharacterSelectCell& cell);
  /// First-frame set-up: InitSelection.
  virtual void OnStartSelection();
  /// Called with the loaded preview object; empty in the base.
  virtual void OnPreviewLoaded(engine::GameObject& /*preview*/) {}
  /// Unlocks the default list, refreshes the cells, clicks the selected cell again (the cell
  /// of the item in use the first time) and scrolls to the start.
  virtual void InitSelection();
  /// Shows the picker's next button bound to `next`, then opens the picker.
  virtual void Open(std::function<void()> next);

  /// The item in use: the stored one, else the first default id, else "".
  std::string InUseId() const;
  bool IsUnlocked(const std::string& id) const;
  /// The cells under tParentIcon, in order.
  std::vector<CharacterSelectCell*> Cells() const;
  /// Starts ShowCellPreview for `cell` (the cells' buttons call this).
  void ClickCell(CharacterSelectCell& cell);
  /// A rewarded ad for the selected cell when it is locked and ads can unlock it: on success
  /// it is owned and in use. Nothing otherwise.
  void UnlockSelectedByAds();
  /// Marks every cell's lock (a child "Lock" shown while not owned) and the selected one
  /// (a child "Selected" shown).
  void RefreshCells();
  /// Previews made so far (each ShowCellPreview that found its template).
  int previewsLoaded() const { return previewsLoaded_; }

 private:
  engine::RoutineHandle previewRoutine_{};
  int previewsLoaded_ = 0;
};

/// Per-song choice between the song's two playable characters.
class SwapCharacterSelect : public engine::Component {
 public:
  /// Song ids whose second character is unlocked from the start.
  static inline const std::vector<std::string> defaultUnlockSongIds{};
  /// Shows the choice for `song`; a rewarded ad unlocks the second character
  /// (Song::UnlockSwapCharacter).
  virtual void Show(const Song& song) = 0;
};

}  // namespace game
