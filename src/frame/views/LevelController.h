// The level state as the frame sees it: the mode, difficulty, week and song being played, and
// the mode's song list. The song-data subsystem provides the full level state; until it is
// registered, InTreeLevelController (over the generated catalogue) stands in. Callers reach
// the live one through LevelController::ins. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace game {

class LevelController : public engine::Component {
 public:
  using GameMode = game::GameMode;
  using DifficultMode = game::DifficultMode;

  static inline engine::Handle<LevelController> ins{};

  std::vector<SongPtr> listSong;
  int currentSongId = 0;
  GameMode gameMode = GameMode::FreePlay;
  GameMode gameModeChallenge = GameMode::FreePlay;
  DifficultMode gameDifficultMode = DifficultMode::normal;
  int currentScore = 0;
  int currentWeek = 0;
  std::string eventId;
  bool isTryWeek = false;
  bool needUpdateListSong = false;

  /// "" for normal, else "-" + the difficulty's name ("-easy", "-hard"); chart and map names
  /// end with it.
  static std::string GetDifficultyText(DifficultMode difficulty);
  /// GetDifficultyText(gameDifficultMode).
  std::string gameDifficultyText() const { return GetDifficultyText(gameDifficultMode); }

  /// Rebuilds listSong for the current mode.
  virtual void UpdateListSong() = 0;
  /// Sets the mode and rebuilds the list when it changed.
  void SetGameMode(GameMode mode);
  /// Mode, try flag and the song with this id; the running scores start again.
  virtual void StartGame(GameMode mode, std::string_view songId, bool tryWeek);
  /// The same, keeping the running week score.
  virtual void PrepareStartGame(GameMode mode, std::string_view songId, bool tryWeek);
  /// The song at currentSongId, or null.
  SongPtr GetCurrentSong() const;
  /// A uniformly random song of the list (currentSongId unchanged); null for an empty list.
  SongPtr SetRandomSong() const;
  /// The songs of one week, in list order.
  std::vector<SongPtr> GetWeekSong(int week) const;
  /// Index of the first song whose id contains `text`, or -1.
  int GetCurrentSongIndex(std::string_view text) const;
  virtual int GetCurrentWeekUnlock() const = 0;
  /// The game scene of the current mode.
  std::string GetSceneGameName() const;
  /// True when the list must be rebuilt in a scene that is not a game or result scene.
  bool CanUpdateNeedSongInScene(std::string_view sceneName) const;

  void OnDestroy() override;
};

/// The stand-in level state over the generated song catalogue (Data/SongData.json).
class InTreeLevelController final : public LevelController {
 public:
  void Awake() override;
  void UpdateListSong() override;
  int GetCurrentWeekUnlock() const override { return currentWeek; }

  const SongData& catalogue() const { return catalogue_; }
  /// Replaces the catalogue (tests) and rebuilds the list.
  void SetCatalogue(SongData data);

 private:
  SongData catalogue_;
};

}  // namespace game
