// One pack load of PackAssetDelivery: what it fetches, who waits for it, and whether it ended
// (a load ends once: finished, failed or cancelled). Internal to the service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/packs/PackStore.h"
#include "songdata/packs/PackAssetDelivery.h"

namespace game {

struct PackAssetDelivery::PackLoad {
  std::string packName;  // the song's weekId
  std::string songId;    // the song that asked first: its plain-id map must be in the bundle
  std::vector<std::function<void()>> onSuccess;
  std::vector<std::function<void()>> onFailed;
  platform::PackRequestPtr request;  // store loads, once asked
  bool ended = false;
};

}  // namespace game
