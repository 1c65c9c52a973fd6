// ExtendedRequest: the common start of the web services' request bodies: which install asks,
// from which game, on which system. Filled when it is made:
//  - deviceId: the private install id (IDevice::deviceId()) by default. The leaderboard, where
//    other players read it, passes the public player id (IDevice::playerId()) instead.
//  - gamePackageId: the app's package id.
//  - os: build setting "services.os", "android" when unset.
// A derived request starts its shape with ExtendedFields<Derived>(), so these three keys come
// first in its JSON.
#pragma once

#include <string>

#include "services/web/IRequestBody.h"

namespace game {

struct ExtendedRequest {
  std::string deviceId;
  std::string gamePackageId;
  std::string os;

  /// deviceId = the private install id.
  ExtendedRequest();
  /// deviceId = `id` (the public player id for the leaderboard).
  explicit ExtendedRequest(std::string id);

  static const platform::JsonRecord<ExtendedRequest>& Shape();

  /// A shape for a record derived from ExtendedRequest, with the three fields first.
  template <typename Derived>
  static platform::JsonRecord<Derived> ExtendedFields() {
    using S = std::string Derived::*;
    return platform::JsonRecord<Derived>()
        .Field("deviceId", static_cast<S>(&ExtendedRequest::deviceId))
        .Field("gamePackageId", static_cast<S>(&ExtendedRequest::gamePackageId))
        .Field("os", static_cast<S>(&ExtendedRequest::os));
  }

  static constexpr const char* kOsSetting = "services.os";
  static constexpr const char* kDefaultOs = "android";
};

}  // namespace game
