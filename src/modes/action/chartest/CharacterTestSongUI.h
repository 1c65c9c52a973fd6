// The song cells of the character tests, free-play cells (SongUI) with their own play paths:
//   CharacterTestSongUI    a song of the tested character (SetCurrentCharacter); it plays in
//                          mode CharacterTest at the chosen difficulty in "GameCharTestSimulator"
//                          (event "CharacterTestFreePlay:PlaySong:" + id)
//   CharacterTestSongUIV2  a song of the list "LevelSelectCharTestSimulatorV2"; it always plays
//                          on hard, with the sides swapped, in mode CharacterTestV2 in
//                          "GameCharTestSimulatorV2" (event "CharacterTestV2FreePlay:PlaySong:"
//                          + id). The mode chooses both: the cell shows "Hard" without its
//                          arrows, and no side choice.
// Neither cell shows a note direction. Unlocking keeps the base cell's flow for now.
// BuildCharacterTestSongListV2 builds the second version's list: the free-play screen in mode
// CharacterTestV2 with these cells. Main thread only.
#pragma once

#include <string>

#include "frame/views/characters/CharacterConfig.h"
#include "menus/freeplay/SongUI.h"

namespace engine {
class Scene;
}

namespace game {

class CharacterTestSongUI : public freeplay::SongUI {
 public:
  static constexpr const char* kPlayEvent = "CharacterTestFreePlay:PlaySong:";

  /// The character the cell's song is tried with (set before SetInfo).
  CharacterData character;

  void SetCurrentCharacter(const CharacterData& c) { character = c; }
  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  void LoadGameScene() override;
  void PlaySelectedSong() override;
};

class CharacterTestSongUIV2 : public freeplay::SongUI {
 public:
  static constexpr const char* kPlayEvent = "CharacterTestV2FreePlay:PlaySong:";

  void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
               int totalAds) override;
  void LoadGameScene() override;
  void PlaySelectedSong() override;
  void toggleLikeSong() override { ToggleFavorite(GameMode::CharacterTestV2); }
};

/// "LevelSelectCharTestSimulatorV2": the free-play screen in mode CharacterTestV2 with
/// CharacterTestSongUIV2 cells.
void BuildCharacterTestSongListV2(engine::Scene& scene);

}  // namespace game
