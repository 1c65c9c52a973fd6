// The interface art the battle HUD is dressed in, and the small makers its layout shares:
// kit frames and buttons (through the first screens' ScreenArt), the count-in words and
// digits of "ui/ratings". Every lookup answers null without a renderer or with a file
// missing, and the makers fall back to plain shapes. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "frame/screens/ScreenArt.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::hud {

inline constexpr engine::Color kInk{0.09f, 0.08f, 0.13f, 1};
inline constexpr engine::Color kCream{1.0f, 0.97f, 0.90f, 1};
inline constexpr engine::Color kDim{0.03f, 0.02f, 0.08f, 0.62f};

class HudArt {
 public:
  static HudArt Load();
  const screens::ScreenArt& screen() const { return screen_; }
  /// A frame of "ui/ratings" ("num3", "go", "failed"...); null when absent.
  engine::SpritePtr Rating(std::string_view name) const;

 private:
  screens::ScreenArt screen_;
  std::optional<engine::SpriteSheet> ratings_;
};

/// A bold label with an ink outline, centred in a `size` rectangle at `position` from the
/// parent's `anchor`.
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                        engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                        engine::Color color = kCream);
/// A kit button (`frame`, e.g. "button_mint") of `size` at `position` from the parent's centre.
engine::ui::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& label,
                           const HudArt& art, std::string_view frame, engine::Vec2 size, engine::Vec2 position,
                           int fontSize = 34);
/// A round kit button ("round_pause") or, without the art, a small labelled one.
engine::ui::Button& RoundButton(engine::GameObject& parent, const std::string& name, const HudArt& art,
                                std::string_view frame, const std::string& fallback, float size, engine::Vec2 anchor,
                                engine::Vec2 position);
/// A picture of "ui/ratings" preserving its aspect, or the text `fallback` without the art.
engine::GameObject& RatingPicture(engine::GameObject& parent, const std::string& name, const HudArt& art,
                                  std::string_view frame, const std::string& fallback, engine::Vec2 size,
                                  engine::Vec2 position);

}  // namespace game::hud
