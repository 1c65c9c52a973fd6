// UiUtil: small helpers bound to buttons. Main thread only.
#pragma once

namespace game {

struct UiUtil {
  /// Opens the game's store page (GameConfig::storePageUrl) through the device service; an
  /// empty or non-https link, or no device service, logs and opens nothing.
  static void OpenStore();
};

}  // namespace game
