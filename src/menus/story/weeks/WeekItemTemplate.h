// The week items of the story week panel, built from their templates: the resource
// "weekselect/" + weekId (a JSON file among the assets, "weekselect/Default" for the default
// item) names the item's art, the character standing in it and how many track lines it has:
//
//   {"art": "weekselect/week1.png", "character": "vela", "tracks": 4}
//
// An item is the art across the top with the track lines under it; with a character, the
// lines move left and the character (the first frame of its idle pose, from its sheet) stands
// at the right, bopping on every beat the panel's ticker gives it. A week without a template
// has no item of its own (the panel shows the default one); a template that does not read, or
// names a character without art, logs one line and builds what it can. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class WeekSelectItem;

struct WeekItemTemplate {
  static constexpr int kMaxTracks = 6;
  std::string art;        // a picture among the assets; empty: no art
  std::string character;  // a character id; empty: none
  int tracks = 4;         // 1..kMaxTracks

  /// None (logged with `where`) for text that is not a JSON object; unreadable or missing
  /// members keep their defaults, the track count is clamped.
  static std::optional<WeekItemTemplate> Parse(std::string_view text, std::string_view where);
  /// The template of `weekId` among the installed assets; none when there is none.
  static std::optional<WeekItemTemplate> Find(const std::string& weekId);
  /// The pictures an item of this template draws (the art, the character's sheet), for
  /// fetching ahead.
  std::vector<std::string> Pictures() const;
};

/// The item's size inside the panel.
inline constexpr engine::Vec2 kWeekItemSize{520, 340};

/// `count` track lines under the art, `width` wide, centred `x` from the item's middle.
std::vector<engine::Handle<engine::ui::Text>> WeekTrackLines(engine::GameObject& parent, engine::Color ink, int count,
                                                             float width, float x);

/// The item of `weekId` under `holder`; null when the week has no template.
WeekSelectItem* BuildWeekItem(engine::GameObject& holder, const std::string& weekId, engine::Color ink);
/// The item of a template (tests build from their own).
WeekSelectItem& BuildWeekItem(engine::GameObject& holder, const std::string& name, const WeekItemTemplate& item,
                              engine::Color ink);

}  // namespace game
