// GeoStandIn: the country lookup's stand-in. GET /json answers {"status": "success",
// "countryCode": ...}: the section's "countryCode" of services.json ("US" when it names none).
#pragma once

#include "services/standin/StandInService.h"

namespace game {

class GeoStandIn final : public StandInService {
 public:
  using StandInService::StandInService;

 protected:
  platform::LocalReply Serve(const platform::LocalRequest& request) override;
};

}  // namespace game
