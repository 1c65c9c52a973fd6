// The two-player song list "LevelSelectTwoJamber" until the free-play screen takes a mode: the
// level state's songs, a difficulty choice, "Back" to mode select and "Notes" to the note-skin
// picker. Each row carries the mode's song cell (TwoJamberSongUI): a tap opens the song panel
// (TwoJamberSongUIDetail) over the list, where the two people choose sides and start the song.
// The difficulty chosen here is the level state's, so the panel counts that chart. Dressed in
// the art kit's list frame and song rows (frame/screens/ListScreen.h, SongRow.h). Main thread
// only.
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

class TwoJamberSongUI;
class TwoJamberSongUIDetail;

class TwoJamberSongList : public SceneController {
 public:
  DifficultMode difficulty = DifficultMode::normal;
  /// One row per song, in list order.
  std::vector<SongPtr> songs;
  std::vector<engine::Handle<engine::ui::Button>> rows;
  /// The three difficulty buttons, easy to hard.
  std::vector<engine::Handle<engine::ui::Button>> difficultyButtons;
  /// The song cell of each row.
  std::vector<engine::Handle<TwoJamberSongUI>> cells;
  engine::Handle<TwoJamberSongUIDetail> panel;

  /// Ends the loading overlay of the scene change.
  void Start() override;
  /// Into the level state; an open panel counts the new chart.
  void SelectDifficulty(DifficultMode mode);
  /// Plays the cell of row `index` (ignored outside the list): the song panel opens.
  void OnClickSong(int index);
  void OnClickBack();
  /// Opens the note-skin picker.
  void OnClickNotes();
};

/// Builds the list into `scene`.
void BuildTwoJamberSongList(engine::Scene& scene);

}  // namespace game
