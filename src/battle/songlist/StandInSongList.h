// The song list screen "LevelSelect2" until the song-selection screens exist: the level
// state's songs (the catalogue's songs of the current mode), a difficulty choice (easy,
// normal, hard; the level state's difficulty at first), and "Back" to mode select. A row
// enters its song through the scene controller's song entry (pack check, loading overlay,
// game scene of the mode). A finished song comes back here. Main thread only.
#pragma once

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

class StandInSongList : public SceneController {
 public:
  DifficultMode difficulty = DifficultMode::normal;
  /// One row per song, in list order.
  std::vector<SongPtr> songs;
  std::vector<engine::Handle<engine::ui::Button>> rows;
  /// The three difficulty buttons, easy to hard.
  std::vector<engine::Handle<engine::ui::Button>> difficultyButtons;

  void SelectDifficulty(DifficultMode mode);
  /// Enters the song of row `index` (ignored outside the list).
  void OnClickSong(int index);
  void OnClickBack();
};

/// Builds the screen into `scene`.
void BuildStandInSongList(engine::Scene& scene);
/// Registers the screen as "LevelSelect2" (replacing a placeholder).
void RegisterStandInSongList(engine::SceneManager& scenes);

}  // namespace game
