// The parts of the free-play screen that its builder puts together: the header row (a
// horizontal strip of FreePlayTabHeaders made by the row's factories, ending in the search
// box) and the popup that announces an unlocked song. Both are dressed in the generated
// pieces ("freeplay/pieces": tab_plain, tab_active, week_plain, week_active, unlock_popup);
// without them they fall back to the kit's tabs and panels. Main thread only.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace game::screens {
class ScreenArt;
}

namespace game::freeplay {

class FreePlayController;
class FreePlayTabHeaderController;
class SongUI;

/// A frame of "freeplay/pieces"; null without a renderer or the sheet.
engine::SpritePtr FreePlayPiece(const char* name);

/// Height of the header row.
inline constexpr float kHeaderRowHeight = 68;

/// The header row at `top` below the column's top edge, full width: its scroll view, the
/// controller on the scroll content and the four header factories. The caller sets the
/// list and the search box.
FreePlayTabHeaderController& BuildHeaderRow(engine::GameObject& column, const screens::ScreenArt& art, float top);

/// The popup (hidden) over the whole canvas, with its display-only cell from `makeCell`;
/// sets the controller's unlockSongScreen and unlockSongUI, and a tap anywhere closes it.
void BuildUnlockPopup(engine::GameObject& canvas, const screens::ScreenArt& art, FreePlayController& controller,
                      const std::function<SongUI&(engine::GameObject& content)>& makeCell);

}  // namespace game::freeplay
