// The texts the support screens tell the player, and how a service's own message becomes a
// toast: an empty one gives way to the screen's own failure text, a very long one is cut.
// Toasts go to the current screen's ToastHolder (ToastManager). Nothing here is logged: the
// toasts may repeat what the player typed or what the service said about them.
#pragma once

#include <string>
#include <string_view>

namespace game::support {

inline constexpr std::string_view kBadEmail = "Please submit your correct email!";
inline constexpr std::string_view kNoFeedback = "Please input your feedback!";
inline constexpr std::string_view kSuccess = "Success!";
inline constexpr std::string_view kFeedbackFailed = "Submit feedback failed, please try again!";
inline constexpr std::string_view kEmailKnown = "Your email is already submitted";
inline constexpr std::string_view kSubmitFailed = "Submit failed, please try again!";

/// Letters a service message may fill in a toast before it is cut (with "...").
inline constexpr std::size_t kMaxToastLetters = 90;

/// `message` fit for a toast: `fallback` when it is empty or only spaces, cut to
/// kMaxToastLetters letters (never inside a UTF-8 letter) when longer.
std::string ToastText(std::string_view message, std::string_view fallback);

void ShowToast(std::string_view text);

}  // namespace game::support
