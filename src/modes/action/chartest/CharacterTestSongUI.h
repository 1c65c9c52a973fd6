// The song cells of the character tests, free-play cells (SongUI) with their own play paths:
//   CharacterTestSongUI    a song of the tested character (SetCurrentCharacter); it plays in
//                          mode CharacterTest at the chosen difficulty in "GameCharTestSimulator"
//                          (event "CharacterTestFreePlay:PlaySong:" + id)
//   CharacterTestSongUIV2  a song of the list "LevelSelectCharTestSimulatorV2"; it always plays
//                          on hard, with the sides swapped, in mode CharacterTestV2 in
//                          "GameCharTestSimulatorV2" (event "CharacterTestV2FreePlay:PlaySong:"
//                          + id). The mode chooses both: the cell shows "Hard" without its
//                          arrows, and no side choice.
// Neither cell shows a note direction. Both unlock with rewarded ads only, test builds too:
//   CharacterTestSongUI    per character and song (the character-test keys), best score
//                          under (CharacterTest, character + "_" + id), favourite star hidden
//                          (its button keeps the free-play toggle), event
//                          "CharacterTest:WatchAds:" + character + ":" + id
//   CharacterTestSongUIV2  mode CharacterTestV2 throughout, event
//                          "CharacterTestV2FreePlay:WatchAds:" + id
// The character list makes CharacterTestSongUI cells from the template kCellTemplate and
// hands each its character through SongUI::SetCurrentCharacter before SetInfo.
// BuildCharacterTestSongListV2 builds the second version's list: the free-play screen in mode
// CharacterTestV2 with these cells. Main thread only.
#pragma once

#include <string>

#include "frame/views/characters/CharacterConfig.h"
#include "menus/freeplay/SongUI.h"

namespace engine {
class Scene;
class Templates;
}  // namespace engine

namespace game {

class CharacterTestSongUI : public freeplay::SongUI {
 public:
  static constexpr const char* kPlayEvent = "CharacterTestFreePlay:PlaySong:";
  static constexpr const char* kWatchAdsEvent = "CharacterTest:WatchAds:";
  /// The cell's template, for the character list to make cells by name.
  static constexpr const char* kCellTemplate = "SongCells/CharacterTest";

  /// The character the cell's song is tried with (set before SetInfo).
  CharacterData character;

  freeplay::SongCellKeys Keys() const override;
  void SetCurrentCharacter(const CharacterData& c) override { character = c; }
  /// The free-play cell's fields with the lock data of (song, character), without a
  /// direction or the favourite star.
  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  void LoadGameScene() override;
  void PlaySelectedSong() override;
};

class CharacterTestSongUIV2 : public freeplay::SongUI {
 public:
  static constexpr const char* kPlayEvent = "CharacterTestV2FreePlay:PlaySong:";
  static constexpr const char* kWatchAdsEvent = "CharacterTestV2FreePlay:WatchAds:";

  freeplay::SongCellKeys Keys() const override;
  /// The free-play cell's fields with the lock data of CharacterTestV2, on "Hard".
  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  void LoadGameScene() override;
  void PlaySelectedSong() override;
};

/// Registers CharacterTestSongUI::kCellTemplate: a song slot whose child "SongCell" carries
/// the cell (the free-play cell's look).
void RegisterCharacterTestSongCell(engine::Templates& templates);

/// "LevelSelectCharTestSimulatorV2": the free-play screen in mode CharacterTestV2 with
/// CharacterTestSongUIV2 cells.
void BuildCharacterTestSongListV2(engine::Scene& scene);

}  // namespace game
