// Direct level changes (developer tools) and the in-song replacement of a week's songs.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/scenes/SceneController.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

// With the global state up: the music stops and the mode's game scene loads again.
void ReloadGameScene(const LevelController& level) {
  if (!GameStatic::ins) return;
  AudioManager2::Instance()->StopBGM();
  const std::string scene = level.GetSceneGameName();
  engine::Log().info("level state: reloading {} at song {}", scene, level.currentSongId);
  if (SceneController* controller = SceneController::ins.get())
    controller->LoadScene(scene);
  else
    engine::Engine::Get().scenes().LoadScene(scene);
}

// Empty pieces are dropped: "a,,b," gives a and b. The results are views into text, which must
// outlive them.
std::vector<std::string_view> SplitIds(std::string_view text) {
  std::vector<std::string_view> ids;
  while (!text.empty()) {
    const auto comma = text.find(',');
    // Without a comma the count is npos, and substr then takes the whole rest.
    const std::string_view id = text.substr(0, comma);
    if (!id.empty()) ids.push_back(id);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ids;
}

}  // namespace

void LevelController::ChangeLevel(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= listSong.size()) {
    engine::Log().error("level state: no song at index {} of a list of {}; level unchanged", index, listSong.size());
    return;
  }
  currentSongId = index;
  // Makes the next PrepareStartGame skip its reset of currentSongId to 0 before it sets the mode;
  // that call clears the flag again.
  keepSongIndex = true;
  ReloadGameScene(*this);
}

// On the last song the index is one past the end, which ChangeLevel refuses, leaving the level as
// it is.
void LevelController::NextLevel() { ChangeLevel(currentSongId + 1); }

// An unknown id sets the index to 0 but reloads nothing.
void LevelController::ChangeLevelId(std::string_view id) {
  const auto it = std::find_if(listSong.begin(), listSong.end(), [&](const SongPtr& s) { return s->id == id; });
  if (it == listSong.end()) {
    currentSongId = 0;
    engine::Log().error("Can not find level id {}", id);
    return;
  }
  ChangeLevel(static_cast<int>(it - listSong.begin()));
}

void LevelController::ChangeWeek(int week) {
  const auto songs = GetWeekSong(week);
  if (songs.empty()) {
    currentSongId = 0;
    engine::Log().error("Can not find level id {} (week {} has no songs)", "", week);
    return;
  }
  ChangeLevelId(songs.front()->id);
}

// Takes "week:id,id". With the list x (w1), a (w2), b (w2), y (w3), the text "w2:c,d" gives x, c,
// d, y; "w2:" just removes the week, and "all:c,d" makes the list c, d. fullListSong is not
// touched, so the next UpdateListSong builds the list without this change.
void LevelController::ChangeListSongWeek(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) {
    engine::Log().warn("level state: week change '{}' has no ':'; list unchanged", text);
    return;
  }
  const std::string_view weekId = text.substr(0, colon);
  std::vector<SongPtr> songs;
  for (std::string_view id : SplitIds(text.substr(colon + 1))) {
    // Searched in the main catalogue, so songs that the current mode filters out can be named as
    // well. Unknown ids are skipped.
    const auto it = std::find_if(songData.listSong.begin(), songData.listSong.end(),
                                 [&](const SongPtr& s) { return s->id == id; });
    if (it != songData.listSong.end()) songs.push_back(*it);
  }
  if (weekId == "all") {
    listSong = std::move(songs);
    return;
  }
  const auto first =
      std::find_if(listSong.begin(), listSong.end(), [&](const SongPtr& s) { return s->weekId == weekId; });
  if (first == listSong.end()) {
    engine::Log().warn("level state: no song of week '{}' in the list; list unchanged", weekId);
    return;
  }
  // Kept as a number because erasing invalidates the iterator. It stays correct since no song
  // before it belongs to the erased week.
  const auto at = first - listSong.begin();
  std::erase_if(listSong, [&](const SongPtr& s) { return s->weekId == weekId; });
  listSong.insert(listSong.begin() + at, songs.begin(), songs.end());
}

}  // namespace game
