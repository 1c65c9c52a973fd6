/*
 * Registers a builder for each video clip in the assets and assembles the objects those builders
 * make. A stage video is a stream video with two additions: a component that rescales it to the
 * view's height and a sprite renderer with a fixed sorting order. Nothing is opened at
 * registration; the file path only travels into the builder.
 */
#include "battle/music/video/VideoTemplates.h"

#include <system_error>

#include "battle/music/video/YoutubePlayer.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace fs = std::filesystem;

void BuildStreamVideo(engine::GameObject& root, const std::string& address, engine::VideoRenderMode mode) {
  auto& video = root.AddComponent<engine::VideoPlayerComponent>();
  video.player.playOnAwake = false;
  video.SetRenderMode(mode);
  // Added after the engine's video component, so that Attach finds that one on the object and does
  // not add a second.
  auto& package = root.AddComponent<YoutubePlayer>();
  package.videoPlayer = &video;
  package.youtubeUrl = address;
  root.AddComponent<YoutubeVideoPlayer>().youtubePlayer = &package;
}

namespace {

// Keeps a sprite video as tall as the view: the clip's size is known once it is open.
class FitViewHeight : public engine::Component {
 public:
  engine::VideoPlayerComponent* video = nullptr;
  void Attach(engine::VideoPlayerComponent& v) {
    video = &v;
    changed_ = v.player.onTextureChanged().Subscribe([this] {
      const engine::VideoPlayer& p = video->player;
      // Without a known height there is no scale to work out, and a zero would end up as
      // pixelsPerUnit.
      if (p.height() <= 0) return;
      // A clip 1080 pixels high gives 1080 / 19.2 = 56.25 pixels per unit, so it fills 19.2 world
      // units whatever its resolution.
      video->pixelsPerUnit = static_cast<float>(p.height()) / kStageVideoHeight;
      video->SetRenderMode(engine::VideoRenderMode::SpriteRenderer);  // shows it again at that size
    });
  }

 private:
  engine::Connection changed_;
};

void BuildStageVideo(engine::GameObject& root, const fs::path& file) {
  BuildStreamVideo(root, file.string(), engine::VideoRenderMode::SpriteRenderer);
  auto* video = root.GetComponent<engine::VideoPlayerComponent>();
  if (!video) return;
  root.AddComponent<FitViewHeight>().Attach(*video);
  auto* sprite = root.GetComponent<engine::SpriteRenderer>();
  if (!sprite) sprite = &root.AddComponent<engine::SpriteRenderer>();
  sprite->sortingOrder = kStageVideoOrder;
}

}  // namespace

void RegisterVideoTemplates(engine::Templates& templates, const fs::path& assetsFolder) {
  // With the error code a missing Video folder does not throw; the loop simply has no entries.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assetsFolder / "Video", ec)) {
    if (entry.path().extension() != ".mp4" && entry.path().extension() != ".webm") continue;
    const fs::path file = entry.path();
    // The builder keeps its own copy of the path, since it runs after this loop has ended.
    // "Video/rain.webm" is registered as "StageVideo/rain".
    templates.Register("StageVideo/" + file.stem().string(), [file](engine::GameObject& o) { BuildStageVideo(o, file); });
  }
}

}  // namespace game
