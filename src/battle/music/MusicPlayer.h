// MusicPlayer: plays one song in the battle: the instrumental on `instSource` and, for a song
// with a vocal track, the voices on `voiceSource` (two child objects, one audio source each).
// The instrumental's position is the song clock of the whole battle ("music time").
//
// Loading. From the map's clips (completion one fixed step later), from a clip handed in (the
// player's own audio), or from the files "MusicData/<file id>.mp3": first under the data
// folder, else in the packaged assets. The two file loads run side by side. Completion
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
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/views/Song.h"

namespace game {

/// The song clips a map brings (either may be null).
struct MapClips {
  engine::AudioClipPtr musicInst;
  engine::AudioClipPtr musicVoice;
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

 private:
  enum class Track { Inst, Voice };
  engine::Routine LoadClipFromFile(Track track, std::string fileId);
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
