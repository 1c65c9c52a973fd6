// Test double of the analytics service: keeps every event's record in order.
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace platform {

// Turns each event into its JSON record with the same builder functions the file service uses and
// appends it to one public list, so a test can inspect the records directly. No time, session or
// sequence number is added, which keeps the records the same from run to run.
class AnalyticsRecorder final : public IAnalytics {
 public:
  void DesignEvent(std::string_view id, std::optional<float> value = std::nullopt) override {
    events.push_back(DesignRecord(id, value));
  }
  void ProgressionEvent(ProgressionStatus status, std::string_view key, std::optional<int> score = std::nullopt) override {
    events.push_back(ProgressionRecord(status, key, score));
  }
  void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view unitId) override {
    events.push_back(AdRecord(action, type, network, unitId));
  }
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override {
    events.push_back(ErrorRecord(severity, message));
  }

  /// Ids of the design events, in order.
  std::vector<std::string> designIds() const {
    std::vector<std::string> out;
    // Events of other kinds are skipped, and a design record without an id gives an empty string.
    for (const auto& e : events)
      if (e.value("type", "") == "design") out.push_back(e.value("id", ""));
    return out;
  }

  std::vector<nlohmann::json> events;
};

}  // namespace platform
