/*
 * LoadWith opens the bundle if needed, picks an asset, has the call instantiate it and reports
 * once at the end, with `reason` rewritten along the way so that a failure names the last stage
 * reached.
 */
#include "songdata/loaders/AssetBundleObjectLoader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "songdata/loaders/AssetMatch.h"

namespace game {

AssetBundleObjectLoader::~AssetBundleObjectLoader() {
  engine::Debug().debug("DISPOSE");
  if (bundle_) bundle_->Unload();
}

engine::Routine AssetBundleObjectLoader::LoadWith(LoadCallPtr call) {
  engine::Component* component = nullptr;
  std::string reason = "no bundle path";
  if (!bundlePath.empty()) {
    engine::Debug().debug("START LOAD OBJECT FROM STREAMING ASSET: {}", bundlePath);
    // A bundle still open from an earlier load is reused, so a repeated load does not open the
    // file again.
    if (!bundle_ || !bundle_->isOpen()) bundle_ = engine::AssetBundle::Open(bundlePath);
    reason = "bundle " + bundlePath + " did not open";
    if (bundle_) {
      const auto names = bundle_->GetAllAssetNames();
      engine::Log().info("bundle {} holds: {}", bundlePath, fmt::join(names, ", "));
      const auto chosen = MatchAsset(names, assetName);
      engine::Log().info("bundle {}: asset for '{}': {}", bundlePath, assetName, chosen.value_or("none"));
      reason = "no asset '" + assetName + "' in " + bundlePath;
      const auto made = chosen ? bundle_->LoadTemplate(*chosen) : nullptr;
      if (made) component = call->Take(*made, "bundle " + bundlePath + " asset " + *chosen);
    }
  }
  // A quiet call returns an empty step, which must not be yielded; its caller reads the outcome
  // from the call.
  std::any step = component ? call->Succeed(*component) : call->Fail(reason);
  if (step.has_value()) co_yield step;
}

}  // namespace game
