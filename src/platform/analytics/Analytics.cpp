/*
 * Builds the JSON records for analytics events, one function per event type, each marked by its
 * "type" field. The ToString overloads supply the words stored in the records, so changing one
 * changes the recorded data and not just a label.
 */
#include "platform/analytics/Analytics.h"

namespace platform {

std::string_view ToString(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "?";
}

std::string_view ToString(AdAction a) {
  switch (a) {
    case AdAction::Request: return "Request";
    case AdAction::Loaded: return "Loaded";
    case AdAction::Show: return "Show";
    case AdAction::FailedShow: return "FailedShow";
    case AdAction::Clicked: return "Clicked";
    case AdAction::RewardReceived: return "RewardReceived";
  }
  return "?";
}

std::string_view ToString(AdType t) {
  switch (t) {
    case AdType::Interstitial: return "Interstitial";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::RewardedInterstitial: return "RewardedInterstitial";
    case AdType::AppOpen: return "AppOpen";
    case AdType::Banner: return "Banner";
  }
  return "?";
}

// Lower case, unlike the other names here; ErrorRecord stores it as it stands.
std::string_view ToString(ErrorSeverity s) {
  switch (s) {
    case ErrorSeverity::Debug: return "debug";
    case ErrorSeverity::Info: return "info";
    case ErrorSeverity::Warning: return "warning";
    case ErrorSeverity::Error: return "error";
    case ErrorSeverity::Critical: return "critical";
  }
  return "?";
}

namespace {
using nlohmann::json;
// Copies the view into an owned string, so a record stays valid after the caller's text is gone.
json Text(std::string_view s) { return json(std::string(s)); }
}  // namespace

json DesignRecord(std::string_view id, std::optional<float> value) {
  json r = {{"type", "design"}, {"id", Text(id)}};
  // Tests for presence, not for zero: a value of 0 is written, and without a value the key is
  // absent, not null. The float is stored as a double, so 0.1f reads back as about 0.100000001.
  if (value) r["value"] = *value;
  return r;
}

json ProgressionRecord(ProgressionStatus status, std::string_view key, std::optional<int> score) {
  json r = {{"type", "progression"}, {"status", Text(ToString(status))}, {"key", Text(key)}};
  if (score) r["score"] = *score;
  return r;
}

json AdRecord(AdAction action, AdType type, std::string_view network, std::string_view unitId) {
  // The library makes an object from nested braces only when each inner pair starts with a string;
  // otherwise the same braces would give an array.
  return {{"type", "ad"}, {"action", Text(ToString(action))}, {"adType", Text(ToString(type))},
          {"network", Text(network)}, {"unit", Text(unitId)}};
}

json ErrorRecord(ErrorSeverity severity, std::string_view message) {
  return {{"type", "error"}, {"severity", Text(ToString(severity))}, {"message", Text(message)}};
}

}  // namespace platform
