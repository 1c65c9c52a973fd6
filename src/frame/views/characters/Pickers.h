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
/// "InUseCharacter"; default items are unlocked under `selectId` + "UnlockCharacter" + id.
class CharacterSelect : public engine::Component {
 public:
  /// Preference prefix: "" (characters), "PT-", "OP-", "MAP-", "NOTE-".
  std::string selectId;
  engine::Handle<engine::GameObject> tParentIcon;
  engine::Handle<CharacterSelectCell> selectedCell;
  std::vector<engine::SpritePtr> listSpriteDefault;

  // In slot order (a subclass overrides and calls the base first).
  /// Loads and shows the preview of `cell`.
  virtual engine::Routine ShowCellPreview(CharacterSelectCell& cell) = 0;
  /// First-frame set-up.
  virtual void OnStartSelection() = 0;
  /// Called with the loaded preview object; empty in the base.
  virtual void OnPreviewLoaded(engine::GameObject& /*preview*/) {}
  /// Unlocks the default list, refreshes the cells, clicks the selected cell again and
  /// scrolls to the start.
  virtual void InitSelection() = 0;
  /// Shows the picker's next button bound to `next`, then opens the picker.
  virtual void Open(std::function<void()> next) = 0;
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

/// Instrument offsets of a character for one song.
struct CharacterSongData {
  std::string songId;
  std::vector<engine::Vec3> offsets;
};

/// A character's offsets: the entry of a song, else the common ones.
struct CharacterData {
  std::string id;
  std::vector<engine::Vec3> commonOffsets;
  std::vector<CharacterSongData> songs;

  /// The offsets of `songId`'s entry, else `commonOffsets`.
  const std::vector<engine::Vec3>& OffsetsFor(const std::string& songId) const {
    for (const auto& s : songs)
      if (s.songId == songId) return s.offsets;
    return commonOffsets;
  }
};

}  // namespace game
