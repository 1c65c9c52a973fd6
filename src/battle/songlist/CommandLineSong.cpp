#include "battle/songlist/CommandLineSong.h"

#include "frame/views/LevelController.h"

namespace game {

std::optional<DifficultMode> ParseDifficulty(std::string_view text) {
  if (text == "easy") return DifficultMode::easy;
  if (text == "normal") return DifficultMode::normal;
  if (text == "hard") return DifficultMode::hard;
  return std::nullopt;
}

std::string EnterSongFromCommandLine(const std::string& songId, DifficultMode difficulty) {
  LevelController* level = LevelController::ins.get();
  if (!level) return "no level state: the song catalogue is not loaded";
  level->SetGameMode(GameMode::FreePlay);
  level->UpdateListSong();
  std::string known;
  for (const SongPtr& song : level->listSong) {
    if (!song) continue;
    if (song->id == songId) {
      level->StartGame(GameMode::FreePlay, songId, false);
      level->gameDifficultMode = difficulty;
      return {};
    }
    known += (known.empty() ? "" : ", ") + song->id;
  }
  return "unknown song '" + songId + "'; the songs are: " + (known.empty() ? "(none)" : known);
}

}  // namespace game
