// Builds the week strip: a horizontal scroll view of week items (a cell with the opponent's
// icon, the week's name, the lock over it and the clear mark in its corner) over a progress
// slider. Used by the week panel and by the result screen's week-clear panel.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

namespace screens {
class ScreenArt;
}
class WeekProgressionUI;

/// The strip, `size` big, centred at `position` from the bottom centre of `parent`.
WeekProgressionUI& BuildWeekStrip(engine::GameObject& parent, const screens::ScreenArt& art, engine::Vec2 size,
                                  engine::Vec2 position);

}  // namespace game
