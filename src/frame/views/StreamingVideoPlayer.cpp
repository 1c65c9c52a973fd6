#include "frame/views/StreamingVideoPlayer.h"

#include "engine/core/Log.h"

namespace game {

void YoutubeVideoPlayer::Awake() {
  engine::VideoPlayerComponent::Awake();
  prepared_ = player.onPrepared().Subscribe([this] { isYoutubeReadyToStart = true; });
  seekDone_ = player.onSeekCompleted().Subscribe([this] { isVideoPlayerSeekComplete = true; });
  error_ = player.onError().Subscribe([this](const std::string& why) {
    isYoutubeLoadError = true;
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
