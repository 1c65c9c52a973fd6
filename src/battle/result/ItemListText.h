// ItemListText: a label for lines of " - " separated items (the result text: "Score:1,200 -
// High score: 3,400", "Sick:5 - Good:4 - ..."). Its lines break only after a separator, so an
// item never splits over two lines and no line starts with the dash. It holds and reports the
// text exactly as given; only the drawing binds the words of each item together. Main thread
// only.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace game::result {

/// `text` with every space that may not break turned into a no-break space: only the space
/// after each " -" separator stays a break opportunity. Line breaks and tags are kept.
std::string BindListItems(std::string_view text);

class ItemListText : public engine::ui::Text {
 public:
  void Draw(engine::ui::UiDrawContext& ctx) override;
};

}  // namespace game::result
