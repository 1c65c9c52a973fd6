// Values of the ad networks: kinds of ads and what loads and shows end with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };
inline constexpr int kAdKindCount = 5;

std::string_view ToString(AdKind kind);
/// "interstitial", "rewarded", "rewardedInterstitial", "appOpen", "banner" (settings keys).
std::string_view SettingsKey(AdKind kind);
/// Rewarded and rewarded-interstitial ads pay out.
bool PaysReward(AdKind kind);

struct AdLoadResult {
  bool ok = false;
  std::string message{};  // why it failed ("no fill", "network error" ...)
};

enum class AdShowEnd {
  Completed,     // watched and closed; a rewarded kind paid out (onReward ran first)
  Skipped,       // left early; no reward
  FailedToShow,  // never on screen (nothing loaded, or the network refused)
};

std::string_view ToString(AdShowEnd end);

struct AdShowResult {
  AdShowEnd end = AdShowEnd::FailedToShow;
  bool rewarded = false;
  std::string message{};
};

struct AdPaidEvent {
  std::string currency = "USD";
  int64_t valueMicros = 0;
};

/// What a show reports. Every callback may be empty. For one Show: onPresented (and onPaid)
/// once the ad is on screen, onReward before the end of a rewarded view that paid out, and
/// onEnd exactly once, last.
struct AdShowCallbacks {
  std::function<void()> onPresented{};
  std::function<void(const AdPaidEvent&)> onPaid{};
  std::function<void()> onReward{};
  std::function<void(const AdShowResult&)> onEnd{};
};

}  // namespace platform
