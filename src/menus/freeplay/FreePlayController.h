// The free-play screen "LevelSelect2": the header (back to mode select, the title, "Notes" to
// the note-skin picker), the search box, the boost offers and the song list. Its controller
// sets the level state's mode when the screen starts, opens the default tab and ends the
// loading overlay the scene change left up. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/GameModes.h"

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game::freeplay {

class ListSongController;
class SongUI;

class FreePlayController : public SceneController {
 public:
  engine::Handle<ListSongController> listSongController;
  int headerTabDefault = 1;
  GameMode gameMode = GameMode::FreePlay;
  int selectedListTab = -1;

  void Start() override;
  /// Opens `tab` in the list (with its jump); nothing when it is the tab selected already.
  void selectListSong(int tab);
  /// Back to mode select.
  void OnBackButtonClick();
  /// The note-skin picker (its Back returns here).
  void OnNotesButtonClick();
};

/// What a mode's list changes of the screen: its mode, its title and its song cell (empty:
/// the free-play cell).
struct FreePlayScreenLook {
  GameMode mode = GameMode::FreePlay;
  std::string title = "Free Play";
  std::function<SongUI&(engine::GameObject& slot)> addCell;
};

/// Builds the screen into `scene`.
void BuildFreePlayScene(engine::Scene& scene);
void BuildFreePlayScene(engine::Scene& scene, const FreePlayScreenLook& look);
/// Registers the screen as "LevelSelect2".
void RegisterFreePlayScene(engine::SceneManager& scenes);

}  // namespace game::freeplay
