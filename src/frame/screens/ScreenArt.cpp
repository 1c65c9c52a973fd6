/*
 * Looks up interface sprites and builds the common pieces of the first screens from them:
 * backdrops, framed panels, buttons, tabs and picker cells. The builders that take a ScreenArt ask
 * it for a frame and keep a plain coloured look when the answer is null, so a screen is usable
 * without art. The kit is read in Load, while the icon and mode sheets wait for their first
 * lookup, which is why those const lookups write mutable members. A backdrop is sized later, by
 * the CoverParent put on it, since the parent's size can change.
 */
#include "frame/screens/ScreenArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/widgets/ButtonController.h"
#include "frame/widgets/TabLook.h"

namespace game::screens {
namespace {

// Reads a picture and its cut list as a pair: "ui/icons" loads "ui/icons.png" with "ui/icons.xml".
std::optional<engine::SpriteSheet> Sheet(engine::TextureCache& textures, const std::string& base) {
  auto sheet = engine::SpriteSheet::Load(textures, base + ".png", base + ".xml");
  if (!sheet) return std::nullopt;  // the loader logged why
  return std::move(*sheet);
}

}  // namespace

// Without a renderer the object comes back with its default kit, so callers need no check of their
// own.
ScreenArt ScreenArt::Load() {
  ScreenArt art;
  if (!engine::RenderSystem::Exists()) return art;
  art.kit_ = popups::PopupKit::Load();
  return art;
}

// Lets Icon and Mode answer null for a sheet that was not read or failed to load.
engine::SpritePtr ScreenArt::From(const std::optional<engine::SpriteSheet>& sheet, std::string_view name) {
  return sheet ? sheet->Find(name) : nullptr;
}

engine::SpritePtr ScreenArt::Kit(std::string_view name) const { return kit_.Find(name); }

engine::SpritePtr ScreenArt::Icon(std::string_view name) const {
  // The flag stays false while there is no renderer, so an early lookup does not use up the single
  // attempt. Once it is set, a sheet that failed to load is not tried again, and not logged again,
  // by later lookups.
  if (!iconsRead_ && engine::RenderSystem::Exists()) {
    iconsRead_ = true;
    icons_ = Sheet(engine::RenderSystem::Get().textures(), "ui/icons");
  }
  return From(icons_, name);
}

engine::SpritePtr ScreenArt::Mode(std::string_view name) const {
  if (!modesRead_ && engine::RenderSystem::Exists()) {
    modesRead_ = true;
    modes_ = Sheet(engine::RenderSystem::Get().textures(), std::string(kModesSheet));
  }
  return From(modes_, name);
}

engine::SpritePtr ScreenArt::Picture(const std::string& path) {
  if (!engine::RenderSystem::Exists()) return nullptr;
  engine::TexturePtr texture = engine::RenderSystem::Get().textures().Get(path);
  return texture ? engine::Sprite::WholeTexture(texture) : nullptr;
}

namespace {
constexpr engine::Color kBackdropDim{0.7f, 0.7f, 0.78f, 1};
constexpr const char* kWidePattern = "ui/menu_background.png";
}  // namespace

// Runs each frame, so the picture follows a resized window without anyone telling it.
void CoverParent::LateUpdate() {
  auto& rect = engine::ui::RectOf(gameObject());
  const engine::ui::RectTransform* parent = rect.parentRect();
  if (!parent || aspect <= 0) return;
  const engine::Vec2 area = parent->size();
  // SizeFor divides by both sides of the area; a parent that has no size yet is left for a later
  // frame.
  if (area.x <= 0 || area.y <= 0) return;
  rect.Place({0.5f, 0.5f}, SizeFor(area, aspect, maxCrop));
}

// Works out the covering size first, then the share of the picture that would fall outside the
// area. With aspect 0.5625 and maxCrop 0.12, an area of 640 x 1280 gives a cover of 720 x 1280,
// crop 0.11, which is kept. An area of 1280 x 720 would need 1280 x 2276, crop 0.68, so the
// picture is fitted at 405 x 720 instead.
engine::Vec2 CoverParent::SizeFor(engine::Vec2 area, float aspect, float maxCrop) {
  const bool wider = area.x / area.y > aspect;
  const engine::Vec2 cover = wider ? engine::Vec2{area.x, area.x / aspect} : engine::Vec2{area.y * aspect, area.y};
  const float crop = wider ? 1 - area.y / cover.y : 1 - area.x / cover.x;
  if (crop <= maxCrop) return cover;
  // Fitting uses the opposite side from covering: the full height in a wider area, the full width
  // in a narrower one.
  return wider ? engine::Vec2{area.y * aspect, area.y} : engine::Vec2{area.x, area.x / aspect};
}

engine::ui::Image& Backdrop(engine::GameObject& parent, const std::string& path, engine::Color fallback,
                            float maxCrop) {
  // Created before the picture so that it lies behind it; it shows wherever a fitted picture
  // leaves bands.
  engine::ui::Image& fill = engine::ui::CreatePanel(parent, "BackgroundFill", fallback, 0);
  fill.rectTransform().Stretch();
  fill.raycastTarget = false;
  engine::ui::Image& image = engine::ui::CreatePanel(parent, "Background", fallback, 0);
  image.rectTransform().Stretch();
  image.raycastTarget = false;
  if (engine::SpritePtr picture = ScreenArt::Picture(path)) {
    const engine::Rect r = picture->rect;
    // With maxCrop 1 the picture covers in every case, leaves no bands, and the pattern is not
    // fetched.
    engine::SpritePtr pattern = maxCrop < 1 ? ScreenArt::Picture(kWidePattern) : nullptr;
    if (pattern && pattern->rect.height > 0) {
      // The bands beside a fitted picture: the quiet menu pattern, covering, dimmed.
      engine::ui::Image& wide = engine::ui::CreatePanel(fill.gameObject(), "Wide", kBackdropDim, 0);
      const engine::Rect pr = pattern->rect;
      wide.sprite = std::move(pattern);
      wide.raycastTarget = false;
      // The pattern has its own CoverParent with maxCrop 1, so it fills the window whatever its
      // shape.
      auto& cover = wide.gameObject().AddComponent<CoverParent>();
      cover.aspect = pr.width / pr.height;
      cover.maxCrop = 1;
    }
    image.sprite = std::move(picture);
    // The panel was made in the fallback colour, which would tint the picture; white shows it
    // unchanged.
    image.SetColor(engine::Color::white());
    // A picture of height 0 has no usable ratio; it stays stretched over the parent.
    if (r.height > 0) {
      auto& cover = image.gameObject().AddComponent<CoverParent>();
      cover.aspect = r.width / r.height;
      cover.maxCrop = maxCrop;
    }
  }
  return image;
}

engine::ui::RectTransform& ArtColumn(engine::GameObject& parent, const std::string& name) {
  engine::ui::RectTransform& column = engine::ui::CreateRect(parent, name);
  auto& fitter = column.gameObject().AddComponent<engine::ui::AspectRatioFitter>();
  fitter.aspectMode = engine::ui::AspectMode::ColumnInParent;
  fitter.aspectRatio = kArtColumnAspect;
  return column;
}

engine::ui::Image& FramePanel(engine::GameObject& parent, const std::string& name, const ScreenArt& art,
                              std::string_view frame, engine::Color fallback) {
  return popups::KitPanel(parent, name, art.kit(), frame, fallback, 2);
}

engine::ui::Button& FrameButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                const ScreenArt& art, std::string_view frame, int fontSize) {
  engine::ui::Button& button = engine::ui::CreateButton(parent, name, label);
  // The default button look stays untouched when the kit has no such frame; only the label styling
  // below applies in both cases.
  if (engine::SpritePtr sprite = art.Kit(frame)) {
    auto* image = button.gameObject().GetComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::ui::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 2;
    image->SetColor(engine::Color::white());
  }
  if (engine::ui::Text* text = LabelOf(button)) {
    text->fontSize = fontSize;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->outlineWidth = 2;
    text->outlineColor = engine::Color{0, 0, 0, 0.35f};
  }
  button.gameObject().AddComponent<ButtonController>();
  return button;
}

engine::ui::Button& RoundButton(engine::GameObject& parent, const std::string& name, const ScreenArt& art,
                                std::string_view frame, const std::string& fallback) {
  // Looked up before the button is made, because the label depends on it: empty over a picture,
  // `fallback` without one.
  engine::SpritePtr sprite = art.Kit(frame);
  engine::ui::Button& button = engine::ui::CreateButton(parent, name, sprite ? "" : fallback);
  if (sprite) {
    auto* image = button.gameObject().GetComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::ui::ImageType::Simple;
    image->preserveAspect = true;
    image->SetColor(engine::Color::white());
  }
  button.gameObject().AddComponent<ButtonController>();
  return button;
}

// Adds the RectTransform, Image and Button to `root` itself, so `root` should arrive without them.
engine::ui::Button& PickerCellBody(engine::GameObject& root, const ScreenArt& art, engine::Vec2 size) {
  namespace ui = engine::ui;
  root.AddComponent<ui::RectTransform>().SetSizeDelta(size);
  auto& back = root.AddComponent<ui::Image>();
  if (engine::SpritePtr cell = art.Kit("cell")) {
    back.sprite = std::move(cell);
    back.type = ui::ImageType::Sliced;
    back.pixelsPerUnitMultiplier = 2;
  } else {
    back.SetColor(ui::theme::kPanelLight);
    back.cornerRadius = ui::theme::kRadius;
  }
  ui::Image& selected = FramePanel(root, "Selected", art, "cell_selected", ui::theme::kAccent);
  selected.raycastTarget = false;
  // A negative inset makes the frame larger than the cell, by 4 units a side with the kit art and
  // by 6 without, so it shows around the edge. The frame is left active here; showing it only on
  // the chosen cell is up to the caller.
  selected.rectTransform().Stretch(art.Kit("cell_selected") ? -4 : -6);
  auto& button = root.AddComponent<ui::Button>();
  button.targetGraphic = &back;
  return button;
}

engine::ui::Button& TabButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              const ScreenArt& art, int fontSize) {
  engine::ui::Button& button = FrameButton(parent, name, label, art, "tab_off", fontSize);
  auto& look = button.gameObject().AddComponent<TabLook>();
  look.onSprite = art.Kit("tab_on");
  look.offSprite = art.Kit("tab_off");
  // Called after both sprites are set, since the look switches between them.
  look.Show(false);
  return button;
}

engine::ui::Text* LabelOf(engine::ui::Button& button) {
  return button.gameObject().GetComponentInChildren<engine::ui::Text>(true);
}

}  // namespace game::screens
