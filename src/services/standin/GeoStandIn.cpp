/*
 * Answers one GET path from the section's config and leaves everything else to the base class's
 * 404, keeping no state between requests.
 */
#include "services/standin/GeoStandIn.h"

namespace game {

platform::LocalReply GeoStandIn::Serve(const platform::LocalRequest& request) {
  if (request.method != platform::HttpMethod::Get || request.path != "/json") return StandInService::Serve(request);
  const auto code = config().find("countryCode");
  const std::string country = code != config().end() && code->is_string() ? code->get<std::string>() : "US";
  return Json({{"status", "success"}, {"countryCode", country}});
}

}  // namespace game
