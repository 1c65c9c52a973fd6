/*
 * Subscribes once at start to the engine player's two events and passes them on; without a player
 * nothing is raised.
 */
#include "battle/music/video/VideoPlayerListener.h"

namespace game {

void VideoPlayerListener::Start() {
  engine::VideoPlayerComponent* v = videoPlayer.get();
  if (!v) return;
  started_ = v->player.onStarted().Subscribe([this] { OnVideoStart.Invoke(); });
  ended_ = v->player.onEndReached().Subscribe([this] { OnVideoStop.Invoke(); });
}

}  // namespace game
