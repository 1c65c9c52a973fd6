// The free-play screen "LevelSelect2": the header (back to mode select, the title, "Notes" to
// the note-skin picker), the row of tab headers ending in the search box, the boost offers
// and the song list, with a popup that announces an unlocked song.
//
// Its controller, when the screen starts: opens the remembered sub-screen (a "search_" one
// becomes a search one physics step later), empties the level state's event id, sets its
// mode (which rebuilds the song list), opens the default tab, shows the first announced
// song, and ends the loading overlay the scene change left up. `selectListSong` opens a tab
// from code and switches the fixed headers with it (the row's "ALL", "NEW" and "Favorite",
// and an online-songs header that has no songs and never shows). The popup queue takes the
// ids UnlockSongAnnouncements holds; one popup shows at a time, a tap closes it and brings
// the next. Back and Escape go to mode select (Escape first closes the popup, or what the mode
// put over the list). Typing in the search box searches the list and darkens the header row.
//
// The builder takes the mode, the song cell and the mode's own parts (a panel over the list),
// so another mode's list can be this screen. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/GameModes.h"

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {
class TabHeader;
namespace screens {
class ScreenArt;
}
}  // namespace game

namespace game::freeplay {

class FreePlayTabHeaderController;
class ListSongController;
class SongUI;

class FreePlayController : public SceneController {
 public:
  static constexpr const char* kSearchPrefix = "search_";
  /// How long the popup takes to grow to its full size.
  static constexpr float kPopupSeconds = 0.5f;

  engine::Handle<engine::GameObject> unlockSongScreen;
  /// A song cell that only shows the announced song.
  engine::Handle<SongUI> unlockSongUI;
  engine::Handle<ListSongController> listSongController;
  engine::Handle<FreePlayTabHeaderController> headerRow;
  /// Switched by selectListSong; the first three default to the row's headers.
  engine::Handle<TabHeader> tabAllSongs, tabNewsSongs, tabFavoriteSongs, tabYoutubeSongs;

  std::string unlockSongID;
  std::deque<std::string> unlockSongList;
  int headerTabDefault = 1;
  GameMode gameMode = GameMode::FreePlay;
  int selectedListTab = -1;
  /// What the mode put over the list (a song panel): Escape closes it first, answering whether
  /// it closed something; unset, Escape only knows the unlock popup.
  std::function<bool()> closeOverlay;

  void Awake() override;
  void Start() override;
  /// The ids still queued go back to UnlockSongAnnouncements.
  void OnDestroy() override;

  /// Opens `tab` (1 all, 2 favourites, 4 online, 5 new) with its fixed headers; nothing
  /// when it is the tab this call selected last, whatever the list shows meanwhile.
  void selectListSong(int tab);
  /// Back to mode select.
  void OnBackButtonClick();
  /// The note-skin picker (its Back returns here).
  void OnNotesButtonClick();
  /// Shows the popup for unlockSongID, or else for the first queued id the list knows. An id
  /// leaves the queue when it is shown or unknown; while a popup shows the queue is kept.
  void checkAndShowUnlockSong();
  /// Closes the popup, then shows the next queued song.
  void hideUnlockSongScreen();
  /// The search box changed: the list searches its text (emptied: shows its tab again) and
  /// the header row lights no header while a search filters the list.
  void OnSearchChanged();
  /// The remembered sub-screen step; a "search_" name is then searched for one physics step
  /// later and forgotten at once.
  void OpenSubScreen(const std::string& subScreen) override;

  bool unlockSongShown() const;

 private:
  engine::Routine SearchRoutine(std::string text);
  void ShowUnlockSong();
  engine::Connection back_;
};

/// What makes one mode's song-list screen of this kind.
struct FreePlayScreenSetup {
  std::string title = "Free Play";
  GameMode mode = GameMode::FreePlay;
  using CellMaker = std::function<SongUI&(engine::GameObject& content, const screens::ScreenArt& art)>;
  /// Makes a song cell (a SongUI or a subclass) under the list's content; the free-play cell
  /// when unset.
  CellMaker songCell;
  using PartsMaker = std::function<void(engine::GameObject& column, FreePlayController& controller)>;
  /// Adds the mode's own parts once the screen stands: `column` is the screen's column (what
  /// is made there last covers the header and the list; the unlock popup stays on top).
  PartsMaker addParts;
};

/// Builds the screen into `scene`.
void BuildFreePlayScene(engine::Scene& scene, const FreePlayScreenSetup& setup = {});
/// Registers the free-play screen as "LevelSelect2".
void RegisterFreePlayScene(engine::SceneManager& scenes);
/// The pictures the free-play screen shows from its first frame, fetched while it loads.
std::vector<std::string> FreePlayPictures();

}  // namespace game::freeplay
