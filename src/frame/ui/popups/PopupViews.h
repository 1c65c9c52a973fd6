// The code-built dialogs of a screen, each on its own canvas at the root of the scene being
// built (above the screen, below its toasts and the loading overlays), closed at first (the rate panel waits below the screen):
//  - CreateCommonPopup: a dimming touch-out button, a kit panel with a title, a message and
//    four stacked buttons (the shown ones packed at the bottom);
//  - CreateSomethingWentWrong: a dimmed panel with a title ("Something went wrong" unless the
//    caller names another), the warning text and an "OK" button that hides it;
//  - CreateRatePopup: a panel that waits below the screen and slides in when shown (its
//    `popup` is the panel itself).
// Main thread only.
#pragma once

namespace game {

class CommonPopup;
class RatePopup;
class SomethingWentWrong;

/// Canvas order of a screen's dialogs.
inline constexpr int kDialogSortingOrder = 10000;

CommonPopup& CreateCommonPopup();
SomethingWentWrong& CreateSomethingWentWrong();
RatePopup& CreateRatePopup();

}  // namespace game
