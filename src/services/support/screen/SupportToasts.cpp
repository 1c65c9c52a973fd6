/*
 * Turns a service message into a text short enough for a toast, and passes toast texts on to
 * ToastManager.
 */
#include "services/support/screen/SupportToasts.h"

#include "engine/ui/TextLayout.h"
#include "frame/ui/popups/ToastManager.h"

namespace game::support {

std::string ToastText(std::string_view message, std::string_view fallback) {
  if (message.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::string(fallback);
  if (engine::ui::Utf8Length(message) <= kMaxToastLetters) return std::string(message);
  // Three letters are kept free for the dots: a 100-letter message keeps at most 87, so the result
  // stays within 90.
  std::string cut(message.substr(0, engine::ui::Utf8Offset(message, kMaxToastLetters - 3)));
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + "...";
}

void ShowToast(std::string_view text) { ToastManager::Instance()->showToast(std::string(text)); }

}  // namespace game::support
