// ApplicationClient: the hub of the web service clients, a component kept across scene loads
// and reached as ApplicationClient::Instance(). It owns one client per service, made on
// first use with the hub as its host (so the clients' requests run as the hub's routines)
// and kept for the run. The service clients add their accessors on top of Client<C>().
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "frame/core/Singleton.h"
#include "services/web/ApiClientBase.h"

namespace game {

class LeaderboardApiClient;

class ApplicationClient final : public Singleton<ApplicationClient> {
 public:
  static constexpr std::string_view kTypeName = "ApplicationClient";

  /// The client of type C (constructible from the host component), made on first use.
  template <typename C>
  C& Client() {
    std::unique_ptr<ApiClientBase>& slot = clients_[std::type_index(typeid(C))];
    if (!slot) slot = std::make_unique<C>(static_cast<engine::Component&>(*this));
    return static_cast<C&>(*slot);
  }

  /// The leaderboard's client (defined with it).
  LeaderboardApiClient& LeaderboardClient();

  std::size_t clientCount() const { return clients_.size(); }

 private:
  std::map<std::type_index, std::unique_ptr<ApiClientBase>> clients_;
};

}  // namespace game
