/*
 * Keeps the current mode, its filtered song list and an index into that list in step. A mode
 * change rebuilds the list through the subclass's UpdateListSong, and only then is a song id
 * turned into an index. Readers check that index against the list as it is now, because a rebuild
 * leaves currentSongId untouched.
 */
#include "frame/views/LevelController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/scenes/SceneNames.h"
#include "platform/files/DataFolders.h"

namespace game {

std::string LevelController::GetDifficultyText(DifficultMode difficulty) {
  return difficulty == DifficultMode::normal ? std::string() : "-" + std::string(ToString(difficulty));
}

void LevelController::SetGameMode(GameMode mode) {
  if (mode == gameMode) return;
  gameMode = mode;
  UpdateListSong();
}

void LevelController::PrepareStartGame(GameMode mode, std::string_view songId, bool tryWeek) {
  // Must come before the search: the index is only meaningful in the new mode's list.
  SetGameMode(mode);
  isTryWeek = tryWeek;
  const auto it = std::find_if(listSong.begin(), listSong.end(), [&](const SongPtr& s) { return s->id == songId; });
  if (it == listSong.end()) {
    engine::Log().error("Can not find level id {}", songId);
    currentSongId = 0;
  } else {
    currentSongId = static_cast<int>(it - listSong.begin());
  }
}

void LevelController::StartGame(GameMode mode, std::string_view songId, bool tryWeek) {
  PrepareStartGame(mode, songId, tryWeek);
  currentScore = 0;
}

SongPtr LevelController::GetCurrentSong() const {
  if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) {
    engine::Log().error("level state: no song at index {} of a list of {}", currentSongId, listSong.size());
    return nullptr;
  }
  return listSong[static_cast<std::size_t>(currentSongId)];
}

SongPtr LevelController::SetRandomSong() const {
  if (listSong.empty()) return nullptr;
  return listSong[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(listSong.size())))];
}

std::vector<SongPtr> LevelController::GetWeekSong(int week) const {
  std::vector<SongPtr> out;
  std::copy_if(listSong.begin(), listSong.end(), std::back_inserter(out), [&](const SongPtr& s) { return s->week == week; });
  return out;
}

// Matches part of an id, so the first hit in list order wins; an empty text matches the first song
// of a non-empty list.
int LevelController::GetCurrentSongIndex(std::string_view text) const {
  for (std::size_t i = 0; i < listSong.size(); ++i)
    if (listSong[i]->id.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

std::string LevelController::GetSceneGameName() const { return scenes::GetSceneGameName(gameMode, gameModeChallenge); }

bool LevelController::CanUpdateNeedSongInScene(std::string_view sceneName) const {
  return needUpdateListSong && sceneName != scenes::SCENE_GAME && sceneName != scenes::SCENE_GAME_NOTE_UP &&
         sceneName != scenes::SCENE_GAME_RESULT;
}

void LevelController::OnDestroy() {
  // A duplicate destroyed by Awake also ends up here, and must not clear the handle of the
  // instance that stays.
  if (ins.get() == this) ins = nullptr;
}

void InTreeLevelController::Awake() {
  // The first instance wins; a later one returns before it loads a catalogue or marks its object
  // to survive scene changes.
  if (ins && ins.get() != this) {
    engine::Destroy(this);
    return;
  }
  ins = engine::Handle<LevelController>(this);
  engine::Engine::Get().world().DontDestroyOnLoad(gameObject());
  const auto file = platform::InstalledAssetsFolder() / "Data" / "SongData.json";
  auto data = SongData::Load(file);
  if (!data) engine::Log().error("{}; no songs", data.error());
  // A failed load still installs an empty catalogue, so the list is empty and GetCurrentSong
  // returns null.
  SetCatalogue(data ? std::move(data.value()) : SongData{});
}

void InTreeLevelController::SetCatalogue(SongData data) {
  catalogue_ = std::move(data);
  UpdateListSong();
}

// The two filters are independent: StoryModeNoteUp applies both, FreePlay neither. The list shares
// the catalogue's song objects, so a change to a song shows in both.
void InTreeLevelController::UpdateListSong() {
  const bool story = gameMode == GameMode::StoryMode || gameMode == GameMode::StoryModeNoteUp;
  const bool noteUp = gameMode == GameMode::FreePlayNoteUp || gameMode == GameMode::StoryModeNoteUp;
  listSong.clear();
  for (const SongPtr& s : catalogue_.listSong) {
    if (story && s->isFreePlayOnly) continue;
    if (noteUp && !s->hasNoteUpMode) continue;
    listSong.push_back(s);
  }
}

}  // namespace game
