// CatalogueLevelController: the level state the game runs with, over the main catalogue, the
// character-test catalogue (resource "SongDataCharacterTest", loaded at creation) and the
// live-event catalogue. It lives on a persistent object and is LevelController::ins.
//
// Creation (Create): when a CatalogueLevelController exists already, the new catalogues are
// not used; only the event catalogue, when one is given, goes to the existing instance. A
// stand-in level state (the frame's InTreeLevelController) is removed and replaced. A new
// instance runs PrepareListSong and ApplyDefaultDifficulty, and again after every
// RemoteConfig::onRemoteConfigLoad; the player profile's week-unlock keys read its eventId.
// It starts no analytics service: the app starts that with its platform services.
// Main thread only.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "frame/views/LevelController.h"

namespace game {

class CatalogueLevelController final : public LevelController {
 public:
  /// The live level state after creation (see above); never null while an engine runs.
  static LevelController& Create(SongData main, std::optional<SongData> event = std::nullopt);
  /// Create over the installed resources "SongData" and "SongDataEvent" (a missing event
  /// catalogue means no event: one info line). The call for the game's start.
  static LevelController& CreateFromResources();

  void UpdateListSong() override;
  void StartGame(GameMode mode, std::string_view songId, bool tryWeek) override;
  void PrepareStartGame(GameMode mode, std::string_view songId, bool tryWeek) override;
  int GetCurrentWeekUnlock() const override;
  void SetCurrentWeekUnlock(int week) override;
  /// LoadMapData with music, nobody waiting for the answer.
  void PreloadWeekMap() override;
  void OnDestroy() override;

 private:
  void Setup(SongData main, std::optional<SongData> event);
  /// The index PrepareStartGame settles on for `songId` (0, logged, when none fits).
  int FindStartIndex(std::string_view songId);

  engine::Connection onConfigLoad_;
};

}  // namespace game
