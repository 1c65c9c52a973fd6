// AdNetworks(): the two ad networks the app installed (placeholders on the desktop, scripted
// fakes in tests). Either pointer is null when that network is not installed.
#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/net/Installed.h"

namespace platform {

struct AdNetworkSet {
  IAdNetwork* primary = nullptr;    // banner, interstitial, rewarded, rewarded interstitial, app open
  IAdNetwork* secondary = nullptr;  // one interstitial and one rewarded placement
};

inline const AdNetworkSet& AdNetworks() {
  static const AdNetworkSet none{};
  const AdNetworkSet* installed = Installed<AdNetworkSet>::get();
  return installed ? *installed : none;
}
using AdNetworksInstallation = Installed<AdNetworkSet>::Guard;

}  // namespace platform
