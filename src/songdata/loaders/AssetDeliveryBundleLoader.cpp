#include "songdata/loaders/AssetDeliveryBundleLoader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/packs/PackStoreAccess.h"
#include "songdata/loaders/AssetMatch.h"

namespace game {

namespace {

/// Waits for the request a frame at a time. The first time it waits for Wi-Fi the store's
/// mobile-data dialog is shown and the wait holds for the answer; a refusal (or a request that
/// ends unanswered without being delivered) sets *refused and ends the wait at once.
engine::Routine WaitForRequest(platform::IPackStore& store, platform::PackRequestPtr request,
                               std::shared_ptr<bool> refused) {
  auto answer = std::make_shared<std::optional<bool>>();
  bool asked = false;
  while (!request->isDone()) {
    const bool ask = !asked && request->status() == platform::PackStatus::WaitingForWifi;
    if (ask) {
      asked = true;
      store.ShowConfirmationDialog([answer](bool accepted) { *answer = accepted; });
    }
    // One wait at the top of the loop body (no co_await inside a branch: see Routine.h).
    engine::Until wait([ask, answer, request, frame = engine::RoutineFrame()] {
      return ask ? answer->has_value() || request->isDone() : engine::RoutineFrame() > frame;
    });
    co_await wait;
    if (ask && !answer->value_or(request->status() == platform::PackStatus::Completed)) {
      *refused = true;
      co_return;
    }
  }
}

}  // namespace

AssetDeliveryBundleLoader::~AssetDeliveryBundleLoader() {
  if (bundle_) bundle_->Unload();
}

engine::Routine AssetDeliveryBundleLoader::LoadWith(LoadCallPtr call) {
  engine::Debug().debug("{}, {}", packName, assetName);
  platform::IPackStore* store = store_ ? store_ : platform::Packs();
  if (packName.empty() || assetName.empty() || GameConfig::useAssetPackBundles == 0 || !store) {
    if (!store && GameConfig::useAssetPackBundles != 0) engine::Log().warn("pack '{}': no pack store installed", packName);
    std::any step = call->Fail("asset packs are off, or no pack or asset name");
    if (step.has_value()) co_yield step;
    co_return;
  }

  platform::PackRequestPtr request = store->Request(packName);
  auto refused = std::make_shared<bool>(false);
  engine::Routine waiting = WaitForRequest(*store, request, refused);
  co_await std::move(waiting);
  if (*refused) {
    request->Cancel();
    engine::Log().error("Couldn't load pack {} : {}", packName, "mobile data download refused");
    std::any step = call->Fail("mobile data download refused");
    if (step.has_value()) co_yield step;
    co_return;
  }
  // "GABDG" <= 0 waits one more frame; either way the outcome is reported below.
  for (int extra = GameConfig::awaitAssetPackRequest <= 0 ? 1 : 0; extra > 0; --extra) co_await engine::NextFrame{};

  engine::Component* component = nullptr;
  if (request->status() == platform::PackStatus::Completed && request->error() == platform::PackError::NoError) {
    if (!bundle_ || !bundle_->isOpen()) bundle_ = engine::AssetBundle::Open(request->folder());
    if (bundle_) {
      const auto names = bundle_->GetAllAssetNames();
      engine::Debug().debug("Downloaded asset bundle: {}", packName);
      engine::Debug().debug("{}", fmt::join(names, ", "));
      const auto chosen = MatchAsset(names, assetName);
      const auto made = chosen ? bundle_->LoadTemplate(*chosen) : nullptr;
      if (made) component = call->Take(*made, "pack " + packName + " asset " + *chosen);
    }
  }
  if (component) {
    engine::Log().info("loaded {} from the asset pack {}", call->query().typeName, packName);
  } else {
    engine::Log().error("Couldn't load pack {} : {}", packName, assetName);
    request->Cancel();
  }
  std::any step = component ? call->Succeed(*component) : call->Fail("pack " + packName + " gave no " + assetName);
  if (step.has_value()) co_yield step;
}

}  // namespace game
