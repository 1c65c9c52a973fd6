#include "frame/loading/LoadingTemplates.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/SceneLoading.h"
#include "frame/ui/layout/CanvasScaleMatchModifier.h"

namespace game {
namespace {

namespace ui = engine::ui;

// A shade under the pictures' navy, beside them on a wide window.
constexpr engine::Color kSceneBackground{0.12f, 0.12f, 0.29f, 1};
constexpr engine::Color kFadeBackground{0, 0, 0, 0.72f};
constexpr engine::Color kSpinnerPlate{0.09f, 0.08f, 0.16f, 1};
constexpr float kSpinDegreesPerSecond = -360;
// The loading pictures are 1080 x 1920 screens; on the canvas (640 x 1137.78 units for that
// shape) the spinner sits on its plate under the picture's "LOADING..." plate, the percent
// under the spinner with a clear gap.
constexpr float kPictureAspect = 1080.0f / 1920.0f;
constexpr engine::Vec2 kSpinnerAt{0, 314};
constexpr float kSpinnerSize = 84;
constexpr float kSpinnerPlateSize = 104;
constexpr engine::Vec2 kPercentAt{0, 218};
// The fade overlay has no picture: the spinner above the middle, the percent under it.
constexpr engine::Vec2 kFadeSpinnerAt{0, 80};
constexpr engine::Vec2 kFadePercentAt{0, -10};
// The spinner's ring: a frame of the interface kit.
constexpr const char* kKitPicture = "ui/kit.png";
constexpr const char* kKitFrames = "ui/kit.xml";
constexpr const char* kSpinnerFrame = "spinner0000";

/// Turns its object at a steady rate (the loading spinner).
class Spinner final : public engine::Component {
 public:
  void Update() override {
    engine::Vec3 e = transform().localEulerAngles();
    e.z += kSpinDegreesPerSecond * engine::Engine::Get().time().unscaledDeltaTime;
    transform().SetLocalEulerAngles(e);
  }
};

/// The kit's spinner ring ("spinner0000" of ui/kit); null without a renderer or the kit. While
/// the kit's texture is not held (the game's first loading screen, before any screen that
/// needs the whole kit) the ring is cut from the kit on its own, so that screen shows without
/// waiting for the kit's 2048 x 1566 texture, which goes up meanwhile within the frames'
/// upload budget; the same pixels either way.
engine::SpritePtr SpinnerSprite() {
  if (!engine::RenderSystem::Exists()) return nullptr;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  if (!textures.Contains(kKitPicture)) return engine::SpriteSheet::CutFrame(textures, kKitPicture, kKitFrames, kSpinnerFrame);
  auto sheet = engine::SpriteSheet::Load(textures, kKitPicture, kKitFrames);
  return sheet ? sheet.value->Find(kSpinnerFrame) : nullptr;
}

/// A turning spinner centred at `position` from `anchor` of the parent: the kit's ring of
/// dots, or a third of an accent ring without the kit.
ui::Image& MakeSpinner(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, float size) {
  ui::Image* ring = nullptr;
  if (engine::SpritePtr sprite = SpinnerSprite()) {
    ring = &ui::CreatePanel(parent, "Spinner", engine::Color::white(), 0);
    ring->sprite = sprite;
    ring->preserveAspect = true;
  } else {
    ring = &ui::CreatePanel(parent, "Spinner", ui::theme::kAccent, size / 2);
    ring->type = ui::ImageType::Filled;
    ring->fillMethod = ui::FillMethod::Radial360;
    ring->SetFillAmount(0.3f);
  }
  ring->raycastTarget = false;
  ring->rectTransform().Place(anchor, {size, size}, position);
  ring->gameObject().AddComponent<Spinner>();
  return *ring;
}

ui::Text& MakePercent(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position) {
  ui::Text& text = ui::CreateText(parent, "LoadingText", "0%", 40, ui::TextAnchor::MiddleCenter);
  text.fontStyle = ui::FontStyle::Bold;
  text.raycastTarget = false;
  text.rectTransform().Place(anchor, {560, 64}, position);
  return text;
}

void MakeLoadingCanvas(engine::GameObject& root, int sortingOrder) {
  ui::MakeCanvas(root, sortingOrder);
  FitLoadingCanvas(root);
}

void BuildSceneLoading(engine::GameObject& root, const std::vector<engine::SpritePtr>& pictures) {
  MakeLoadingCanvas(root, kLoadingSortingOrder);
  ui::Image& bg = ui::CreatePanel(root, "Bg", kSceneBackground, 0);
  bg.rectTransform().Stretch();
  ui::RectTransform& content = ui::CreateRect(root, "Content");
  content.Stretch();
  const LoadingFrame frame = MakeLoadingFrame(content.gameObject(), pictures.empty() ? nullptr : pictures.front());
  ui::Text& percent = MakePercent(frame.frame->gameObject(), {0.5f, 0}, kPercentAt);

  auto& overlay = root.AddComponent<SceneLoading>();
  overlay.bg = &bg.gameObject();
  overlay.content = &content.gameObject();
  overlay.loadingText = &percent;
  overlay.loadingSprites = pictures;
  if (!pictures.empty()) overlay.loadingImage = frame.picture;
  bg.gameObject().SetActive(false);
  content.gameObject().SetActive(false);
}

void BuildAlphaLoading(engine::GameObject& root) {
  MakeLoadingCanvas(root, kLoadingSortingOrder - 1);
  ui::Image& bg = ui::CreatePanel(root, "Bg", kFadeBackground, 0);
  bg.rectTransform().Stretch();
  MakeSpinner(bg.gameObject(), {0.5f, 0.5f}, kFadeSpinnerAt, 72);
  ui::Text& percent = MakePercent(bg.gameObject(), {0.5f, 0.5f}, kFadePercentAt);
  auto& overlay = root.AddComponent<AlphaLoading>();
  auto& group = bg.gameObject().AddComponent<ui::CanvasGroup>();
  group.SetAlpha(0);
  overlay.bg = &group;
  overlay.loadingText = &percent;
}

}  // namespace

void FitLoadingCanvas(engine::GameObject& canvas) {
  if (!canvas.GetComponent<CanvasScaleMatchModifier>()) canvas.AddComponent<CanvasScaleMatchModifier>();
}

LoadingFrame MakeLoadingFrame(engine::GameObject& parent, const engine::SpritePtr& picture) {
  // The spinner and the texts are placed on the picture's own frame, so they land on the same
  // spot of it on every window shape.
  ui::RectTransform& frame = ui::CreateRect(parent, "Frame");
  auto& fitter = frame.gameObject().AddComponent<ui::AspectRatioFitter>();
  fitter.aspectRatio = kPictureAspect;
  ui::Image& image = ui::CreatePanel(frame.gameObject(), "LoadingImage", engine::Color::white(), 0);
  image.preserveAspect = true;
  image.raycastTarget = false;
  image.rectTransform().Stretch();
  image.sprite = picture;
  ui::Image& plate = ui::CreatePanel(frame.gameObject(), "SpinnerPlate", kSpinnerPlate, kSpinnerPlateSize / 2);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 0}, {kSpinnerPlateSize, kSpinnerPlateSize}, kSpinnerAt);
  ui::Image& spinner = MakeSpinner(frame.gameObject(), {0.5f, 0}, kSpinnerAt, kSpinnerSize);
  if (!picture) {
    image.gameObject().SetActive(false);  // no picture: the spinner alone
    plate.gameObject().SetActive(false);
  }
  return {&frame, &image, &plate, &spinner};
}

void RegisterLoadingTemplates(engine::Templates& templates, std::vector<engine::SpritePtr> pictures) {
  RegisterLoadingTemplates(templates, [pictures = std::move(pictures)] { return pictures; });
}

void RegisterLoadingTemplates(engine::Templates& templates, std::function<std::vector<engine::SpritePtr>()> pictures) {
  struct Pictures {
    std::function<std::vector<engine::SpritePtr>()> find;
    std::optional<std::vector<engine::SpritePtr>> found;
  };
  auto shared = std::make_shared<Pictures>(Pictures{std::move(pictures), std::nullopt});
  templates.Register(SceneLoading::kTemplateName, [shared](engine::GameObject& go) {
    if (!shared->found) shared->found = shared->find ? shared->find() : std::vector<engine::SpritePtr>{};
    BuildSceneLoading(go, *shared->found);
  });
  templates.Register(AlphaLoading::kTemplateName, [](engine::GameObject& go) { BuildAlphaLoading(go); });
}

std::string LoadingSpinnerPicture() {
  const std::filesystem::path file = engine::TextureCache::ResolveIn(engine::TextureCache::DefaultAssetRoots(), kKitFrames);
  std::ifstream in(file, std::ios::binary);
  if (file.empty() || !in) return {};
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::SpriteSheet::FrameCutName(kKitPicture, xml, kSpinnerFrame);
}

std::vector<engine::SpritePtr> LoadLoadingPictures(engine::TextureCache& textures) {
  std::vector<engine::SpritePtr> pictures;
  for (int n = 1;; ++n) {
    const std::string path = n == 1 ? "ui/loading.png" : "ui/loading" + std::to_string(n) + ".png";
    engine::TexturePtr texture = textures.Find(path);
    if (!texture) break;
    pictures.push_back(engine::Sprite::WholeTexture(std::move(texture)));
  }
  if (pictures.empty()) engine::Log().warn("loading overlay: no picture ui/loading.png, shown without one");
  return pictures;
}

}  // namespace game
