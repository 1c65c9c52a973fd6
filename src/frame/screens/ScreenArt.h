// The generated interface art the first screens are dressed in: the kit frames ("ui/kit",
// nine-sliced by "ui/kit.json"), the icons ("ui/icons"), the mode badges ("ui/modes") and the
// whole pictures (backgrounds, the title). Everything is looked up in the running renderer's
// texture cache (a sheet when it is first asked for); without a renderer (tests) or with a
// file missing every lookup answers null and the screens fall back to the default look (the
// loader logs a missing file once).
// Main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "frame/ui/popups/PopupKit.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::screens {

class ScreenArt {
 public:
  /// The sheet Mode cuts the mode badges from (".png" and ".xml").
  static constexpr std::string_view kModesSheet = "ui/modes";

  static ScreenArt Load();

  engine::SpritePtr Kit(std::string_view name) const;
  /// The interface kit the dialogs use as well.
  const popups::PopupKit& kit() const { return kit_; }
  engine::SpritePtr Icon(std::string_view name) const;
  engine::SpritePtr Mode(std::string_view name) const;
  /// A whole picture ("ui/title.png"); null when it cannot be read.
  static engine::SpritePtr Picture(const std::string& path);

 private:
  static engine::SpritePtr From(const std::optional<engine::SpriteSheet>& sheet, std::string_view name);
  popups::PopupKit kit_;
  // The icon and mode sheets are read at their first lookup (the home screen shows no mode
  // badge, so its start never decodes them).
  mutable std::optional<engine::SpriteSheet> icons_, modes_;
  mutable bool iconsRead_ = false, modesRead_ = false;
};

/// Colours of the first screens' labels.
inline constexpr engine::Color kInk{0.20f, 0.13f, 0.32f, 1};
inline constexpr engine::Color kCream{1.0f, 0.97f, 0.90f, 1};

/// Keeps its rectangle at the picture's aspect ratio, centred on the parent: covering it when
/// that crops at most `maxCrop` of the picture, else fitting inside it (the backdrop colour
/// shows at the sides), so a backdrop is never stretched out of shape.
class CoverParent final : public engine::Component {
 public:
  /// Width over height of the picture.
  float aspect = 9.0f / 16.0f;
  float maxCrop = 0.12f;
  void LateUpdate() override;
  /// The size for a parent of `area` (canvas units).
  static engine::Vec2 SizeFor(engine::Vec2 area, float aspect, float maxCrop);
};

/// A full-screen picture behind everything, covering the screen at its own aspect ratio (a
/// plain colour without it). `maxCrop` as for CoverParent (1: always cover, for patterns).
/// Where the picture fits inside a window of another shape, the menu pattern
/// ("ui/menu_background.png"), dimmed and covering the whole window, fills the bands beside it.
engine::ui::Image& Backdrop(engine::GameObject& parent, const std::string& path, engine::Color fallback,
                            float maxCrop = 0.12f);
/// The portrait column the screens' art is drawn for: the whole window on a portrait one, a
/// 640 x 1137.78 column at the window's full height on a wider one. Corner buttons and
/// content anchor to it, so on a wide window they stay on the art, not at the far edges.
engine::ui::RectTransform& ArtColumn(engine::GameObject& parent, const std::string& name = "ArtColumn");
/// The shape of that column (width over height).
inline constexpr float kArtColumnAspect = 640.0f / 1137.7778f;

/// A sliced kit frame (a rounded panel of `fallback` without it).
engine::ui::Image& FramePanel(engine::GameObject& parent, const std::string& name, const ScreenArt& art,
                              std::string_view frame, engine::Color fallback);
/// A button on the kit frame `frame` with a bold centred label (an accent button without it).
engine::ui::Button& FrameButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                const ScreenArt& art, std::string_view frame, int fontSize = 34);
/// A square round button showing a kit frame (`frame`) or, without it, the label `fallback`.
engine::ui::Button& RoundButton(engine::GameObject& parent, const std::string& name, const ScreenArt& art,
                                std::string_view frame, const std::string& fallback);
/// A kit tab ("tab_on" / "tab_off" frames, switched by its TabLook), shown off.
engine::ui::Button& TabButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              const ScreenArt& art, int fontSize = 28);
/// A picker cell's body on `root`, `size` big: the kit cell (a rounded light panel without
/// it) as its picture, the "Selected" frame around it and a Button on it. Returns the button.
engine::ui::Button& PickerCellBody(engine::GameObject& root, const ScreenArt& art, engine::Vec2 size);
/// The label of a button made above.
engine::ui::Text* LabelOf(engine::ui::Button& button);

}  // namespace game::screens
