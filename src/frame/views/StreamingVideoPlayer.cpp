#include "frame/views/StreamingVideoPlayer.h"

#include "engine/core/Log.h"

namespace game {

void YoutubeVideoPlayer::Awake() {
  engine::VideoPlayerComponent::Awake();
  prepared_ = player.onPrepared().Subscribe([this] {
    isVideoPlayerSeekComplete = false;
    player.Seek(0);  // to the start of the song's part
    isYoutubeReadyToStart = true;
  });
  seekDone_ = player.onSeekCompleted().Subscribe([this] { isVideoPlayerSeekComplete = true; });
  // A load error settles all three flags, so every wait on readiness or a seek ends; callers
  // check isYoutubeLoadError before playing.
  error_ = player.onError().Subscribe([this](const std::string& why) {
    isYoutubeReadyToStart = isVideoPlayerSeekComplete = isYoutubeLoadError = true;
    engine::Log().warn("map video failed: {}", why);
  });
}

void YoutubeVideoPlayer::Preload(const std::string& address) {
  isYoutubeReadyToStart = false;
  isYoutubeLoadError = false;
  player.SetSource(address);
  player.Prepare();
}

void YoutubeVideoPlayer::Play() { player.Play(); }
void YoutubeVideoPlayer::Pause() { player.Pause(); }
float YoutubeVideoPlayer::GetLength() const { return static_cast<float>(player.length()); }

}  // namespace game
