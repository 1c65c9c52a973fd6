// The running scores of a song, a story week and a run, and their high scores.
#include <algorithm>
#include <string>

#include "frame/progress/ProgressPrefs.h"
#include "frame/views/LevelController.h"

namespace game {

void LevelController::AddScore(int score) {
  currentScore += score;
  const SongPtr song = GetCurrentSong();
  if (!song) return;  // logged by GetCurrentSong
  if (song->week == scoreWeek) {
    weekScore += score;
  } else {
    scoreWeek = song->week;
    weekScore = score;
  }
  ProgressPrefs::TrySetHighScore(gameMode, eventId + "mode-story", currentScore);
  ProgressPrefs::TrySetHighScore(gameMode, eventId + "week-" + std::to_string(scoreWeek), weekScore);
  ProgressPrefs::TrySetHighScore(gameMode, eventId + song->id, score);
}

int LevelController::GetHighScore(int score, std::string_view songId) const {
  const std::string key = IsStoryMode() ? eventId + "mode-story" : eventId + std::string(songId);
  return std::max(score, ProgressPrefs::GetHighScore(gameMode, key));
}

}  // namespace game
