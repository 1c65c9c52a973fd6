/*
 * Picks a random stretch of a loaded song and starts play there. When the audio is ready,
 * OnSongAudioLoaded passes its length and the chart notes to ChooseWindow, writes the result into
 * currentSong, then has the owner jump and start. Without a usable length it reports the failure
 * to the owner and starts nothing.
 */
#include "modes/action/chartest/CharacterTestSimulatorMusicControllerV2.h"

#include <algorithm>
#include <cmath>

#include "battle/music/MusicOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"

namespace game {
namespace {

/// The first chart note (events left out) starting after `time`; `opponentSide` keeps the
/// chart's opponent side only.
const BoxBaseData* NoteAfter(const std::vector<BoxBaseData>& notes, double time, bool opponentSide) {
  // The first match in list order is returned, so the notes must be sorted by start_time for it to
  // be the earliest.
  for (const BoxBaseData& note : notes)
    if (note.note_id >= 0 && note.start_time > time && (!opponentSide || !note.mustHitSection)) return &note;
  return nullptr;
}

}  // namespace

std::optional<CharacterTestSimulatorMusicControllerV2::Window> CharacterTestSimulatorMusicControllerV2::ChooseWindow(
    double length, double seconds, const std::vector<BoxBaseData>& notes, engine::Random& random) {
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  // A song shorter than the window starts at 0 (then at its first note on the player's side).
  const double latest = std::max(0.0, length - std::max(0.0, seconds));
  Window w;
  // In 120 s of audio with a 45 s window the draw lies between 0 and 75. A draw of 30 with an
  // opponent-side note at 31.5 gives start 31.5 and end 76.5, which a next note at 77 moves to 77.
  w.start = random.Range(0.0f, static_cast<float>(latest));
  if (const BoxBaseData* first = NoteAfter(notes, w.start, true)) w.start = first->start_time;
  w.end = w.start + seconds;
  if (const BoxBaseData* next = NoteAfter(notes, w.end, false)) w.end = next->start_time;
  w.end = std::min(w.end, length);
  return w;
}

void CharacterTestSimulatorMusicControllerV2::OnSongAudioLoaded() {
  const MusicPlayer* player = musicPlayer.get();
  const double length = player ? player->GetLength() : 0.0;
  totalTimePlay = static_cast<float>(length);
  MusicOwner* o = owner();
  const std::vector<BoxBaseData>* notes = boxes();
  const std::optional<Window> window =
      ChooseWindow(length, GameConfig::characterTestSongWindow, notes ? *notes : std::vector<BoxBaseData>{}, engine::Rng());
  if (!window) {
    engine::Log().error("character test 2: the audio of '{}' has no length; no window to play", currentSong.id);
    if (o) o->OnSongAudioLoadFailed("the song's audio is empty");
    return;
  }
  currentSong.startTime = static_cast<float>(window->start);
  currentSong.endTime = static_cast<float>(window->end);
  engine::Debug().debug("character test 2: '{}' from {:.2f} s to {:.2f} s of {:.2f} s", currentSong.id, window->start,
                        window->end, length);
  canStartGame = true;
  canGenerateNextNote = true;
  // The jump comes before the start, so play begins at the window and not at the song's opening.
  if (o) {
    o->SkipTime(static_cast<float>(window->start));
    o->startGame(1);
  }
  musicBeatIndex = 0;
  levelBeatIndex = 0;
}

}  // namespace game
