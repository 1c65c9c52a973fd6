// The code-built reward popup of a screen: a canvas above the screen's dialogs holding the
// scene's RewardSystem and its RewardReceivedPopup, closed. The popup is a dim over the whole
// screen with a kit card in the middle: a title plate "New reward!" on its top edge, the
// framed picture of the item (the icon form) or its text (the text form), and a round close
// button on the card's corner. Without the interface art (tests) the card falls back to plain
// panels. Main thread only.
#pragma once

namespace game {

class RewardSystem;

/// Canvas order: above the dialogs (kDialogSortingOrder), below the toasts.
inline constexpr int kRewardPopupSortingOrder = 10100;

/// Builds the canvas, the popup and the system at the root of the active scene; the system
/// becomes RewardSystem::ins.
RewardSystem& CreateRewardSystem();

}  // namespace game
