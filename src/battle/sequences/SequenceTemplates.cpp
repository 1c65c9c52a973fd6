#include "battle/sequences/SequenceTemplates.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>
#include <system_error>

#include "battle/music/video/VideoTemplates.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/views/characters/StageTools.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;

constexpr const char* kMoods[] = {"normal", "happy", "angry", "sad", "surprised", "smug"};
constexpr float kPortraitFps = 4;
constexpr int kPortraitLoops = 4;  // two frames a mood: 8 frames at 4 fps, two seconds
constexpr int kSequenceSortingOrder = 400;
// Under the HUD's canvas (order 0) and the dialogue box's (-5): the pause and revive panels,
// the countdown and the result cards all draw over the caption.
constexpr int kCaptionCanvasOrder = -10;
// The caption's band: low on the screen, between the tap areas and the information line, where
// it covers the stage's floor and no character.
constexpr engine::Vec2 kCaptionSize{600, 86};
constexpr engine::Vec2 kCaptionTextSize = kCaptionSize - engine::Vec2{24, 8};
constexpr float kCaptionFromBottom = 150;
// The high band, for modes that play in the low one: its centre this far under the top, below
// the health bar, the top line of notes and the combo count.
constexpr float kCaptionFromTop = 250;
constexpr engine::Color kCaptionStrip{0.05f, 0.04f, 0.12f, 0.55f};

// The portrait sheets found in the assets, by speaker id; a sheet is read when a sequence first
// shows it (its texture then stays in the texture cache while anything shows it).
class Portraits {
 public:
  explicit Portraits(const fs::path& assets) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(assets / "portraits", ec))
      if (entry.path().extension() == ".xml") ids_.push_back(entry.path().stem().string());
  }
  const std::vector<std::string>& ids() const { return ids_; }
  bool Has(const std::string& id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }
  /// The sheet of `id`, decoded now unless its texture is still cached; none (logged by the
  /// loader) when it does not load or no renderer runs.
  std::optional<engine::SpriteSheet> Load(const std::string& id) const {
    if (!Has(id) || !engine::RenderSystem::Exists()) return std::nullopt;
    auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "portraits/" + id + ".png",
                                           "portraits/" + id + ".xml");
    if (!sheet) {
      engine::Log().error("portrait '{}': {}", id, sheet.error);
      return std::nullopt;
    }
    return std::move(*sheet);
  }

 private:
  std::vector<std::string> ids_;
};

void Mark(engine::GameObject& object, bool canIgnore) {
  object.AddComponent<InGameAnimationControl>().canIgnore = canIgnore;
  object.SetActive(false);
}

void BuildPortrait(engine::GameObject& root, const std::optional<engine::SpriteSheet>& sheet, const std::string& mood) {
  std::vector<engine::SpritePtr> frames;
  if (sheet) frames = sheet->Animation(mood);
  if (sheet && frames.empty()) frames = sheet->Animation("normal");
  engine::AnimationClip clip;
  clip.name = "portrait-" + mood;
  clip.frameRate = kPortraitFps;
  for (int loop = 0; loop < kPortraitLoops; ++loop) clip.frames.insert(clip.frames.end(), frames.begin(), frames.end());
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("show", controller->AddClip(clip));
  controller->defaultState = 0;
  auto& renderer = root.AddComponent<engine::SpriteRenderer>(frames.empty() ? nullptr : frames.front());
  renderer.sortingOrder = kSequenceSortingOrder;
  root.AddComponent<engine::Animator>(controller).target = &renderer;
  // In front of the stage, the bust rising from the lower edge.
  root.transform().SetLocalPosition({0, -5.5f, 0});
  root.transform().SetLocalScale({1.25f, 1.25f, 1});
  Mark(root, true);
}

template <typename Player>
void BuildVideo(engine::GameObject& root, const fs::path& file) {
  auto& video = root.AddComponent<Player>();
  video.player.playOnAwake = false;
  video.player.SetSource(file.string());
  video.SetRenderMode(engine::VideoRenderMode::CameraOverlay);
  Mark(root, true);
}

void BuildCaption(engine::GameObject& root) {
  ui::MakeCanvas(root, kCaptionCanvasOrder);
  layout::FitScreenCanvas(root);  // the HUD's scale, so the band keeps its place beside it
  // A soft strip behind the line keeps it readable over any stage.
  ui::Image& strip = ui::CreatePanel(root, "Strip", kCaptionStrip, 24);
  strip.raycastTarget = false;
  strip.rectTransform().Place({0.5f, 0}, kCaptionSize, {0, kCaptionFromBottom});
  ui::Text& text = ui::CreateText(root, "Text", "", 32, ui::TextAnchor::MiddleCenter);
  text.fontStyle = ui::FontStyle::Bold;
  text.outlineWidth = 3;
  text.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  // A long line shrinks to stay in the band (two lines at most).
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 18;
  text.resizeTextMaxSize = 32;
  text.raycastTarget = false;
  text.rectTransform().Place({0.5f, 0}, kCaptionTextSize, {0, kCaptionFromBottom});
  auto& caption = root.AddComponent<TextAnimation>();
  caption.textUI = &text;
  caption.timeDisplayBeforeHide = 2;
  root.SetActive(false);
}

}  // namespace

void PlaceLyricCaptionHigh(engine::GameObject& caption) {
  if (engine::GameObject* strip = caption.Find("Strip"))
    ui::RectOf(*strip).Place({0.5f, 1}, kCaptionSize, {0, -kCaptionFromTop});
  if (engine::GameObject* text = caption.Find("Text"))
    ui::RectOf(*text).Place({0.5f, 1}, kCaptionTextSize, {0, -kCaptionFromTop});
}

void PlaceLyricCaptionLow(engine::GameObject& caption) {
  if (engine::GameObject* strip = caption.Find("Strip"))
    ui::RectOf(*strip).Place({0.5f, 0}, kCaptionSize, {0, kCaptionFromBottom});
  if (engine::GameObject* text = caption.Find("Text"))
    ui::RectOf(*text).Place({0.5f, 0}, kCaptionTextSize, {0, kCaptionFromBottom});
}

void RegisterSequenceTemplates(engine::Templates& templates, const fs::path& assetsFolder) {
  // Only the list of portraits now: each sheet is decoded when a sequence first needs it.
  auto portraits = std::make_shared<const Portraits>(assetsFolder);
  for (const std::string& id : portraits->ids())
    for (const char* mood : kMoods)
      templates.Register("Sequences/Portrait/" + id + "/" + mood, [portraits, id, mood = std::string(mood)](engine::GameObject& o) {
        BuildPortrait(o, portraits->Load(id), mood);
      });
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assetsFolder / "Video", ec)) {
    if (entry.path().extension() != ".mp4" && entry.path().extension() != ".webm") continue;
    const std::string name = entry.path().stem().string();
    const fs::path file = entry.path();
    templates.Register("Sequences/Video/" + name,
                       [file](engine::GameObject& o) { BuildVideo<engine::VideoPlayerComponent>(o, file); });
    templates.Register("Sequences/StreamVideo/" + name,
                       [file](engine::GameObject& o) {
                         BuildStreamVideo(o, file.string(), engine::VideoRenderMode::CameraOverlay);
                         Mark(o, true);
                       });
  }
  templates.Register(kLyricCaptionTemplate, BuildCaption);
}

}  // namespace game
