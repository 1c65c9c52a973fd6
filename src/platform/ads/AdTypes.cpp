/*
 * Gives ad kinds and show endings their fixed texts, one set worded for reading and one spelled as
 * settings keys, and tells which kinds pay out.
 */
#include "platform/ads/AdTypes.h"

namespace platform {

std::string_view ToString(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewarded interstitial";
    case AdKind::AppOpen: return "app open";
    case AdKind::Banner: return "banner";
  }
  return "?";
}

// Differs from ToString for two kinds, "rewardedInterstitial" and "appOpen".
// PlaceholderAdSettings::Load looks these spellings up under "kinds", so a changed one makes
// existing entries fall back to the network's common values.
std::string_view SettingsKey(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewardedInterstitial";
    case AdKind::AppOpen: return "appOpen";
    case AdKind::Banner: return "banner";
  }
  return "?";
}

bool PaysReward(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

std::string_view ToString(AdShowEnd end) {
  switch (end) {
    case AdShowEnd::Completed: return "completed";
    case AdShowEnd::Skipped: return "skipped";
    case AdShowEnd::FailedToShow: return "failed to show";
  }
  return "?";
}

}  // namespace platform
