// The detail panel of the character-test menu: the chosen character's big icon over one song
// cell (CharacterTestSongUI) per song of the character, each with its unlock state and ad
// cost for that character. Showing the character already shown only re-opens the panel; a
// different one rebuilds the cells. The songs are the level state's character-test catalogue;
// an id the catalogue lacks is skipped (logged). CharacterSongCellFor works out a cell's
// set-up from the song, the character's unlocks and the remote "NATUSONG". Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/views/Song.h"
#include "frame/views/characters/CharacterConfig.h"

namespace engine::ui {
class Image;
class Text;
}

namespace game {

class CharacterTestSongUI;

/// What a song cell of the panel is set up with, besides its index text and song.
struct CharacterSongCell {
  bool unlocked = false;
  int stars = 0;
  int cost = 0;       // ads the song costs
  int remaining = 0;  // ads still to watch, never below 0

  bool operator==(const CharacterSongCell&) const = default;
};

/// Unlocked when the song is online and costs no ad, else by the character-test unlock of
/// (song, character); the cost is the song's costAds online, else "NATUSONG"; nothing remains
/// for a song the catalogue marks unlocked, else the cost less the ads watched for (song,
/// character), at least 0; the stars are the song's high-score stars.
CharacterSongCell CharacterSongCellFor(const Song& song, const std::string& characterId);

class CharacterDetailUI : public engine::Component {
 public:
  static inline engine::Handle<CharacterDetailUI> ins{};

  int charId = -1;  // index of the character shown
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> nameText;     // may be empty
  engine::Handle<engine::GameObject> container;  // the panel
  engine::Handle<engine::GameObject> listSongContainer;
  /// Makes one song cell under the given parent.
  std::function<CharacterTestSongUI&(engine::GameObject&)> songUITemplate;

  void Awake() override;
  void OnDestroy() override;

  /// Builds the cells of `data` when `index` is not the character shown, then shows the panel.
  void Show(int index, const CharacterData& data);
  void Hide();

  /// The cells of the character shown, in song order (dead handles once destroyed).
  const std::vector<engine::Handle<CharacterTestSongUI>>& cells() const { return cells_; }

 private:
  void BuildCells(const CharacterData& data);
  std::vector<engine::Handle<CharacterTestSongUI>> cells_;
};

}  // namespace game
