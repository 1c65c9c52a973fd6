/*
 * Hands out chart notes to the two sides of a run and prepares the run once the audio has arrived.
 * The played side and the opponent search the same time-sorted list, each from its own cursor, and
 * share the taken flag that keeps a note from being given twice. LoadLevelData has to come before
 * resetData, which reads the list and the start time it set. Returned pointers lead into that list
 * and do not survive another load.
 */
#include "modes/action/ball/chart/GlimberMusicController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "modes/action/ball/game/GlimberGameManager.h"
#include "frame/views/LevelController.h"
#include "battle/music/MusicOwner.h"
#include "songdata/maps/MapData.h"

namespace game::Glimber {

std::vector<GlimberNoteData>* GlimberMusicController::notes() const {
  GlimberLevelData* data = glimberData.get();
  return data ? &data->listNotesData : nullptr;
}

// Notes of the other side are stepped over but not marked, so they remain for the opponent's
// search.
int GlimberMusicController::FindNext(bool mustHit) const {
  auto* list = notes();
  if (!list) return -1;
  for (int i = std::max(noteCursor + 1, 0); i < static_cast<int>(list->size()); ++i) {
    const GlimberNoteData& n = (*list)[i];
    if (!n.taken && n.mustHit == mustHit) return i;
  }
  return -1;
}

GlimberNoteData* GlimberMusicController::GetNextNote(bool mustHit) {
  const int i = FindNext(mustHit);
  if (i < 0) return nullptr;
  GlimberNoteData& n = (*notes())[i];
  n.taken = true;
  noteCursor = i;
  return &n;
}

GlimberNoteData* GlimberMusicController::GetNextNoteTemp(bool mustHit) {
  const int i = FindNext(mustHit);
  return i < 0 ? nullptr : &(*notes())[i];
}

// mustHit names the played side, so the notes looked for are those with the opposite flag.
GlimberNoteData* GlimberMusicController::GetOpNoteByTime(double time, bool mustHit) {
  auto* list = notes();
  if (!list) return nullptr;
  for (int i = std::max(opponentCursor, 0); i < static_cast<int>(list->size()); ++i) {
    GlimberNoteData& n = (*list)[i];
    if (n.taken || n.mustHit == mustHit) continue;
    // The list ascends in time, so once the first candidate is not yet due, no later one can be.
    if (!(n.time < time)) return nullptr;
    n.taken = true;
    opponentCursor = i;
    return &n;
  }
  return nullptr;
}

void GlimberMusicController::SkipNoteToTime(double time) {
  auto* list = notes();
  if (!list) return;
  // Scans from the start and not from the cursor, so untaken notes of either side behind it are
  // caught as well. The cursor stays where it is when nothing new is taken.
  for (int i = 0; i < static_cast<int>(list->size()); ++i) {
    GlimberNoteData& n = (*list)[i];
    if (n.taken || !(n.time < time)) continue;
    n.taken = true;
    noteCursor = i;
  }
}

void GlimberMusicController::resetData() {
  SetCanGenerateNextNote(true);
  thirdState = false;
  opponentCursor = 0;
  noteCursor = -1;
  currentNoteBonus = 0;
  auto* list = notes();
  const float start = glimberData ? glimberData->startTime : 0;
  if (list) {
    // Walking backwards, the first note found before the start is the last such note. With times
    // 1, 3 and 5 and a start of 4 the cursor becomes 1, and GetNextNote looks from position 2. The
    // loop still runs to the end to untake the rest.
    for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
      GlimberNoteData& n = (*list)[i];
      n.taken = false;
      if (noteCursor < 0 && n.time < start) noteCursor = i;
    }
  }
  SetCanStartGame(true);
}

void GlimberMusicController::LoadLevelData(const Song& song) {
  // An existing component is reused, so loading several songs in turn, as the ball bench does,
  // does not pile up components.
  GlimberLevelData* data = gameObject().GetComponent<GlimberLevelData>();
  if (!data) data = &gameObject().AddComponent<GlimberLevelData>();
  glimberData = data;
  levelData = data;
  const LevelController* level = LevelController::ins.get();
  const std::string name = song.GetAudioBaseName() + (level ? level->gameDifficultyText() : std::string());
  const MusicOwner* o = owner();
  data->Load(song.id, name, o ? o->GetMapData() : nullptr, song.endTime > 0 ? song.endTime : 0);
  // The song's start, so that the cursors, the first platform and the audio agree.
  data->startTime = song.startTime;
  // Integer arithmetic, multiplied before dividing: 100 notes give 15000 / 400 = 37. A negative
  // note count gives 0.
  maxNoteBonus = std::max(0, data->numNote) * 150 / 400;
}

void GlimberMusicController::SongAudioLoadFinished() {
  SetCanStartGame(true);
  SetCanGenerateNextNote(true);
  const MusicPlayer* player = musicPlayer.get();
  totalTimePlay = player ? static_cast<float>(player->GetLength()) : 0.f;
  engine::Log().info("SongAudioLoadFinished: length {:.2f} s, start {:.2f} s", totalTimePlay, currentSong.startTime);
  if (currentSong.startTime > 0) {
    PlayMusic();
    if (MusicOwner* o = owner()) o->SkipTime(currentSong.startTime);
    PauseMusic();
  }
  musicBeatIndex = 0;
  levelBeatIndex = 0;
  StartRoutine(InitGameAfterDelay());
}

engine::Routine GlimberMusicController::InitGameAfterDelay() {
  engine::Seconds wait{kInitDelay};
  co_await wait;
  // The manager is looked up after the wait, since it may have come or gone during that second.
  if (GlimberGameManager* manager = GlimberGameManager::ins.get()) manager->InitGame();
}

}  // namespace game::Glimber
