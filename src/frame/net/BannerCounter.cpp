/*
 * Counts a click on a house banner by sending a GET whose path ends in an event name built from
 * the banner id and a date. The date has to be known first, so the hit is either sent directly
 * with the local date or chained behind the time service's reply. Both routes end in the same
 * lambda.
 */
#include "frame/net/BannerCounter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"

namespace game {

std::string CounterEventName(std::string_view id, const TimeData& date) {
  return fmt::format("{}-{}-{}-{}", id, date.year, date.month, date.day);
}

void HitBannerCounter(const std::string& id) {
  if (GameConfig::onlineServicesEnabled <= 0) return;
  const platform::BuildSettings& settings = platform::InstalledBuildSettings();
  const std::string counter = settings.Get("counterService.url");
  if (counter.empty() || !platform::HttpClient::Exists()) {
    engine::Log().info("banner counter: no counter service; click of {} not counted", id);
    return;
  }
  // Holds its own copies of the address and id, because it may run after HitBannerCounter has
  // returned. The client is checked again for the same reason.
  const auto hit = [counter, id](const TimeData& date) {
    if (!platform::HttpClient::Exists()) return;
    platform::HttpRequest request;
    request.url = counter + "/hit/quorvia/" + CounterEventName(id, date);
    request.reply = platform::ReplyKind::Text;
    platform::HttpClient::Get().Send(std::move(request), [](const platform::HttpResult&) {});
  };
  const std::string time = settings.Get("timeService.url");
  // Without a time service the local date is used and the hit goes out within this call.
  if (time.empty()) return hit(TimeData::LocalToday());
  platform::HttpRequest request;
  request.url = time + "/api/Time/current/zone";
  request.query = {{"timeZone", "Europe/Amsterdam"}};
  request.reply = platform::ReplyKind::Text;
  platform::HttpClient::Get().Send(std::move(request), [hit](const platform::HttpResult& result) {
    const std::optional<TimeData> date = result.ok() ? TimeData::Parse(result.body) : std::nullopt;
    hit(date.value_or(TimeData::LocalToday()));
  });
}

}  // namespace game
