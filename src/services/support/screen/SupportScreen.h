// The support screen as the game opens it: a panel over the current screen (the settings
// panel's style: dimmed backdrop, the kit's panel with its title plate and close button)
// holding two buttons that open the forms, the four link buttons, the contact notice and the
// slot "SupportBannerSlot" of the support promotion (CloudBannerSlots.h; hidden without one). The forms (SubmitFeedbackUI,
// SubmitEmailUI) are panels on the same overlay, hidden until opened. Closing destroys it all.
#pragma once

namespace game {

class CustomerSupportController;

/// Sorting order of the support overlay: above the settings panel, below toasts and the
/// loading overlays.
inline constexpr int kSupportSortingOrder = 60;

/// Builds the overlay in the active scene and returns its controller.
CustomerSupportController& OpenSupportPanel();
/// Lets the frame open the support screen (SupportScreenView::open).
void InstallSupportScreen();

}  // namespace game
