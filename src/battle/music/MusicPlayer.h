// MusicPlayer: plays one song in the battle: the instrumental on `instSource` and, for a song
// with a vocal track, the voices on `voiceSource` (two child objects, one audio source each).
// The instrumental's position is the song clock of the whole battle ("music time").
//
// Loading. From the map's clips (completion one fixed step later), from the audio resources the
// map names (decoded on a worker thread through the audio system), from a clip handed in (the
// player's own audio), or from the files "MusicData/<file id>.mp3": first under the data
// folder, else in the packaged assets. The two loads run side by side on worker threads while
// the main thread goes on drawing; a decode that has not ended after loadTimeoutSeconds (real
// time) fails like a broken file. Completion
// (onLoadMusicCompleted) is raised once per load, whichever clip arrives last; a file that is
// missing or does not decode to samples raises onLoadMusicError (one log line naming it). A
// vocal song whose voice file fails plays its instrumental alone for this load (a warning).
//
// Playback. Play, Pause and ChangeTime reach both sources in the same frame, so the mixer
// applies them on the same sample. Play on a playing source keeps its position, and on a
// paused one resumes where it stopped. Positions never wrap: at the end of its clip a source
// rests at the clip's length until the next ChangeTime, which clamps to [0, length].
//
// The operations are virtual so video-backed players can take over. Main thread only.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLoad.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/views/Song.h"

namespace game {

/// The song clips a map brings (either may be null), or the names of the audio resources it
/// plays ("MusicData/<id>_Inst"), decoded on a worker thread when the load starts.
struct MapClips {
  engine::AudioClipPtr musicInst;
  engine::AudioClipPtr musicVoice;
  std::string musicInstName{};   // used when musicInst is null
  std::string musicVoiceName{};  // used when musicVoice is null
  /// The map's video is picture only: the song's audio plays beside it.
  bool isYoutubeVideoOnly = false;
};

class MusicPlayer : public engine::Component {
 public:
  using LoadMusicHandler = engine::Event<>;

  engine::Handle<engine::AudioSourceComponent> instSource;
  engine::Handle<engine::AudioSourceComponent> voiceSource;
  LoadMusicHandler onLoadMusicCompleted;
  LoadMusicHandler onLoadMusicError;
  SongPtr song;                   // the song being played (shared record)
  bool isLoaded = false;          // completion was reported for this load
  bool isLoadedFromFile = false;  // the clips came from files and belong to the player
  /// Why the last load raised onLoadMusicError (names the file); empty while none did.
  std::string loadError;

  /// Where file loads look: the data folder (empty: the save files' folder when the load
  /// starts) and the packaged assets (empty: the installed assets).
  std::filesystem::path dataFolder;
  std::filesystem::path packagedFolder;
  /// Real seconds a worker decode may take before the load counts as failed.
  double loadTimeoutSeconds = 60.0;

  /// Makes the two child objects with their sources.
  void Awake() override;

  /// Seeks both sources (the voices only for a vocal song); clamped to each clip.
  virtual void ChangeTime(double seconds);
  virtual void SetVolume(bool isVoice, float volume);
  /// The clips this load needs are in place and completion was not yet reported.
  virtual bool IsAudioLoaded() const;
  /// Position of the instrumental in seconds (0 without a clip).
  virtual double GetTime() const;
  /// Plays `clip` as the instrumental; the song's `hasVocal` becomes false (the record
  /// itself changes). Completion is raised at once.
  virtual void LoadSongAudio(SongPtr songToPlay, engine::AudioClipPtr clip);
  /// Length of the instrumental clip in seconds (0 without one).
  virtual double GetLength() const;
  /// Loads from the map's clips when it brings an instrumental, else from files.
  virtual void LoadSongAudio(SongPtr songToPlay, const MapClips* map);
  virtual void Pause();
  virtual void Play();
  /// Called when a part of the load arrived: raises completion when IsAudioLoaded holds.
  virtual void OnLoadPartComplete();
  /// Pitch (playback rate) of both sources.
  virtual void ChangePlaybackSpeed(float speed);

  engine::AudioSource* GetAudioSource() const;
  /// Unloads clips loaded from files (stopped and taken off); the map's clips and a clip
  /// handed in are left alone.
  void Dispose();

  /// The voice track takes part in this load: a vocal song whose voice clip did not fail.
  bool UsesVoice() const;
  /// A load was asked for and has neither completed nor failed yet (its decodes run).
  bool IsLoadPending() const { return song && !isLoaded && loadError.empty(); }

 private:
  enum class Track { Inst, Voice };
  engine::Routine LoadClipFromFile(Track track, std::string fileId);
  engine::Routine LoadClipByName(Track track, std::string resource);
  /// Waits for `load` (or the timeout), then puts its clip on `track` or reports the failure.
  engine::Routine FinishLoad(Track track, engine::ClipLoadPtr load, std::string what);
  engine::Routine CompleteAfterPhysicsStep();
  void OnFileFailed(Track track, const std::string& what);
  engine::AudioSource* Source(Track track) const;
  void StopLoads();

  engine::RoutineHandle instLoad_;
  engine::RoutineHandle voiceLoad_;
  engine::RoutineHandle mapLoad_;
  bool voiceFailed_ = false;
};

/// Play on one source as the player does it: resumes a paused source, leaves a playing (or
/// finished) one where it is, starts a stopped one at its position.
void PlayInPlace(engine::AudioSource& source);

}  // namespace game
