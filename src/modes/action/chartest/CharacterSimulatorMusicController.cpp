/*
 * Keeps song time for the character test as a sum of frame times instead of an audio position.
 * Init resets the clock and takes the end from the chart, LoadMusic raises the ready flags without
 * loading a clip and asks the owner to start, and Update moves the clock on only while isPlaying
 * is set.
 */
#include "modes/action/chartest/CharacterSimulatorMusicController.h"

#include <algorithm>

#include "battle/music/MusicOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

double CharacterSimulatorMusicController::EndTimeOf(const std::vector<BoxBaseData>& notes) {
  const BoxBaseData* last = nullptr;
  // Entries with a negative id don't count as notes; on equal start times the later entry wins,
  // and its length is the one used.
  for (const BoxBaseData& note : notes)
    if (note.note_id >= 0 && (!last || note.start_time >= last->start_time)) last = &note;
  if (!last) return kEndMargin;
  // A last note at 10 s lasting 2 s gives 13; a negative length counts as 0 and gives 11.
  return static_cast<double>(last->start_time) + std::max(0.0f, last->length) + kEndMargin;
}

void CharacterSimulatorMusicController::Init(const Song& song, engine::Component* owner) {
  MusicController::Init(song, owner);
  playTime = 0;
  isPlaying = false;
  const std::vector<BoxBaseData>* notes = boxes();
  const bool empty = !notes || std::none_of(notes->begin(), notes->end(), [](const BoxBaseData& n) { return n.note_id >= 0; });
  if (empty) engine::Log().warn("character test: song {} has no chart note; it ends after {} s", song.id, kEndMargin);
  songEndTime = notes ? EndTimeOf(*notes) : kEndMargin;
  totalTimePlay = static_cast<float>(songEndTime);
}

void CharacterSimulatorMusicController::LoadMusic(SongPtr /*song*/) {
  canStartGame = true;
  canGenerateNextNote = true;
  engine::Log().debug("SongAudioLoadFinished");
  if (MusicOwner* o = owner()) o->startGame(1);
  musicBeatIndex = 0;
  levelBeatIndex = 0;
}

bool CharacterSimulatorMusicController::CheckEndSong() { return playTime > songEndTime; }

void CharacterSimulatorMusicController::Update() {
  MusicController::Update();
  if (isPlaying) playTime += engine::GameTime().deltaTime;
}

}  // namespace game
