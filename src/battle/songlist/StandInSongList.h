// The song list screen "LevelSelect2" until the song-selection screens exist: the level
// state's songs (the catalogue's songs of the current mode), a difficulty choice (easy,
// normal, hard; the level state's difficulty at first), "Back" to mode select and "Notes" to
// the note-skin picker (until the character subsystem's picker screens exist). A row enters
// its song through the scene controller's song entry (pack check, loading overlay, game
// scene of the mode); under its song a row has the side choice (the song's usual character or,
// once unlocked by an ad, the opponent's: a swapped play), and a song with a note-up mode has a
// direction selector on its row (down, or up once unlocked by an ad). A finished song comes back here. It is dressed in the art
// kit's list frame and song rows (frame/screens/ListScreen.h, SongRow.h). Main thread only.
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

class SelectGameNoteDirection;
class SwapCharacterSelect;

class StandInSongList : public SceneController {
 public:
  /// Set by the note-up battle once its game scene is registered; until then a row whose
  /// direction is up starts its song in FreePlay (logged).
  static inline bool noteUpSceneBuilt = false;
  DifficultMode difficulty = DifficultMode::normal;
  /// Rows of songs with a note-up mode get the direction selector.
  bool offersDirection = true;
  /// One row per song, in list order.
  std::vector<SongPtr> songs;
  std::vector<engine::Handle<engine::ui::Button>> rows;
  /// The three difficulty buttons, easy to hard.
  std::vector<engine::Handle<engine::ui::Button>> difficultyButtons;
  /// The direction selector of each row (empty where a song has no note-up mode).
  std::vector<engine::Handle<SelectGameNoteDirection>> directions;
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
  /// The mode a row's song is entered in: FreePlayNoteUp for the up direction (FreePlay while
  /// the note-up scene is not built), else the level state's mode.
  GameMode ModeForRow(int index) const;
};

/// Builds the screen into `scene`.
void BuildStandInSongList(engine::Scene& scene);
/// The same under another title, with or without the rows' direction selectors (a mode's own
/// song list until its screen exists).
void BuildStandInSongListTitled(engine::Scene& scene, const std::string& title, bool offersDirection);
/// Registers the screen as "LevelSelect2" (replacing a placeholder).
void RegisterStandInSongList(engine::SceneManager& scenes);

}  // namespace game
