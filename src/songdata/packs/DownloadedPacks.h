// Whether a song pack (named by a song's weekId) is on the device. Developer runs (--dev, the
// engine's isEditor) and runs on test bundles (useTestBundles, or the live PackAssetDelivery's
// useLocalTestBundles) read the preference "IsDownloaded" + pack name (on when above 0)
// instead; every other run asks the pack store (the live service's, else the installed
// platform one), and a run without one has no pack. Asked afresh at every call: a pack added
// to or removed from the store counts at once. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class IPackStore;
}

namespace game {

struct DownloadedPacks {
  static constexpr std::string_view kPrefPrefix = "IsDownloaded";

  /// Runs on test bundles answer from the preference, like developer runs.
  static inline bool useTestBundles = false;

  /// False for an empty name.
  static bool IsDownloaded(std::string_view packName);
  /// The answer from the preference when `fromPrefs`, else from `store` (no pack without
  /// one). False for an empty name.
  static bool IsDownloaded(std::string_view packName, bool fromPrefs, const platform::IPackStore* store);
  /// The preference key of `packName`.
  static std::string PrefKey(std::string_view packName) { return std::string(kPrefPrefix) + std::string(packName); }
};

}  // namespace game
