// The kit's modal cards, shared by the battle HUD's panels and the result screen's: a full-screen
// dim that takes every touch under it, a kit card with a title plate on its top edge, a short
// message and buttons; all built closed.
#pragma once

#include <string>
#include <string_view>

#include "battle/hud/HudArt.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::hud {

struct Card {
  engine::GameObject& screen;  // the dim: the object shown and hidden
  engine::GameObject& card;
};

/// A closed dim over `canvas` holding a kit card of `size` titled `title`.
Card MakeCard(engine::GameObject& canvas, const HudArt& art, const std::string& name, const std::string& title,
              engine::Vec2 size);

/// The card's centred message, `y` from its middle.
engine::ui::Text& CardMessage(engine::GameObject& card, const std::string& text, float y, float width,
                              float height = 110, int fontSize = 26);

template <typename Fn>
engine::ui::Button& CardButton(engine::GameObject& card, const HudArt& art, const char* name, const char* label,
                               std::string_view frame, engine::Vec2 position, Fn onClick, float width = 300) {
  engine::ui::Button& button = Button(card, name, label, art, frame, {width, 96}, position, 34);
  button.onClick.AddListener(onClick);
  return button;
}

/// A click handler calling `member` on `owner` while it still exists.
template <typename Owner, typename Member>
auto CallWhileAlive(Owner& owner, Member member) {
  engine::Handle<Owner> handle = &owner;
  return [handle, member] {
    if (Owner* o = handle.get()) (o->*member)();
  };
}

}  // namespace game::hud
