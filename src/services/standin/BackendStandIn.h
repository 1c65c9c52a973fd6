// BackendStandIn: the game backend's stand-in, with the house banners' backup store, date
// service and click counter at the same origin. services.json:
//   "backend": {"banners": "banners/house.json"}
// names a banner list file ({"list": [records]}, relative to the data folder). Pictures the
// records point at can sit beside it: GET /files/<name> answers the file <name> of that
// folder (a plain name, no folders). Paths:
//   POST /callback                (credential headers checked) {"get_banner_ads": true, ...}
//                                 → the list; any other request → "No have function"
//   GET  /ads_master.json         → the list (the backup store; no credentials)
//   GET  /api/Time/current/zone   → {"year", "month", "day"} of today (UTC)
//   GET  /hit/quorvia/<name>      → {"value": hits}; hits kept in <data>/services/backend.json
// Without a list file (or with an unreadable one) the list answers are "{}" (no data).
#pragma once

#include "services/standin/StandInService.h"

namespace game {

class BackendStandIn final : public StandInService {
 public:
  using StandInService::StandInService;

 protected:
  bool NeedsKey(std::string_view path) const override { return path == "/callback"; }
  platform::LocalReply Serve(const platform::LocalRequest& request) override;

 private:
  platform::LocalReply BannerList() const;
  platform::LocalReply File(std::string_view name) const;
  platform::LocalReply Hit(std::string name) const;
};

}  // namespace game
