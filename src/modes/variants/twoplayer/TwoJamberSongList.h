// The two-player song list "LevelSelectTwoJamber" until the free-play screen takes a mode: the
// level state's songs, a difficulty choice, "Back" to mode select and "Notes" to the note-skin
// picker. A row enters its song through the scene controller's song entry (pack check, loading
// overlay, the mode's game scene) with the row's side choice. Dressed in the art kit's list
// frame and song rows (frame/screens/ListScreen.h, SongRow.h). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace engine {
class Scene;
class SceneManager;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class SwapCharacterSelect;

class TwoJamberSongList : public SceneController {
 public:
  DifficultMode difficulty = DifficultMode::normal;
  /// One row per song, in list order.
  std::vector<SongPtr> songs;
  std::vector<engine::Handle<engine::ui::Button>> rows;
  /// The three difficulty buttons, easy to hard.
  std::vector<engine::Handle<engine::ui::Button>> difficultyButtons;
  /// The side choice of each row (an empty handle enters the song unswapped).
  std::vector<engine::Handle<SwapCharacterSelect>> sides;

  /// Ends the loading overlay of the scene change.
  void Start() override;
  void SelectDifficulty(DifficultMode mode);
  /// Enters the song of row `index` (ignored outside the list), with the row's side choice in
  /// the level state's isSwapCharacter.
  void OnClickSong(int index);
  void OnClickBack();
  /// Opens the note-skin picker.
  void OnClickNotes();
};

/// Builds the list into `scene`.
void BuildTwoJamberSongList(engine::Scene& scene);

}  // namespace game
