/*
 * Plays a looping clip on a sprite and shows its progress on a bar. `Build` lays out the backdrop,
 * frame, player, track and bar, then puts a `VideoProgress` on the bar and points it at the
 * player. From then on that component reads the player's clock and resizes the quad on its own
 * object.
 */
#include "VideoDemo.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/video/VideoPlayerComponent.h"
#include "platform/files/DataFolders.h"

namespace app {
namespace {

using namespace engine;

constexpr float kVideoHeight = 6.4f;  // world units: 360x640 at 100 pixels a unit
// Shared by the track and the bar, so a full bar covers the track exactly.
constexpr float kBarWidth = 3.6f;

// Stretches a bar to the share of the video played so far.
class VideoProgress final : public Component {
 public:
  Handle<VideoPlayerComponent> video;
  void LateUpdate() override {
    auto* v = video.get();
    auto* bar = gameObject().GetComponent<QuadRenderer>();
    // With the player or the quad gone, the bar keeps its last size.
    if (!v || !bar) return;
    const double len = v->player.length();
    // A length of zero gives an empty bar instead of a division by zero. At 15 s of 60 the share
    // is 0.25 and the bar 0.9 wide.
    const float share = len > 0 ? static_cast<float>(std::clamp(v->player.time() / len, 0.0, 1.0)) : 0.0f;
    // The pivot on the left edge makes the bar grow rightwards only; the minimum keeps its width
    // above zero.
    bar->SetRect(std::max(0.001f, kBarWidth * share), 0.12f, {0, 0.5f});
  }
};

QuadRenderer& Quad(Scene& scene, const char* name, Vec3 at, Vec2 size, Color color, int order, Vec2 pivot = {0.5f, 0.5f}) {
  auto& q = scene.Create(name).AddComponent<QuadRenderer>();
  q.SetRect(size.x, size.y, pivot);
  q.color = color;
  q.sortingOrder = order;
  q.transform().SetLocalPosition(at);
  return q;
}

void Build(Scene& scene) {
  auto& camObj = scene.Create("Main Camera");
  camObj.tag = "MainCamera";
  camObj.AddComponent<Camera>().orthographicSize = 4.8f;

  Quad(scene, "Backdrop", {0, 0, 0}, {12, 12}, Color::fromHex(0x14101e), -10);
  Quad(scene, "Frame", {0, 0.4f, 0}, {3.8f, kVideoHeight + 0.2f}, Color::fromHex(0xffe678), -1);

  auto& screen = scene.Create("Video");
  screen.transform().SetLocalPosition({0, 0.4f, 0});
  auto& video = screen.AddComponent<VideoPlayerComponent>();
  video.renderMode = VideoRenderMode::SpriteRenderer;
  video.player.prepareOnWorker = false;  // frame-exact in headless runs
  video.player.SetLooping(true);
  video.player.SetSource((platform::InstalledAssetsFolder() / "Video" / "intro.mp4").string());

  Quad(scene, "Progress Track", {0, -3.2f, 0}, {kBarWidth, 0.12f}, Color{1, 1, 1, 0.2f}, 0);
  // The track is centred, so its left edge, where the bar starts, is at -1.8.
  auto& bar = Quad(scene, "Progress", {-kBarWidth / 2, -3.2f, 0}, {0.001f, 0.12f}, Color::fromHex(0x00c8dc), 1, {0, 0.5f});
  bar.gameObject().AddComponent<VideoProgress>().video = &video;
}

}  // namespace

void RegisterVideoDemo(SceneManager& scenes) { scenes.Register(kVideoDemoScene, Build); }

}  // namespace app
