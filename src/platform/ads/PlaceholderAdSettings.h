// How the placeholder ad network behaves, per network and per ad kind, so a person can try
// every path by hand. Read from <data>/ads.json:
//   {"seed": 7,
//    "primary":   {"fillRate": 1, "loadFailRate": 0, "showFailRate": 0,
//                  "loadDelaySeconds": 0.5, "adSeconds": 5, "autoClose": false,
//                  "kinds": {"rewarded": {"fillRate": 0.5}, "banner": {"loadFailRate": 1}}},
//    "secondary": {"fillRate": 0.8}}
// fillRate: share of loads that get an ad ("no fill" otherwise); loadFailRate: share that
// fail with "network error"; showFailRate: share of shows that fail; adSeconds: the
// countdown before the close button works; autoClose: close by itself when the countdown
// ends (always on in headless runs, where nobody can click).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform {

struct PlaceholderAdKindSettings {
  double fillRate = 1;
  double loadFailRate = 0;
  double showFailRate = 0;
  double loadDelaySeconds = 0.5;
  double adSeconds = 5;
};

/// Without a settings file, interstitial and app-open cards come now and then (about one
/// request in three), not at every scene change; the other kinds always fill.
constexpr std::array<PlaceholderAdKindSettings, kAdKindCount> DefaultAdKinds() {
  std::array<PlaceholderAdKindSettings, kAdKindCount> kinds{};
  kinds[static_cast<std::size_t>(AdKind::Interstitial)].fillRate = 0.35;
  kinds[static_cast<std::size_t>(AdKind::AppOpen)].fillRate = 0.35;
  return kinds;
}

struct PlaceholderAdSettings {
  std::array<PlaceholderAdKindSettings, kAdKindCount> kinds = DefaultAdKinds();
  bool autoClose = false;
  /// 0: drawn from the run's seed (`--seed`; random without one).
  uint32_t seed = 0;

  const PlaceholderAdKindSettings& For(AdKind k) const { return kinds[static_cast<std::size_t>(k)]; }
  /// The settings of `network` in `file`; defaults when the file is missing, defaults and a
  /// warning when it is not valid.
  static PlaceholderAdSettings Load(const std::filesystem::path& file, const std::string& network);
};

}  // namespace platform
