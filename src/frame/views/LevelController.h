// LevelController: the level state kept across scenes: the mode, difficulty, week and song
// being played, the mode's song list, the running scores, the revive count and a preloaded
// map. Menus write it before a song starts (StartGame); the game and result scenes read it and
// move through the list (NextSong, PreviousSong, ReplaySong). Callers reach the live one
// through LevelController::ins. Main thread only.
//
// Where the code lives: the frame defines the members it uses itself (in this folder); the
// song-data library (src/songdata/level) defines the rest and provides the level state the game
// runs with, CatalogueLevelController (over the main, character-test and live-event
// catalogues), created by the home scene's builder. InTreeLevelController, the frame's own
// stand-in over the generated catalogue, serves frame tests and runs without the song data.
//
// Every index read is bounds-checked: an empty list or an index past its end gives none and
// logs an error, never a read out of range.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineRunner.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace game {

class LevelController : public engine::Component {
 public:
  using GameMode = game::GameMode;
  using DifficultMode = game::DifficultMode;

  static inline engine::Handle<LevelController> ins{};

  // ---- State ----
  SongData songData;               // the main catalogue
  SongData songDataCharacterTest;  // resource "SongDataCharacterTest"
  std::optional<SongData> eventSongData;  // the live-event catalogue; its eventData names the event
  std::vector<SongPtr> listSong;      // the current mode's song list
  std::vector<SongPtr> fullListSong;  // the main catalogue in the configured week order
  int currentSongId = 0;              // index in listSong
  GameMode gameMode = GameMode::FreePlay;
  GameMode gameModeChallenge = GameMode::FreePlay;
  DifficultMode gameDifficultMode = DifficultMode::normal;
  int currentScore = 0;  // sum over the songs played since the run started
  int currentWeek = 0;
  bool isSwapCharacter = false;
  engine::AudioClipPtr customAudioClip;  // played instead of the song's audio when set
  std::string eventId;                   // prefix of score keys, part of the week-unlock key
  int numRevival = 0;
  /// The map preloaded for the current week: the builder of "maps/" + mapPreloadId; empty
  /// when none.
  std::function<void(engine::GameObject&)> mapPreload;
  std::string mapPreloadId;
  std::string mapPreloadMusicInst;  // the preloaded map's instrumental clip resource; empty for none
  bool keepSongIndex = false;  // set by the direct level changes, cleared by PrepareStartGame
  int weekScore = 0;
  int scoreWeek = 0;  // -1 when none
  bool isTryWeek = false;
  bool needUpdateListSong = false;
  bool isSelectPlayer1 = true;
  int currentCharacterIndex = 0;
  engine::RoutineHandle preloadRoutine;

  bool IsTryWeek() const { return isTryWeek; }

  // ---- Lists (the list rules are the implementation's) ----
  /// Rebuilds listSong for the current mode.
  virtual void UpdateListSong() = 0;
  /// Sets the mode and rebuilds the list when it changed.
  void SetGameMode(GameMode mode);
  /// fullListSong from the main catalogue in the remote week order "SDWEEKSRT", renumbering
  /// `week` in the shared songs from the week each song was authored with (so every run gives
  /// the same order), then UpdateListSong. [song data]
  void PrepareListSong();
  /// EventMode, the event catalogue's list, its event id, the unlocked week. [song data]
  void EnterEventMode();
  /// StoryMode, no event id, the list rebuilt, week 0. [song data]
  void QuitEventMode();
  /// eventId is empty or "note-up". [song data]
  bool IsDefaultEventID() const;
  /// True when the list must be rebuilt in a scene that is not a game or result scene.
  bool CanUpdateNeedSongInScene(std::string_view sceneName) const;

  // ---- Choosing a song ----
  /// PrepareStartGame, then the run's scores start again (week score none).
  virtual void StartGame(GameMode mode, std::string_view songId, bool tryWeek);
  /// Mode, try flag and the song with this id (in the story modes an empty id means the first
  /// song of currentWeek); an unknown id gives index 0 and "Can not find level id " + id.
  virtual void PrepareStartGame(GameMode mode, std::string_view songId, bool tryWeek);
  /// The song at currentSongId; none (logged) on an empty list or past its end.
  SongPtr GetCurrentSong() const;
  /// The first song of listSong with this id, or none. [song data]
  SongPtr GetSong(std::string_view id) const;
  /// Index of the first song whose id contains `text`, or -1.
  int GetCurrentSongIndex(std::string_view text) const;
  /// A uniformly random song of the list (currentSongId unchanged); null for an empty list.
  SongPtr SetRandomSong() const;
  /// The song after currentSongId, or none at the end of the list. [song data]
  SongPtr GetNextSong() const;

  // ---- Moving through the list [song data] ----
  /// After a finished song: advances the index and returns the song to play next, or none.
  /// The story (not a try) stores unlocked week + 1 when the list ends or the next song is
  /// in a later week than the unlocked one (past the last local week it keeps growing: it
  /// then names banner weeks or weeks that do not exist). The event mode (not a try) stores
  /// it under the event id when the last song of currentWeek is cleared and currentWeek is
  /// not below the unlocked week (a replayed week advances nothing). In the event mode and try weeks a
  /// song of a later week than currentWeek ends the run with none, the index advanced. At
  /// the end of the list the other modes set currentWeek to the last song's week; a next song
  /// above the remote cap "MAXWSIGAME" is none. numRevival starts again.
  SongPtr NextSong();
  /// The song before the current one (index moved back), or none at index 0.
  SongPtr PreviousSong();
  /// Scores start again; the current song, or in the week-run modes (story, event, character
  /// test, note-up story, food) the first song of currentWeek with the index moved to it.
  SongPtr ReplaySong();
  /// The game calls it at the end of every song; nothing to do.
  void EndSong() {}
  // Direct level changes (developer tools): set keepSongIndex, then, when the global state
  // exists, stop the music and load the mode's game scene again. An index outside the list or
  // an unknown id (a week without songs) logs an error and reloads nothing.
  void ChangeLevel(int index);
  void NextLevel();
  void ChangeLevelId(std::string_view id);
  void ChangeWeek(int week);
  void UnlockWeek(int week) { SetCurrentWeekUnlock(week); }
  /// "weekId:id1,id2": the songs of that week in listSong are replaced, in place, by those
  /// catalogue songs ("all:" replaces the whole list; unknown ids skipped). Without a ":" or
  /// with a week id no song of listSong carries: logged, the list unchanged.
  void ChangeListSongWeek(std::string_view text);

  // ---- Weeks cleared, unlocks, scores [song data] ----
  /// Story modes only: no next song, or the next one is in a later week.
  bool IsClearWeek() const;
  void ClearWeek() {
    weekScore = 0;
    scoreWeek = -1;
  }
  /// Story modes, not a try: the next song is in a week above the unlocked one.
  bool CanUnlockNextWeek() const;
  /// Not a try, a story mode, and the remote "CUSWPSM" above 0.
  bool CanUnlockSong() const;
  /// Adds the score of the song just played to the run and the week, and offers the run,
  /// week and song high scores (keys prefixed with eventId) to ProgressPrefs.
  void AddScore(int score);
  /// The larger of `score` and the stored high score: the run's in the story modes, else the
  /// song's.
  int GetHighScore(int score, std::string_view songId) const;

  // ---- Map preload [song data] ----
  /// Preloads the map of currentWeek's first song (a routine on this level state: 1 s of game
  /// time, then "maps/" + id in the background) and calls back true when it is ready (at once
  /// when already loaded, or when the week has no song), false when the song is not in the
  /// build or nothing loaded. With `playMusic` the map's instrumental plays as menu music
  /// while the week screen is active. A new request stops a running preload; a preload whose
  /// level state is destroyed never calls back.
  void LoadMapData(bool playMusic, std::function<void(bool)> callback);
  /// A map is preloaded for exactly this song id.
  bool IsMapPreloadedFor(std::string_view songId) const { return mapPreload && mapPreloadId == songId; }
  /// The week screen shows currentWeek: the song data preloads the week's map with its menu
  /// music (LoadMapData with music). Without the song data there is no map: nothing happens.
  virtual void PreloadWeekMap() {}

  // ---- Weeks ----
  /// The songs of one week, in list order.
  std::vector<SongPtr> GetWeekSong(int week) const;
  /// The songs with this weekId, in list order. [song data]
  std::vector<SongPtr> GetWeekSong(std::string_view weekId) const;
  /// By week and mode: CharacterTestV2 also requires hasVocal. [song data]
  std::vector<SongPtr> GetWeekSong(int week, GameMode mode) const;
  /// By weekId and mode (the mode changes nothing). [song data]
  std::vector<SongPtr> GetWeekSong(std::string_view weekId, GameMode mode) const;
  /// The smaller of the last song's week and the remote cap "MAXWSIGAME"; 0 for an empty
  /// list. [song data]
  int GetMaxWeekLocal() const;
  /// GetMaxWeekLocal + the number of week banners. [song data]
  int GetMaxWeek() const;
  /// The week banner record of currentWeek: currentWeek - GetMaxWeekLocal - 1. [song data]
  int GetWeekBannerIndex() const;
  /// The singer of the first song of each week from 0 up to, not including, GetMaxWeekLocal
  /// (weeks without songs skipped). [song data]
  std::vector<std::string> GetListWeekName() const;
  /// The unlocked story week (the note-up one in StoryModeNoteUp); kept per event id.
  virtual int GetCurrentWeekUnlock() const = 0;
  /// Stores the unlocked week; a level state without storage (a test's) keeps nothing.
  virtual void SetCurrentWeekUnlock(int /*week*/) {}

  // ---- Difficulty ----
  /// "" for normal, else "-" + the difficulty's name ("-easy", "-hard"); chart and map names
  /// end with it.
  static std::string GetDifficultyText(DifficultMode difficulty);
  /// GetDifficultyText(gameDifficultMode).
  std::string gameDifficultyText() const { return GetDifficultyText(gameDifficultMode); }
  /// gameDifficultMode = the remote "DGDMODE" (normal when out of range). [song data]
  void ApplyDefaultDifficulty();

  // ---- Mode switches ----
  bool IsStoryMode() const { return gameMode == GameMode::StoryMode || gameMode == GameMode::StoryModeNoteUp; }
  /// Remote switch "OLSBT" at least 1, and not GlimberFreePlay. [song data]
  bool HasLuckyStarBoostItem() const;
  /// False in GlimberFreePlay and FreePlayShottingGame, also as the challenge's mode. [song data]
  bool HasGhostTappingItem() const;
  /// True in the modes whose health the animation tool must not change. [song data]
  bool IsIgnoreHealthChangeFromTool() const;
  /// The per-mode score key of a song id (shooting and glimber modes have their own). [song data]
  std::string GetSongIdKey(std::string_view id) const;
  /// The game scene of the current mode.
  std::string GetSceneGameName() const;
  /// The challenge game scene of gameModeChallenge. [song data]
  std::string GetSceneGameChallengeName() const;

  void OnDestroy() override;
};

/// The stand-in level state over the generated song catalogue (Data/SongData.json).
class InTreeLevelController final : public LevelController {
 public:
  void Awake() override;
  void UpdateListSong() override;
  int GetCurrentWeekUnlock() const override { return currentWeek; }
  void SetCurrentWeekUnlock(int week) override { currentWeek = week; }

  const SongData& catalogue() const { return catalogue_; }
  /// Replaces the catalogue (tests) and rebuilds the list.
  void SetCatalogue(SongData data);

 private:
  SongData catalogue_;
};

}  // namespace game
