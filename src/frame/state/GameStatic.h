// GameStatic: the scene component through which the game reaches the objects of the current
// scene (the battle controller above all), with the small shared operations around songs:
//  - typed reads and writes of the song-related preference keys (GameStaticPrefs.cpp);
//    setters save the preferences at once unless their line says otherwise;
//  - the two server song lists, kept as save files;
//  - song-list lookups over the level state's current list (GameStaticSongs.cpp);
//  - the per-mode key makers (older stored keys depend on their exact texts);
//  - whether a song's chart and audio are present, and PlaySong, which waits for both;
//  - game-services sign-in and the store page.
//
// Every screen scene carries one; `ins` names the one created last, so the current scene's.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/state/SongFiles.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace game {

class GameController;       // the battle scene's controller
struct ListSongController;  // the scene's song list controller

enum class ScreenKind { MAIN_MENU_SCREEN = 0, GAME_SCREEN = 1 };

class GameStatic : public engine::Component {
 public:
  static inline engine::Handle<GameStatic> ins{};
  /// False until a game-services sign-in reports success.
  static inline bool IsConnectedGooglePlayService = false;

  static constexpr std::string_view PREFIX_TWO_JAMBER = "-2jamber";
  static constexpr std::string_view PREFIX_GLIMBER = "glimber-";
  static constexpr std::string_view PREFIX_SHOTTING_GAME = "shotting-";
  static constexpr std::string_view PREFIX_CHARACTER_TEST = "ctest-";
  static constexpr std::string_view PREFIX_NOTE_UP = "note-up";

  /// How often SongReadyRoutine looks again, and how long (real time) it waits in all.
  static constexpr double kReadyCheckInterval = 0.5;
  static constexpr double kReadyTimeout = 10.0;

  ScreenKind currentScreen = ScreenKind::MAIN_MENU_SCREEN;
  engine::Handle<ListSongController> listSongController{};
  engine::Handle<GameController> gameController{};
  std::shared_ptr<const SongData> songData;

  /// Where the presence checks look; SongFiles::Defaults() until replaced (tests).
  static SongFiles& Files();

  void Awake() override;
  void OnDestroy() override;

  // ---- Preferences (GameStaticPrefs.cpp) ----
  static int getPlayerCoin();
  static void setPlayerCoin(int coin);
  static void addPlayerCoin(int amount);
  static bool isInitPlayerCoin();
  static void setInitPlayerCoinStatus(int status);
  static int getTotalNumberSongUnlock();
  static void setTotalNumberSongUnlock(int count);
  static void countTotalNumberSongUnlock();
  /// Empty for the empty text, else the text split at "," (empty entries kept: "a,,b" has three).
  static std::vector<std::string> getListLastSongsUnlock();
  static void setListLastSongsUnlock(std::string_view joined);
  /// Appends `id`, dropping the oldest entries so at most GameConfig::lastSongsUnlockCount stay.
  static void setLastSongsUnlock(std::string_view id);
  static int GetSongDataVersion();
  static void SetSongDataVersion(int version);
  static int getListSongVersion();
  static void setListSongVersion(int version);
  static bool isSetupStatusListSong(int version);
  static void setupStatusListSong(int version);
  static std::vector<std::string> getListNewSongs();
  static void setListNewSong(std::string_view joined);
  static std::vector<std::string> getListSongsExtra();
  static void setListSongsExtra(std::string_view joined);
  /// Appends `id` to the extra list (saved), then sets "recent_add_new_songs" to 1 unsaved.
  static void addSongExtra(std::string_view id);
  static void SetRecentAddNewSongsFlag(int flag);
  static std::string getGameConfigStatic();
  static void setGameConfigStatic(std::string_view text);
  std::string getGameConfig() const { return getGameConfigStatic(); }
  void setGameConfig(std::string_view text) const { setGameConfigStatic(text); }
  static std::string getOneSignalPlayerID();
  static void setOneSignalPlayerID(std::string_view id);
  static std::string getSongName(std::string_view songId);
  static void setSongName(std::string_view songId, std::string_view name);
  static std::string getSingerName(std::string_view songId);
  static void setSingerName(std::string_view songId, std::string_view name);
  /// None for an empty text; none with a log line for text that is not a JSON object.
  static std::optional<nlohmann::json> getSongInfo(std::string_view songId);
  static void setSongInfo(std::string_view songId, std::string_view json);
  static int getHighScoreStar(std::string_view songId);
  static std::string getLastSongID();
  static void setLastSongID(std::string_view songId);
  static bool isClickAdsID(int banner);
  static void setClickAdsID(int banner, int value);
  static bool isBanned();
  /// The remove-ads purchase: int preference "remove_ads" above 0.
  static bool isRemoveAds();
  static void setBannedStatus(int status);

  // ---- Server song lists (save files) ----
  /// None when the file is missing or unreadable; a failed write leaves the old file.
  static void SetListNewSongsFromServer(const std::vector<std::string>& ids);
  static std::optional<std::vector<std::string>> GetListNewSongsFromServer();
  static void SetListAllSongsFromServer(const std::vector<std::string>& ids);
  static std::optional<std::vector<std::string>> GetListAllSongsFromServer();

  // ---- Song lists over LevelController::ins->listSong (GameStaticSongs.cpp) ----
  // With no level state every lookup answers none or an empty list.
  static SongPtr getSongByID(std::string_view id);
  /// The song after the first with `id`; none for the last song or a missing id.
  static SongPtr getNextSong(std::string_view id);
  /// The song before the first with `id` (searched from the second); none for the first.
  static SongPtr getPreviousSong(std::string_view id);
  /// m - 1 for the first locked song at index m > 0; 0 when the first is locked or none is.
  static int getFirstSongLock(GameMode mode);
  static std::vector<SongPtr> getListSongLocked(GameMode mode);
  static std::vector<SongPtr> getListSongUnLocked(GameMode mode);
  /// Ids of locked songs in list order, skipping `exceptId`, at most `count` (<= 0: all).
  static std::vector<std::string> getListSongIDToUnlock(GameMode mode, std::string_view exceptId, int count);

  // ---- Key makers ----
  static std::string MakeKeyForShottingGameMode(std::string_view id);
  /// "-2jamber" + id: the two-player text in front (older stored keys use it).
  static std::string MakeKeyForGlimberMode(std::string_view id);
  /// id + "-2jamber".
  static std::string MakeKeyForTwoJamberMode(std::string_view id);
  /// "ctest-" + characterId + "-" + songId.
  static std::string MakeKeyForCharacterTestMode(std::string_view songId, std::string_view characterId);

  // ---- Song presence ----
  static bool hasSongData(std::string_view songId);
  static bool HasSongAudioFile(const Song& song);
  /// Starts SongReadyRoutine on this component (so it ends with it).
  engine::RoutineHandle PlaySong(SongPtr song, std::function<void()> onReady, std::function<void()> onFailed = {});
  /// Waits until the song's chart and audio are present, checking every 0.5 s, then calls
  /// onReady. After 10 s of real time it logs what is missing and calls onFailed instead.
  /// Audio counts as ready for an online song, a downloaded file, or a shipped file read
  /// once. Never calls both callbacks, and neither once the host is gone. The fade overlay
  /// fades in (0.5 s) while it waits and out (0.5 s) before either callback, or when the
  /// host goes.
  static engine::Routine SongReadyRoutine(SongPtr song, std::function<void()> onReady, std::function<void()> onFailed);

  // ---- Platform ----
  /// Signs in when not connected yet; logs "Connected to google play service :: True/False"
  /// and keeps the answer in IsConnectedGooglePlayService. No device service answers False.
  static void ConnectToGooglePlayService();
  /// Opens GameConfig::storePageUrl through the device service. An empty link, one that is
  /// not an https address, or no device service: logs and does nothing.
  static void openStore();
};

}  // namespace game
