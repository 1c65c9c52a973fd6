// The frame of the list screens in the art kit: the menu backdrop over the whole window, a
// column of the reference width centred on it (on a wide window the corner buttons stay by
// the content instead of the far window edges), and at the top of the column the header: a
// round back button, the title on the kit header plate and, when asked for, a kit button on
// the right. The screens put their content in the column below `kListHeaderHeight`.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::screens {

class ScreenArt;

/// Width of the column (the canvas is never narrower).
inline constexpr float kListColumnWidth = 640;
/// What the header takes from the top of the column.
inline constexpr float kListHeaderHeight = 140;

struct ListScreen {
  engine::GameObject* column = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Button* back = nullptr;
  /// Null unless an action label was given.
  engine::ui::Button* action = nullptr;
};

/// `backdrop` false leaves the window behind the column to the screen (a camera drawing its
/// own backdrop behind world objects).
ListScreen MakeListScreen(engine::GameObject& canvas, const ScreenArt& art, const std::string& title,
                          const std::string& actionLabel = {}, bool backdrop = true);

/// The scroll view of a list screen in the column, inset 16 at the sides, 24 from the bottom
/// and `top` from the top, on the kit's dark panel; its content is left to the caller.
engine::ui::ScrollRect& MakeListScroll(engine::GameObject& column, const ScreenArt& art, const std::string& name,
                                       float top);
/// The scroll view of a list screen's rows in the column, inset 16 at the sides, 24 from the
/// bottom and `top` from the top, on the kit's dark panel; its content stacks rows (each
/// with its own preferred height) `spacing` apart, the full width.
engine::ui::ScrollRect& MakeListRows(engine::GameObject& column, const ScreenArt& art, const std::string& name,
                                     float top, float spacing);

}  // namespace game::screens
