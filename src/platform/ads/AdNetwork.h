// One ad network, as the game's ad manager drives it. Every callback arrives on the main
// thread, on a later frame than the call that caused it (never inside the call), and in the
// order the network produced them. Each Load ends with exactly one load callback; each Show
// with exactly one onEnd. Callbacks still queued when the network is destroyed are dropped
// without running. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/ads/AdTypes.h"

namespace platform {

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  /// "primary", "secondary" ...: used in logs and analytics.
  virtual const std::string& name() const = 0;

  /// Starts the network; `done`(ok, message) on a later frame.
  virtual void Initialize(std::function<void(bool ok, const std::string& message)> done) = 0;
  virtual bool initialized() const = 0;

  /// Requests an ad of `kind` for the ad unit `unitId`, dropping the one held for that kind.
  /// `done` runs once when it loaded or failed to.
  virtual void Load(AdKind kind, const std::string& unitId, std::function<void(const AdLoadResult&)> done) = 0;
  /// An ad of `kind` is loaded and not yet shown.
  virtual bool IsLoaded(AdKind kind) const = 0;
  /// Drops the ad held for `kind` (a load in flight still reports, but its ad is not kept).
  virtual void Release(AdKind kind) = 0;

  /// Shows the loaded ad of `kind` (not Banner) and uses it up. Without one, or while another
  /// full-screen ad is showing, onEnd reports FailedToShow.
  virtual void Show(AdKind kind, AdShowCallbacks callbacks) = 0;
  /// A full-screen ad is on screen.
  virtual bool showing() const = 0;

  /// The banner (load it with Load(AdKind::Banner, ...)): shown at the bottom while visible.
  virtual void SetBannerVisible(bool visible) = 0;
  virtual bool bannerVisible() const = 0;
  /// Size in pixels of the loaded banner; {0, 0} without one.
  virtual std::pair<int, int> bannerSize() const = 0;
};

}  // namespace platform
