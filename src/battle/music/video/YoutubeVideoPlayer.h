// YoutubeVideoPlayer: a music player that plays a song with a video through the online video
// package (YoutubePlayer on the same object, with the engine's video player).
//
//   videoOnly set    the song's own audio plays through the base player; the video is only
//                    picture (its track muted in the mixer). Music time is the song's.
//   videoOnly clear  the video's sound track is the song; music time is the video's time
//                    minus startTime, which follows the video's audio and so never goes back
//                    between frames except after a seek.
//
// Song mode (LoadSongAudio with a map) reports the load complete once the video is ready to
// start (and, with videoOnly, the song audio is in). Preload mode (Preload, for screens
// without a song) seeks to startTime once ready and then sets isYoutubeReadyToStart, so ready
// and seek-complete hold together only after that first seek.
//
// Failures: a video that cannot load sets all three flags, so no wait on readiness or a seek
// hangs. In song mode with videoOnly the song plays on from its audio; without it the load
// error (onLoadMusicError) is raised at once. Main thread only.
#pragma once

#include <string>

#include "battle/music/MusicPlayer.h"
#include "battle/music/video/YoutubePlayer.h"
#include "engine/core/Handle.h"
#include "engine/video/VideoPlayerComponent.h"

namespace game {

class YoutubeVideoPlayer : public MusicPlayer {
 public:
  /// The package's event set (that of `youtubePlayer`; null before the first load).
  YoutubeEvents* youtubeEvents = nullptr;
  engine::Handle<YoutubePlayer> youtubePlayer;
  engine::Handle<engine::VideoPlayerComponent> videoPlayer;
  bool videoOnly = false;
  bool isYoutubeReadyToStart = false;
  bool isVideoPlayerSeekComplete = true;
  bool isYoutubeLoadError = false;
  int startTime = 0;  // seconds into the video where the song starts
  int endTime = 0;    // seconds; 0 = the video's end

  /// The song part of a video of `videoLength` seconds: endTime - startTime when 0 < endTime
  /// < videoLength, else videoLength - startTime. May be negative (GetLength clamps).
  static double PartLength(double videoLength, int startTime, int endTime);

  /// Loads the video of `youtubePlayer->youtubeUrl` for a screen without a song (virtual: a
  /// screen's tests script the flags instead).
  virtual void Preload();

  /// Makes the song sources and binds to the package player (added when missing).
  void Awake() override;
  void ChangeTime(double seconds) override;
  void SetVolume(bool isVoice, float volume) override;
  bool IsAudioLoaded() const override;
  double GetTime() const override;
  /// A chosen clip is the song's audio: it plays through the base, the video as picture.
  void LoadSongAudio(SongPtr songToPlay, engine::AudioClipPtr clip) override;
  double GetLength() const override;
  void LoadSongAudio(SongPtr songToPlay, const MapClips* map) override;
  void Pause() override;
  void Play() override;
  void ChangePlaybackSpeed(float speed) override;

 private:
  enum class Mode { None, Song, Preload };
  /// Finds the package player and the engine player on this object and listens to them.
  bool Bind();
  void StartLoad(Mode mode);
  void OnReady();
  void OnLoadError(const std::string& why);
  engine::Routine PlayWhenSought();
  void PlayNow();
  engine::VideoPlayer* engineVideo() const;

  Mode mode_ = Mode::None;
  engine::Connection ready_, error_, seekDone_;
  engine::RoutineHandle playing_;
  mutable bool lengthWarned_ = false;
};

}  // namespace game
