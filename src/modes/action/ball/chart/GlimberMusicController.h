// Glimber::GlimberMusicController: the music controller of the bouncing-ball mode. It loads
// the ball chart (GlimberLevelData on the same object) and hands its notes out through two
// cursors: the note cursor for the side being played and the opponent cursor for the other
// side. A handed-out note is marked taken and never handed out again until resetData.
// Main thread only.
#pragma once

#include "battle/music/MusicController.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "modes/action/ball/chart/GlimberLevelData.h"

namespace game::Glimber {

class GlimberMusicController : public MusicController {
 public:
  engine::Handle<GlimberLevelData> glimberData;
  int noteCursor = -1;     // last note handed out (or skipped) on the played side
  int opponentCursor = 0;  // where the opponent's search starts
  bool thirdState = false;

  /// Next untaken note of the side (true: the player's) after the note cursor, taken and
  /// made the cursor; null at the end.
  GlimberNoteData* GetNextNote(bool mustHit);
  /// The same note, neither taken nor moving the cursor.
  GlimberNoteData* GetNextNoteTemp(bool mustHit);
  /// The first untaken note of the other side from the opponent cursor, when it lies before
  /// `time`: taken and made the opponent cursor. Null otherwise. One note per call.
  GlimberNoteData* GetOpNoteByTime(double time, bool mustHit);
  /// Every untaken note before `time` (both sides) becomes taken; the note cursor goes to
  /// the last of them.
  void SkipNoteToTime(double time) override;
  /// Cursors back to the start: notes untaken, the note cursor on the last note before the
  /// level data's startTime (-1 when none).
  void resetData() override;
  /// Reads the chart "<audio base name><difficulty text>"; startTime from the song.
  void LoadLevelData(const Song& song) override;

  std::vector<GlimberNoteData>* notes() const;

  /// The audio is in: the game may start and notes may come, the length is known; a song
  /// that starts later is put at its start (played, skipped to, paused again); the beat counts
  /// start over; one second later the manager resets the run (GlimberGameManager::InitGame).
  /// Play itself starts through the battle's own flow.
  void SongAudioLoadFinished();
  void OnSongAudioLoaded() override { SongAudioLoadFinished(); }
  /// Seconds between the audio's arrival and the run's reset.
  static constexpr float kInitDelay = 1;

 private:
  engine::Routine InitGameAfterDelay();

 public:

 private:
  int FindNext(bool mustHit) const;
};

}  // namespace game::Glimber
