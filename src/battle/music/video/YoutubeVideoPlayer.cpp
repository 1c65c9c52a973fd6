/*
 * Plays a song with a video, taking the sound either from the base player's song audio or from the
 * video's own track, as videoOnly decides. A load resets the flags, binds to the package player
 * and preloads; its ready or error event then carries on in OnReady or OnLoadError. A seek clears
 * isVideoPlayerSeekComplete until the engine player reports completion, and Play waits on that
 * flag so that sound and picture start together. Time and length are read from whichever source
 * carries the sound.
 */
#include "battle/music/video/YoutubeVideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

// For a 200 s video with start 20, end 80 gives 60, while end 0 or end 300 gives 180. A start of
// 250 with end 0 gives -50, which GetLength turns into 0.
double YoutubeVideoPlayer::PartLength(double videoLength, int start, int end) {
  if (end > 0 && videoLength > end) return end - start;
  return videoLength - start;
}

engine::VideoPlayer* YoutubeVideoPlayer::engineVideo() const {
  engine::VideoPlayerComponent* c = videoPlayer.get();
  return c ? &c->player : nullptr;
}

void YoutubeVideoPlayer::Awake() {
  MusicPlayer::Awake();
  Bind();
}

bool YoutubeVideoPlayer::Bind() {
  if (!youtubePlayer) youtubePlayer = gameObject().GetComponent<YoutubePlayer>();
  if (!youtubePlayer) youtubePlayer = &gameObject().AddComponent<YoutubePlayer>();
  YoutubePlayer* yt = youtubePlayer.get();
  if (!yt) return false;
  yt->Attach();
  videoPlayer = yt->videoPlayer;
  // StartLoad binds again on each load; with the same event set the handlers are already attached,
  // and a second subscription is not made.
  if (youtubeEvents == &yt->events) return true;
  youtubeEvents = &yt->events;
  ready_ = yt->events.onReadyToStart.Subscribe([this] { OnReady(); });
  error_ = yt->events.onLoadError.Subscribe([this](const std::string& why) { OnLoadError(why); });
  if (engine::VideoPlayer* v = engineVideo())
    seekDone_ = v->onSeekCompleted().Subscribe([this] { isVideoPlayerSeekComplete = true; });
  return true;
}

void YoutubeVideoPlayer::StartLoad(Mode mode) {
  // A Play still waiting for a seek must end here: the seek flag is set to true below, which would
  // release it into the new load.
  StopRoutine(playing_);
  mode_ = mode;
  isYoutubeReadyToStart = false;
  isVideoPlayerSeekComplete = true;
  isYoutubeLoadError = false;
  lengthWarned_ = false;
  // The mode and flags are set before this, because OnLoadError reads mode_ and sets flags that a
  // later reset would wipe out.
  if (!Bind()) return OnLoadError("no video player");
  if (engine::VideoPlayer* v = engineVideo()) v->SetVolume(videoOnly ? 0.f : 1.f);
  youtubePlayer->Preload();
}

void YoutubeVideoPlayer::Preload() { StartLoad(Mode::Preload); }

void YoutubeVideoPlayer::LoadSongAudio(SongPtr songToPlay, const MapClips* map) {
  videoOnly = map && map->isYoutubeVideoOnly;
  if (videoOnly) {
    MusicPlayer::LoadSongAudio(songToPlay, map);
  } else {
    // The base load is not run in this branch, so its state is set by hand; IsAudioLoaded needs
    // song to be non-null.
    song = std::move(songToPlay);
    isLoaded = false;
    loadError.clear();
  }
  // Comes after videoOnly and song are set: StartLoad picks the volume from videoOnly, and a
  // failed bind reads both in OnLoadError.
  StartLoad(Mode::Song);
}

void YoutubeVideoPlayer::LoadSongAudio(SongPtr songToPlay, engine::AudioClipPtr clip) {
  // The chosen clip replaces the video's sound as well: without this the song would wait
  // for a video track that is not the one to play.
  videoOnly = true;
  MusicPlayer::LoadSongAudio(std::move(songToPlay), std::move(clip));
  StartLoad(Mode::Song);
}

void YoutubeVideoPlayer::OnReady() {
  if (mode_ == Mode::None) return;
  if (mode_ == Mode::Preload) {
    ChangeTime(0);  // to startTime
    isYoutubeReadyToStart = true;
    return;
  }
  // With startTime 0 no seek is made, so the seek flag keeps its value from StartLoad and Play
  // need not wait.
  if (startTime != 0) ChangeTime(0);
  isYoutubeReadyToStart = true;
  OnLoadPartComplete();
}

void YoutubeVideoPlayer::OnLoadError(const std::string& why) {
  // Ready is set on failure too, to end any wait; IsAudioLoaded still returns false without
  // videoOnly, because it tests isYoutubeLoadError as well.
  isYoutubeReadyToStart = isVideoPlayerSeekComplete = isYoutubeLoadError = true;
  if (mode_ != Mode::Song) return;
  if (videoOnly) {
    engine::Log().warn("music: the video of \"{}\" cannot play ({}); the song plays from its audio", song ? song->id : "",
                       why);
    OnLoadPartComplete();  // the song audio may be in already
    return;
  }
  const YoutubePlayer* yt = youtubePlayer.get();
  loadError = "video " + YoutubePlayer::Loggable(yt ? yt->youtubeUrl : std::string()) + " unusable (" + why + ")";
  engine::Log().error("music: {}; the song cannot start", loadError);
  // Raised after loadError is filled, so a listener can read the reason.
  onLoadMusicError.Invoke();
}

bool YoutubeVideoPlayer::IsAudioLoaded() const {
  if (!isYoutubeReadyToStart) return false;
  if (videoOnly) return MusicPlayer::IsAudioLoaded();
  return song != nullptr && !isYoutubeLoadError;  // the video's track is the song
}

void YoutubeVideoPlayer::ChangeTime(double seconds) {
  // NaN and infinity become 0, as does a negative time such as -2.5.
  const double t = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  // The song audio gets t without the offset: with startTime 30 and t 12, the audio goes to 12 s
  // and the video to 42 s.
  if (videoOnly) MusicPlayer::ChangeTime(t);
  engine::VideoPlayer* v = engineVideo();
  // A player that failed never completes a seek: nothing is waited for then.
  if (!v || v->hasError() || isYoutubeLoadError) {
    isVideoPlayerSeekComplete = true;
    return;
  }
  // Cleared before the seek, so a completion reported during the call is not overwritten.
  isVideoPlayerSeekComplete = false;
  // Clamped to [0, length] by the engine; a seek past the end completes at the end.
  v->Seek(startTime + t);
}

void YoutubeVideoPlayer::Play() {
  // A second Play replaces a pending one, so playback is started once when the seek ends.
  StopRoutine(playing_);
  if (isVideoPlayerSeekComplete) return PlayNow();
  playing_ = StartRoutine(PlayWhenSought());
}

engine::Routine YoutubeVideoPlayer::PlayWhenSought() {
  co_await engine::Until([this] { return isVideoPlayerSeekComplete; });
  PlayNow();
}

void YoutubeVideoPlayer::PlayNow() {
  if (videoOnly) MusicPlayer::Play();
  if (YoutubePlayer* yt = youtubePlayer.get(); yt && !isYoutubeLoadError) yt->Play();
}

void YoutubeVideoPlayer::Pause() {
  // Without this, a seek that completes after the pause would start playback.
  StopRoutine(playing_);
  if (videoOnly) MusicPlayer::Pause();
  if (YoutubePlayer* yt = youtubePlayer.get()) yt->Pause();
}

// Can be negative while the video stands before startTime: at 0 s with startTime 30 the result is
// -30.
double YoutubeVideoPlayer::GetTime() const {
  if (videoOnly) return MusicPlayer::GetTime();
  const engine::VideoPlayer* v = engineVideo();
  return v ? v->time() - startTime : 0.0;
}

double YoutubeVideoPlayer::GetLength() const {
  if (videoOnly) return MusicPlayer::GetLength();
  const engine::VideoPlayer* v = engineVideo();
  if (!v || v->length() <= 0) return 0;  // not open yet
  const double length = PartLength(v->length(), startTime, endTime);
  if (length >= 0) return length;
  // Limits the warning to one per load, since StartLoad clears the flag; it is mutable because
  // this query is const.
  if (!lengthWarned_) {
    lengthWarned_ = true;
    engine::Log().warn("music: the video part from {} s to {} s is empty (the video lasts {} s); length 0", startTime,
                       endTime, v->length());
  }
  return 0;
}

// Without videoOnly the call changes nothing, and the video keeps the volume StartLoad gave it.
void YoutubeVideoPlayer::SetVolume(bool isVoice, float volume) {
  if (videoOnly) MusicPlayer::SetVolume(isVoice, volume);
}

void YoutubeVideoPlayer::ChangePlaybackSpeed(float speed) {
  if (videoOnly) MusicPlayer::ChangePlaybackSpeed(speed);
  // The video's sound follows its speed (at a changed pitch).
  if (engine::VideoPlayer* v = engineVideo()) v->SetPlaybackSpeed(speed);
}

}  // namespace game
