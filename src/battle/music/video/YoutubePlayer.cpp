/*
 * Resolves an address to something the engine's player can open, prepares it there and passes the
 * outcome on as events. Preload attaches to the engine player, clears the error flag, then sets
 * the source and prepares it; the ready or error event follows from the player. Refusals made here
 * and errors from the engine share that one flag, so a preload reports at most one error.
 */
#include "battle/music/video/YoutubePlayer.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/video/VideoDownloader.h"
#include "platform/files/DataFolders.h"

namespace game {

// Without a "?" or "#" the search gives npos and substr keeps the whole address; "clip.mp4?id=7"
// becomes "clip.mp4".
std::string YoutubePlayer::Loggable(const std::string& address) { return address.substr(0, address.find_first_of("?#")); }

std::string YoutubePlayer::Resolve(const std::string& address) {
  if (address.empty()) return {};
  if (engine::IsOnlineVideo(address)) return address;
  if (address.find("://") != std::string::npos) return {};  // a scheme we do not play
  const std::filesystem::path path(address);
  if (path.is_absolute()) return address;
  // Compares whole path parts, so "a/../b.mp4" is refused even though it stays inside the folder,
  // while "a..b.mp4" passes.
  for (const auto& part : path)
    if (part == "..") return {};
  return (platform::InstalledAssetsFolder() / path).string();
}

void YoutubePlayer::Awake() { Attach(); }

void YoutubePlayer::Attach() {
  // Awake and Preload both come here, in either order; the guard keeps the second call from
  // subscribing again.
  if (attached_) return;
  attached_ = true;
  if (!videoPlayer) videoPlayer = gameObject().GetComponent<engine::VideoPlayerComponent>();
  if (!videoPlayer) videoPlayer = &gameObject().AddComponent<engine::VideoPlayerComponent>();
  engine::VideoPlayer& p = videoPlayer->player;
  p.playOnAwake = false;
  prepared_ = p.onPrepared().Subscribe([this] { events.onReadyToStart.Invoke(); });
  // The engine logs the reason with the address; the event carries it on.
  error_ = p.onError().Subscribe([this](const std::string& why) {
    if (loadError_) return;
    loadError_ = true;
    events.onLoadError.Invoke(why);
  });
}

engine::VideoPlayer* YoutubePlayer::player() const {
  engine::VideoPlayerComponent* c = videoPlayer.get();
  return c ? &c->player : nullptr;
}

void YoutubePlayer::RaiseError(const std::string& why) {
  if (loadError_) return;
  loadError_ = true;
  engine::Log().warn("Video '{}': {}", Loggable(youtubeUrl), why);
  events.onLoadError.Invoke(why);
}

void YoutubePlayer::Preload() {
  Attach();
  // Cleared before the first step that can fail, or an error from the last preload would silence
  // this one.
  loadError_ = false;
  engine::VideoPlayer* p = player();
  if (!p) return RaiseError("no video player on the object");
  const std::string source = Resolve(youtubeUrl);
  if (source.empty()) {
    p->SetSource({});  // drops whatever played before
    return RaiseError(youtubeUrl.empty() ? "no video address" : "not a video address we can play");
  }
  p->SetSource(source);
  p->Prepare();
}

void YoutubePlayer::Play() {
  if (engine::VideoPlayer* p = player()) p->Play();
}

void YoutubePlayer::Pause() {
  if (engine::VideoPlayer* p = player()) p->Pause();
}

void YoutubePlayer::Seek(double seconds) {
  if (engine::VideoPlayer* p = player()) p->Seek(seconds);
}

void YoutubePlayer::SkipTo(float fraction) {
  engine::VideoPlayer* p = player();
  // The length is 0 until the video is ready, so an early skip is dropped, not remembered. Later,
  // 0.25 of a 120 second video seeks to 30.
  if (!p || p->length() <= 0) return;
  p->Seek(std::clamp(static_cast<double>(fraction), 0.0, 1.0) * p->length());
}

double YoutubePlayer::Length() const {
  const engine::VideoPlayer* p = player();
  return p ? p->length() : 0.0;
}

}  // namespace game
