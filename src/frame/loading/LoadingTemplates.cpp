#include "frame/loading/LoadingTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/SceneLoading.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr engine::Color kSceneBackground{0.07f, 0.06f, 0.13f, 1};
constexpr engine::Color kFadeBackground{0, 0, 0, 0.72f};
constexpr float kSpinDegreesPerSecond = -360;

/// Turns its object at a steady rate (the loading spinner).
class Spinner final : public engine::Component {
 public:
  void Update() override {
    engine::Vec3 e = transform().localEulerAngles();
    e.z += kSpinDegreesPerSecond * engine::Engine::Get().time().unscaledDeltaTime;
    transform().SetLocalEulerAngles(e);
  }
};

ui::Image& MakeSpinner(engine::GameObject& parent, engine::Vec2 position) {
  ui::Image& ring = ui::CreatePanel(parent, "Spinner", ui::theme::kAccent, 28);
  ring.type = ui::ImageType::Filled;
  ring.fillMethod = ui::FillMethod::Radial360;
  ring.SetFillAmount(0.3f);
  ring.rectTransform().Place({0.5f, 0}, {56, 56}, position);
  ring.gameObject().AddComponent<Spinner>();
  return ring;
}

ui::Text& MakePercent(engine::GameObject& parent, engine::Vec2 position) {
  ui::Text& text = ui::CreateText(parent, "LoadingText", "0%", 40, ui::TextAnchor::MiddleCenter);
  text.fontStyle = ui::FontStyle::Bold;
  text.rectTransform().Place({0.5f, 0}, {560, 64}, position);
  return text;
}

void BuildSceneLoading(engine::GameObject& root, const std::vector<engine::SpritePtr>& pictures) {
  ui::MakeCanvas(root, kLoadingSortingOrder);
  ui::Image& bg = ui::CreatePanel(root, "Bg", kSceneBackground, 0);
  bg.rectTransform().Stretch();
  ui::RectTransform& content = ui::CreateRect(root, "Content");
  content.Stretch();
  ui::Image& picture = ui::CreatePanel(content.gameObject(), "LoadingImage", engine::Color::white(), 0);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  picture.rectTransform().Stretch();  // the pictures are whole screens
  ui::Image& spinner = MakeSpinner(content.gameObject(), {0, 220});
  ui::Text& percent = MakePercent(content.gameObject(), {0, 140});

  auto& overlay = root.AddComponent<SceneLoading>();
  overlay.bg = &bg.gameObject();
  overlay.content = &content.gameObject();
  overlay.loadingText = &percent;
  overlay.loadingSprites = pictures;
  if (pictures.empty()) {
    picture.gameObject().SetActive(false);  // no picture: the overlay shows without one
  } else {
    overlay.loadingImage = &picture;
    picture.sprite = pictures.front();
    // The pictures are whole loading screens with a spinner of their own; the percent goes
    // just under it.
    spinner.gameObject().SetActive(false);
    percent.rectTransform().SetAnchoredPosition({0, 200});
  }
  bg.gameObject().SetActive(false);
  content.gameObject().SetActive(false);
}

void BuildAlphaLoading(engine::GameObject& root) {
  ui::MakeCanvas(root, kLoadingSortingOrder - 1);
  ui::Image& bg = ui::CreatePanel(root, "Bg", kFadeBackground, 0);
  bg.rectTransform().Stretch();
  MakeSpinner(bg.gameObject(), {0, 620});
  ui::Text& percent = MakePercent(bg.gameObject(), {0, 540});
  auto& overlay = root.AddComponent<AlphaLoading>();
  auto& group = bg.gameObject().AddComponent<ui::CanvasGroup>();
  group.SetAlpha(0);
  overlay.bg = &group;
  overlay.loadingText = &percent;
}

}  // namespace

void RegisterLoadingTemplates(engine::Templates& templates, std::vector<engine::SpritePtr> pictures) {
  templates.Register(SceneLoading::kTemplateName,
                     [pictures = std::move(pictures)](engine::GameObject& go) { BuildSceneLoading(go, pictures); });
  templates.Register(AlphaLoading::kTemplateName, [](engine::GameObject& go) { BuildAlphaLoading(go); });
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
