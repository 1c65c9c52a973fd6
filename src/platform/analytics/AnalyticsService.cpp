/*
 * Gives callers a usable analytics object at all times, falling back to one whose methods do
 * nothing, so no call site needs a null check.
 */
#include "platform/analytics/AnalyticsService.h"

namespace platform {
namespace {

class DroppingAnalytics final : public IAnalytics {
 public:
  void DesignEvent(std::string_view, std::optional<float>) override {}
  void ProgressionEvent(ProgressionStatus, std::string_view, std::optional<int>) override {}
  void AdEvent(AdAction, AdType, std::string_view, std::string_view) override {}
  void ErrorEvent(ErrorSeverity, std::string_view) override {}
};

}  // namespace

IAnalytics& Analytics() {
  static DroppingAnalytics dropping;
  // Looked up on each call, so a newly installed service is used from the next call on.
  IAnalytics* installed = Installed<IAnalytics>::get();
  return installed ? *installed : dropping;
}

}  // namespace platform
