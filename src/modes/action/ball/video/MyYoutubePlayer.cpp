/*
 * Adds to the base player an address to load, a start time and an event that repeats its load
 * errors without the message.
 */
#include "modes/action/ball/video/MyYoutubePlayer.h"

#include "engine/core/Log.h"

namespace game::Glimber {

void MyYoutubePlayer::Awake() {
  YoutubePlayer::Awake();
  error_ = events.onLoadError.Subscribe([this](const std::string&) { OnYoutubeLoadedError.Invoke(); });
}

void MyYoutubePlayer::LoadYoutubeVideo(YoutubeController* owner, const std::string& url) {
  controller = engine::Handle<YoutubeController>(owner);
  youtubeUrl = url;
  // Preload takes no address, so youtubeUrl has to be set first.
  Preload();
}

void MyYoutubePlayer::Play(float start) {
  if (isLoadError()) {
    engine::Log().warn("Ball video: the video did not load; nothing plays");
    return;
  }
  if (start > 0) Seek(start);
  YoutubePlayer::Play();
}

}  // namespace game::Glimber
