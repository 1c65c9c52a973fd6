// The pickers of characters, partners, opponents, stages and note skins, and the per-song
// records they read. Declared here so the frame and the song data can name them; the screens
// themselves come with the character subsystem, which derives from these.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Text;
}

namespace game {

class Song;

class CharacterResource;
class CharacterSelect;
class TabHeader;

/// One cell of a picker: its picture, the marks shown while locked, selected and in use, the
/// model id it selects and what the preview panel says about it.
class CharacterSelectCell : public engine::Component {
 public:
  engine::Handle<CharacterSelect> BGSelect;  // its picker (the nearest one above when unset)
  engine::Handle<engine::Component> image;   // the cell's picture
  /// Marks; when unset the cell's children "Lock", "Selected" and "InUse" are used.
  engine::Handle<engine::GameObject> gLock, gSelect, gInUse;
  std::string characterModel;  // the id it selects
  engine::SpritePtr sprite;
  int coin = 0;                // price (coins buy nothing yet: the coin button stays hidden)
  std::string eventId;         // name of the scene whose event unlocks it; empty: none
  std::string characterName, characterDescription;
  bool isLock = false, isSelect = false, isInUse = false;
  bool canUnlockByAds = true;
  /// The character it stands for (null for the pickers of other items).
  std::shared_ptr<const CharacterResource> resource;

  void Start() override;
  /// Stands for `r`: its icon, id, name and description.
  void Show(std::shared_ptr<const CharacterResource> r);
  /// The picker's OnCellClick with this cell.
  void OnClick();
  /// Shows the three marks and stores the flags.
  void UpdateStatus(bool locked, bool selected, bool inUse);
  const std::string& GetName() const { return characterModel; }
};

/// Base of every picker. The item in use is stored under the preference `selectId` +
/// "InUseCharacter" and written only by UseCell (a click previews, Use uses); items are owned
/// once stored under `selectId` + "UnlockCharacter" + id (the default list is unlocked by
/// InitSelection). Cells are the CharacterSelectCell children of `tParentIcon`; clicking one
/// (OnCellClick) stops the running preview and starts ShowCellPreview, which fills the panel
/// (name, description, the Use and ad buttons) and makes the item's template under
/// `previewParent`. The note-skin picker, the stage picker and the character subsystem's
/// pickers build on this base. Main thread only.
class CharacterSelect : public engine::Component {
 public:
  static constexpr const char* kNoAdsToast = "No ads or internet avaiable now! Please try later!";

  /// Preference prefix: "" (characters), "PT-", "OP-", "MAP-", "NOTE-".
  std::string selectId;
  /// A shown model is placed at the origin of the show area (else at its template's place).
  bool isResetPosition = true;
  /// Models are loaded asynchronously (else at once; a missing one is logged the same way).
  bool isLoadAsync = true;
  /// Extra scale of a shown model.
  float customScale = 1;
  /// Ids owned from the start; the first is also the item in use when none is stored.
  std::vector<std::string> listDefaultIds;
  std::vector<engine::SpritePtr> listSpriteDefault;
  engine::Handle<engine::GameObject> tParentIcon;
  /// The preview of id is the resource template `previewResourcePrefix` + id, made under
  /// `previewParent` (the show area); `preview` is the live one (the last loaded).
  std::string previewResourcePrefix;
  engine::Handle<engine::GameObject> previewParent;
  engine::Handle<engine::GameObject> preview;
  /// The panel's buttons and texts (each may be empty). The ad button's label reads "FREE"
  /// or "EVENT"; its child "InUse" shows only for an ad unlock.
  engine::Handle<engine::GameObject> gButtonUse, gButtonUnlockAds, gButtonUnlockCoin;
  engine::Handle<engine::ui::Text> tCoinNumber, tName, tDescription;
  /// Scrolled back to the start by InitSelection (may be empty).
  engine::Handle<engine::Component> scrollView;
  /// Shown as active by Open (may be empty).
  engine::Handle<TabHeader> tabCharacter;
  /// Hidden while the picker is open.
  std::vector<engine::Handle<engine::GameObject>> listDisable;
  /// The picker's next button (shown by Open; may be empty) and what it runs.
  engine::Handle<engine::GameObject> nextButton;
  engine::Handle<CharacterSelectCell> selectedCell;
  bool isInitialized = false;
  std::function<void()> onNext;
  /// Run by UseCell when the item in use changes.
  std::vector<std::function<void()>> onCharacterChange;

  /// Placing a freshly shown model needs the song clock and the stage records, which live
  /// above the frame; the characters layer sets this (null: position, rotation and
  /// customScale only).
  static inline std::function<void(CharacterSelect&, engine::GameObject&)> prepareShownModel;

  void Start() override { OnStartSelection(); }

  // In slot order (a subclass overrides and calls the base first).
  /// Selects `cell`, refreshes the cells and the panel, and replaces the preview with the
  /// item's template (a missing template is logged and leaves none).
  virtual engine::Routine ShowCellPreview(CharacterSelectCell& cell);
  /// Makes the cell's model under the show area and puts it into *made (left empty when
  /// there is none: a missing template is logged). The base loads the resource template
  /// `previewResourcePrefix` + id.
  virtual engine::Routine LoadCellModel(CharacterSelectCell& cell, std::shared_ptr<engine::Handle<engine::GameObject>> made);
  /// First-frame set-up: InitSelection unless Open ran it.
  virtual void OnStartSelection();
  /// Called with the loaded preview object; empty in the base.
  virtual void OnPreviewLoaded(engine::GameObject& /*preview*/) {}
  /// Destroys the shown models, stops the running preview and starts ShowCellPreview.
  virtual void OnCellClick(CharacterSelectCell& cell);
  /// Success of the ad unlock: owns the selected item, uses it, reports it and fades the
  /// loading overlay out.
  virtual void UnlockSelectedWithAds();
  /// Unlocks the default list, refreshes the cells, clicks and uses the selected cell (the
  /// cell in use the first time) and scrolls to the start.
  virtual void InitSelection();
  /// Shows the picker's next button bound to `next`, then opens the picker.
  virtual void Open(std::function<void()> next);

  /// Shows the tab as active and the picker, initialises it once, hides `listDisable`.
  void Open();
  /// Hides the picker behind an interstitial and the loading overlay; shows `listDisable`.
  void Close();
  /// The Use button: UseCell of the selected cell, reported.
  void OnPreviewUse();
  /// The ad button: the event's scene for an event cell, else a rewarded ad.
  void OnPreviewUnlockWithAds();
  /// Clicks and uses the selected cell again.
  void OnSelectLastCell();
  /// Forgets the stored item in use and refreshes the cells.
  void Reset();
  /// Stores the cell's item as the one in use (running onCharacterChange on a change).
  virtual void UseCell(CharacterSelectCell& cell);
  void UpdateState();
  void UpdateStateCell(CharacterSelectCell& cell);

  /// The item in use: the stored one, else the first default id, else the first cell's.
  std::string InUseId() const;
  bool IsUnlocked(const std::string& id) const;
  /// The cells under tParentIcon, in order.
  std::vector<CharacterSelectCell*> Cells() const;
  /// Previews made so far (each ShowCellPreview that found its template).
  int previewsLoaded() const { return previewsLoaded_; }

 protected:
  /// Shows the Use, ad and coin buttons for `cell`.
  void UpdateButtons(const CharacterSelectCell& cell);
  /// Whether a rewarded ad may unlock `cell`: locked, no price and its ads flag (a picker
  /// whose items carry no such flag leaves it out).
  virtual bool OffersAdUnlock(const CharacterSelectCell& cell) const;
  /// Places a new model in the show area (position, rotation, the hook, customScale).
  void PlaceShownModel(engine::GameObject& model);

 private:
  engine::RoutineHandle previewRoutine_{};
  int previewsLoaded_ = 0;
};

/// The picture of a song's character icon (the file "<icon>.png"); null for an empty name or
/// a missing file.
engine::SpritePtr SongIconSprite(const std::string& icon);

/// Which of a song's two characters the player plays, on a song row: character 1 (the usual
/// side) or character 2 (the opponent's side, a swapped play). Character 2 of a song is locked
/// until a rewarded ad is watched for it (Song::UnlockSwapCharacter), except for the songs of
/// `defaultUnlockSongIds`. The row calls Init when it shows a song and copies
/// `isSwapCharacter` into the level state when the song starts. Main thread only.
class SwapCharacterSelect : public engine::Component {
 public:
  static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
  static constexpr const char* kSkippedAdToast = "You skip ads! Finish ads to unlock character!";

  /// Song ids whose second character is unlocked from the start: "tutorial" and the first
  /// song of the first story week (FillDefaultUnlockSongIds, when the catalogue loads).
  static inline std::vector<std::string> defaultUnlockSongIds{std::string("tutorial")};
  /// "tutorial" and the first song of the lowest story week the catalogue file gives (its
  /// authored week, so a remote week order cannot move it); free-play songs are no story.
  static void FillDefaultUnlockSongIds(const std::vector<std::shared_ptr<Song>>& catalogue);

  /// The two characters' pictures (ui::Image), their selection marks and the lock of 2.
  engine::Handle<engine::Component> char1Image, char2Image;
  engine::Handle<engine::GameObject> gSelect1, gSelect2, gLockChar2;
  std::shared_ptr<const Song> song;
  bool isSwapCharacter = false;

  /// Shows the choice for `s`: its two icons (a song without one hides that picture),
  /// character 1 selected, the lock of character 2.
  void Init(std::shared_ptr<const Song> s);
  void SelectChar1();
  /// Character 2 when unlocked for the song; else a rewarded ad (watched:
  /// OnSwapUnlockedByAd; none or skipped: a toast, character 1 stays).
  void SelectChar2();
  /// The watched ad: the overlay fades, the song's character 2 is unlocked and selected,
  /// the design event "SwapCharacter:Unlock:" + song id.
  void OnSwapUnlockedByAd();
  /// Character 1 when 2 is selected, else SelectChar2.
  void SwapCharacter();
  /// The lock of character 2 shows while it is locked for the song.
  void UpdateLock();
  bool IsChar2Locked() const;
};

}  // namespace game
