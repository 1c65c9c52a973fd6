/*
 * Turns command-line words into enum values and puts the level state on the chosen song. Both
 * parsers match the whole text, case included: "Hard" is no difficulty.
 */
#include "battle/songlist/CommandLineSong.h"

#include "frame/views/LevelController.h"

namespace game {

std::optional<DifficultMode> ParseDifficulty(std::string_view text) {
  if (text == "easy") return DifficultMode::easy;
  if (text == "normal") return DifficultMode::normal;
  if (text == "hard") return DifficultMode::hard;
  return std::nullopt;
}

std::optional<GameMode> ParseGameMode(std::string_view text) {
  // Relies on the modes being numbered from 0 without gaps up to kGameModeCount. The names come
  // from ToString, so there is no second list to keep in step.
  for (int i = 0; i < kGameModeCount; ++i)
    if (ToString(static_cast<GameMode>(i)) == text) return static_cast<GameMode>(i);
  return std::nullopt;
}

std::string EnterSongFromCommandLine(const std::string& songId, DifficultMode difficulty, GameMode mode) {
  LevelController* level = LevelController::ins.get();
  if (!level) return "no level state: the song catalogue is not loaded";
  level->SetGameMode(mode);
  // The list is refreshed after the mode is set, because the id is looked up among the songs of
  // that mode.
  level->UpdateListSong();
  std::string known;
  for (const SongPtr& song : level->listSong) {
    if (!song) continue;
    if (song->id == songId) {
      level->StartGame(mode, songId, false);
      // The second character test always plays hard, as its song list starts it.
      level->gameDifficultMode = mode == GameMode::CharacterTestV2 ? DifficultMode::hard : difficulty;
      return {};
    }
    known += (known.empty() ? "" : ", ") + song->id;
  }
  return "unknown song '" + songId + "'; the songs are: " + (known.empty() ? "(none)" : known);
}

}  // namespace game
