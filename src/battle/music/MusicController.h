// MusicController: the song clock and the chart cursor of the lane battle. It loads the chart
// of the current song and difficulty (LevelData on the same object), starts the song audio
// through its MusicPlayer, hands chart notes to the note feed in time order, tells whether
// the song has ended and sends a beat tick to the listeners on each beat of the music.
//
// Beat ticks. While the music runs (0.1 s <= t < length - "DTPMUSIC") beats are counted on
// the music clock shifted by "DTPMUSIC" + "DTCDEF"; before and at the very end they are
// counted on the scene clock with the same shift. A bpm of 0 or below sends no tick.
//
// End of song. The end is the song's endTime when 0 < endTime <= clip length, else the clip
// length (a longer endTime could never be reached: the music clock stops at the clip end).
//
// Mode variants derive and override the virtual steps. Main thread only.
#pragma once

#include <string>

#include "frame/views/BPMTick.h"
#include "battle/music/MusicPlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/views/Song.h"
#include "songdata/chart/BoxBaseData.h"
#include "songdata/chart/LevelData.h"

namespace game {

class MusicOwner;

class MusicController : public BPMTick {
 public:
  static constexpr int kStarThreeAbove = 99;  // percent of the song
  static constexpr int kStarTwoAbove = 60;
  static constexpr int kStarOneAbove = 30;

  engine::Handle<engine::Component> gameController;  // the owner; carries MusicOwner
  engine::Handle<LevelData> levelData;
  int currentNoteIndex = 0;  // next chart note to hand out
  float currentSpeed = 0;
  int currentNoteBonus = 0;
  int maxNoteBonus = 0;
  int limitRound = 99999999;
  bool canStartGame = false;
  bool canGenerateNextNote = false;
  float totalTimePlay = 0;  // length of the loaded song audio
  Song currentSong;         // copy of the song being played
  engine::Handle<MusicPlayer> musicPlayer;
  int musicBeatIndex = 0;  // next beat on the music clock
  int levelBeatIndex = 0;  // next beat on the scene clock

  // Virtual steps, in the order mode variants know them -----------------------------------
  /// True once the music time reached the end limit (the music is paused then); switches
  /// feeding off one second before. False while no audio is loaded.
  virtual bool CheckEndSong();
  /// Beat ticks (see the top of this file).
  void Update() override;
  /// The note under the cursor when `time` has reached its start (or its start is not a
  /// finite number), marked generated; null otherwise. One note per call.
  virtual BoxBaseData* GetNextNote(double time);
  /// The music clock in seconds.
  virtual double GetCurrentTimePlay() const;
  virtual bool IsOnlineSong() const { return false; }
  virtual void SetCanStartGame(bool value) { canStartGame = value; }
  /// Loads the chart of `song` at the level state's difficulty into levelData.
  virtual void LoadLevelData(const Song& song);
  /// 0 to 3 stars by song progress; 0 before the audio has loaded.
  virtual int GetGameStarByNotePass(int notUsed = 0) const;
  /// Passes over every note from the cursor on that starts at or before `time`.
  virtual void SkipNoteToTime(double time);
  virtual void PlayMusic();
  virtual bool CanGenerateNextNote() const { return canGenerateNextNote; }
  /// Set-up for a song: owner, chart, cursor, bpm. `owner` must carry MusicOwner.
  virtual void Init(const Song& song, engine::Component* owner);
  /// Starts loading the audio: the level state's custom clip when set, else the map's clips
  /// or the song's files.
  virtual void LoadMusic(SongPtr song);
  virtual void PauseMusic();
  /// Rewinds the chart cursor and clears every note's play flags.
  virtual void resetData();
  virtual void SetTimePlayMusic(double time);
  virtual void OnSongAudioLoaded();
  virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
  virtual float GetTotalTimePlay() const { return totalTimePlay; }
  virtual bool CanStartGame() const { return canStartGame; }

  // Not virtual -----------------------------------------------------------------------------
  /// New tempo; the music-clock beat count starts again.
  void ChangeBPM(int newBpm);
  /// The first chart note after `time` of `side` (0 any, 1 opponent, 2 player; any other
  /// value matches nothing); null when none.
  const BoxBaseData* GetNoteByTime(double time, int side) const;
  /// The first note after the next note of `side` that belongs to the other side.
  const BoxBaseData* GetNextNoteSwap(double time, int side) const;
  /// Logs "SongAudioLoadError" and tells the battle, which cannot start.
  void OnSongAudioLoadError();
  /// Unsubscribes from the player and lets it unload its clips.
  void Dispose();

  /// The clip the player chose to play instead of the song's audio (the level state's
  /// customAudioClip), or null.
  engine::AudioClipPtr CustomAudioClip() const;

  MusicOwner* owner() const;
  std::vector<BoxBaseData>* boxes() const;

  void OnDestroy() override;

 private:
  /// With no player set: for a map that plays a video, the video's streaming player, else a
  /// clip player made here; without a video, a plain player here.
  void UseMapVideoPlayer();

  engine::Connection loadedConnection_;
  engine::Connection errorConnection_;
};

}  // namespace game
