#include "menus/intro/HomeIntro.h"

#include "battle/music/video/VideoTemplates.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerResults.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "menus/intro/GameIntroController.h"
#include "platform/files/DataFolders.h"

namespace game {

using engine::GameObject;
using engine::ui::RectOf;

namespace {

// The clips are drawn for a portrait phone.
constexpr float kClipAspect = 9.0f / 16.0f;

// Shows the frames of the video player on its object in the raw image there, and keeps the
// image at the clip's shape once its size is known. Nothing shows before the first frame.
class IntroVideoView final : public engine::Component {
 public:
  void LateUpdate() override {
    auto* video = gameObject().GetComponent<engine::VideoPlayerComponent>();
    auto* image = gameObject().GetComponent<engine::ui::RawImage>();
    if (!video || !image) return;
    const engine::VideoPlayer& player = video->player;
    image->texture = player.texture();
    image->SetColor(engine::Color{1, 1, 1, image->texture ? 1.0f : 0.0f});
    if (player.width() > 0 && player.height() > 0)
      if (auto* fitter = gameObject().GetComponent<engine::ui::AspectRatioFitter>())
        fitter->aspectRatio = static_cast<float>(player.width()) / static_cast<float>(player.height());
  }
};

// The first object called `name` under `root` (inactive ones too), depth first.
GameObject* FindUnder(const GameObject& root, std::string_view name) {
  for (GameObject* child : root.children())
    if (child->name() == name) return child;
  for (GameObject* child : root.children())
    if (GameObject* found = FindUnder(*child, name)) return found;
  return nullptr;
}

YoutubeVideoPlayer& MakeStreamingPlayer(GameObject& view) {
  BuildStreamVideo(view, {}, engine::VideoRenderMode::TextureOnly);
  // The clip opens on a worker, beside the home screen's first frame. Runs that wait for
  // workers (headless) take it at the next frame, so the intro starts on the same frame every run.
  if (auto* video = view.GetComponent<engine::VideoPlayerComponent>())
    video->player.waitForPreparedNextFrame = engine::WaitForWorkerResults();
  return *view.GetComponent<YoutubeVideoPlayer>();
}

}  // namespace

GameIntroController* BuildHomeIntro(engine::Scene& scene, const HomeIntroDef& def) {
  GameObject* canvas = scene.Find("Canvas");
  if (!canvas) {
    engine::Log().error("home intro: the scene '{}' has no canvas; no intro", scene.name());
    return nullptr;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();

  GameObject& holder = engine::ui::CreateRect(*canvas, "GameIntroController").gameObject();
  auto& controller = holder.AddComponent<GameIntroController>();
  controller.configPath =
      !def.configPath.empty() ? def.configPath : platform::InstalledAssetsFolder() / GameIntroDataConfig::kResourcePath;

  // The container: black behind the clip (it covers the home screen on any window shape).
  GameObject& container = engine::ui::CreatePanel(*canvas, "GameIntroContainer", engine::Color{0, 0, 0, 1}, 0).gameObject();
  RectOf(container).Stretch();
  // Under the quit popup, so the back key's question shows over a playing intro.
  if (GameObject* popup = canvas->Find("ExitGamePopup")) container.SetSiblingIndex(popup->GetSiblingIndex());

  GameObject& view = engine::ui::CreateRect(container, "IntroVideo").gameObject();
  auto& fitter = view.AddComponent<engine::ui::AspectRatioFitter>();
  fitter.aspectMode = engine::ui::AspectMode::FitInParent;
  fitter.aspectRatio = kClipAspect;
  auto& picture = view.AddComponent<engine::ui::RawImage>();
  picture.raycastTarget = false;
  picture.SetColor(engine::Color{1, 1, 1, 0});
  YoutubeVideoPlayer& player = def.makePlayer ? def.makePlayer(view) : MakeStreamingPlayer(view);
  view.AddComponent<IntroVideoView>();

  // The clips keep their bottom strip free for it; it sits in that strip's upper part, clear of
  // the ad banner over the bottom of the window (about 85 units high with its margin).
  engine::ui::Button& skip = screens::FrameButton(view, "Skip", "Skip", art, "button_steel", 30);
  RectOf(skip.gameObject()).Place({1, 0}, {190, 80}, {-125, 130});
  engine::Handle<GameIntroController> handle(&controller);
  skip.onClick.AddListener([handle] {
    if (GameIntroController* intro = handle.get()) intro->SkipGameIntro();
  });
  container.SetActive(false);

  controller.youtubeVideoPlayer = &player;
  controller.gameIntroContainer = &container;
  for (const char* name : kHomeIntroHiddenObjects) {
    if (GameObject* object = FindUnder(*canvas, name))
      controller.objectsDisableWhenPlay.emplace_back(object);
    else
      engine::Log().warn("home intro: the home screen has no '{}' to hide during the intro", name);
  }
  return &controller;
}

void InstallHomeIntro(engine::SceneManager& scenes) {
  scenes.Extend(std::string(scenes::SCENE_HOME), [](engine::Scene& scene) { BuildHomeIntro(scene); });
}

}  // namespace game
