// Analytics(): the analytics service the app installed (FileAnalytics in the game), or a
// sink that drops every event when none is (tests, tools).
#pragma once

#include "platform/analytics/Analytics.h"
#include "platform/net/Installed.h"

namespace platform {

IAnalytics& Analytics();
using AnalyticsInstallation = Installed<IAnalytics>::Guard;

}  // namespace platform
