// The analytics service as the game calls it: design, progression, ad and error events.
// Calls never fail visibly and never block; implementations queue or drop by themselves.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AdType { Interstitial, RewardedVideo, RewardedInterstitial, AppOpen, Banner };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

std::string_view ToString(ProgressionStatus s);
std::string_view ToString(AdAction a);
std::string_view ToString(AdType t);
std::string_view ToString(ErrorSeverity s);

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  /// A design event: `id` is the event text ("Ads:FailedShow:Interstitial"), sent as given.
  virtual void DesignEvent(std::string_view id, std::optional<float> value = std::nullopt) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, std::string_view key,
                                std::optional<int> score = std::nullopt) = 0;
  virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view unitId) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
};

/// The JSON record of each kind of event, without time and session (shared by the file
/// service and the recorder, so tests see what the file gets).
nlohmann::json DesignRecord(std::string_view id, std::optional<float> value);
nlohmann::json ProgressionRecord(ProgressionStatus status, std::string_view key, std::optional<int> score);
nlohmann::json AdRecord(AdAction action, AdType type, std::string_view network, std::string_view unitId);
nlohmann::json ErrorRecord(ErrorSeverity severity, std::string_view message);

}  // namespace platform
