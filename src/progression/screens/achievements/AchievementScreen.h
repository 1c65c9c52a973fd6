// The look of the achievement screen: a dimmed panel over the screen with the title, a close
// button and the scrolling list, and the list's rows. A row is a kit cell (gold-framed once
// collected): the badge at the left with the character face on its corner and, while
// uncollected, a dim and a lock over it; at its right the title (bold, wrapped), the
// description (wrapped), the progress bar with its "1 / 3" and the reward lines. Each row is
// laid out to its texts when shown (never shorter than kRowMinHeight); tapping it follows its
// shortcut. Main thread only.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class AchievementCenterController;
class AchievementItemController;

namespace screens {
class ScreenArt;
}

namespace achievementscreen {

inline constexpr float kRowMinHeight = 136;

/// The panel on `canvas`, closed; its list reads the installed catalogue.
AchievementCenterController& BuildAchievementCenter(engine::GameObject& canvas, const screens::ScreenArt& art);

/// One row under `parent`, `width` wide, empty until shown.
AchievementItemController& MakeRow(engine::GameObject& parent, const screens::ScreenArt& art, float width);

}  // namespace achievementscreen
}  // namespace game
