// The look of the notification stack: a canvas of its own above the screen's dialogs, the
// rows stacked from the top of the screen's portrait column (clear of the result screen's
// buttons at the bottom; a song result places them itself). A row is a bright kit panel with the badge at the left, the title
// and description (fitted to the row) and the character face at the right; tapping a row
// hides the stack. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class AchievementNotificationController;

inline constexpr int kAchievementNotificationSortingOrder = 15000;
/// A row's width (canvas units).
inline constexpr float kAchievementRowWidth = 590;

/// Stands the rows where a song result leaves room for them (ResultRowsPlacement).
void PlaceRowsForSongResult(AchievementNotificationController& panel);

/// The notification panel of the active scene, hidden until it shows something.
engine::Handle<engine::Component> CreateAchievementNotificationPanel();

}  // namespace game
