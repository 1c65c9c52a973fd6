// PackAssetDelivery: the game's AssetDeliveryDownload. A song's map either ships in the
// resource store ("maps/" + name) or arrives in the pack named by the song's weekId, whose
// bundle lists the week's maps by name (the song id, or the id with its difficulty suffix).
// The service fetches and opens a song's pack, keeps the one pack bundle opened last, and
// hands out map templates from it or from the resource store.
//
// Where packs come from:
//  - normally the installed platform pack store (`store` when set, else platform::Packs()):
//    the request's progress is shown on the scene loading overlay as "Downloading data...N%";
//    a request waiting for Wi-Fi shows the store's mobile-data dialog once: an acceptance
//    lets it go on, a refusal or no answer (the dialog dropped, or confirmationTimeout real
//    seconds without one) cancels the request and fails the load;
//  - with useLocalTestBundles, the bundle folder FileUtils::StreamingAssetUrl(weekId) (or
//    streamingFolder / weekId when set); a bundle that opened sets the preference
//    "IsDownloaded" + weekId to 1.
//
// Loads run one at a time. LoadPack for the pack that is loading joins that load (no second
// request; every caller's callbacks run once when it ends). LoadPack for another pack first
// cancels the running load: its request is cancelled, its onFailed callbacks run once, and
// nothing it opened stays open. A finished load's bundle stays open (across scene loads)
// until the next LoadPack closes it; map copies already instantiated keep what they draw
// with (shared ownership), only the bundle's own templates go. A service that is destroyed
// cancels its running request and closes its bundle; nobody is called back then.
//
// A load fails (isDone set, no bundle, one error line "Couldn't load pack {week} : {why}")
// when the store reports an error code (named in the line), the pack's bundle is missing or
// corrupt, or it lacks the song's plain-id map. Nothing throws. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/RoutineRunner.h"
#include "engine/resources/AssetBundle.h"
#include "frame/views/AssetDelivery.h"

namespace platform {
class IPackStore;
}

namespace game {

class PackAssetDelivery final : public AssetDeliveryDownload {
 public:
  static constexpr std::string_view kLoadFromServer = "This song is load from server";
  static constexpr std::string_view kAllLoaded = "All asset packs loaded";
  static constexpr std::string_view kTestBundleError = "TEST_GAME : Error loading asset bundle : ";

  /// The live service: the existing PackAssetDelivery, or a new one on a persistent object
  /// that becomes `ins` (a stand-in service is destroyed and replaced).
  static PackAssetDelivery& Create();

  // ---- State ----
  /// The last pack load has finished, with success or failure.
  bool isDone = false;
  /// The pack bundle opened last; null while a load runs and after a failed one.
  engine::AssetBundlePtr loadedBundle;
  /// The week id of loadedBundle; "" while a load runs.
  std::string loadedPackName;

  // ---- Settings of the service object ----
  /// Packs from the streaming-assets folder instead of the pack store (see the top).
  bool useLocalTestBundles = false;
  /// Null: the installed platform pack store.
  platform::IPackStore* store = nullptr;
  /// Empty: the installed streaming assets.
  std::filesystem::path streamingFolder;
  /// Real seconds the mobile-data dialog may stay unanswered.
  double confirmationTimeout = 120;

  // ---- Queries ----
  /// Ends at once for a song in the build or whose map is already available; else logs
  /// kLoadFromServer, loads the song's pack and ends when that load ends (also when it was
  /// cancelled by a load of another pack, or the service went away).
  engine::Routine CheckAndDownloadMap(SongPtr song) override;
  /// LoadMapTemplate(id, in build) gives a template (the plain id, not the difficulty name).
  bool IsLoaded(const Song& song) override;
  /// LoadMapTemplate(the difficulty name); none on easy or hard: LoadMapTemplate(id).
  engine::ObjectTemplatePtr GetMap(const Song& song) override;
  /// In developer runs or with test bundles: the preference "IsDownloaded" + weekId is above
  /// 0; otherwise the pack store's answer (false without one).
  bool IsDownloaded(const Song& song) const override;
  /// In the build: the resource store's "maps/" + name; otherwise the template asset `name`
  /// of loadedBundle (none when no bundle is open or it has no such template). Whichever
  /// pack was opened last answers.
  engine::ObjectTemplatePtr LoadMapTemplate(const std::string& name, bool inBuild);

  // ---- Loading ----
  /// Loads the song's pack (see the top); either callback may be empty.
  void LoadPack(const Song& song, std::function<void()> onSuccess = {}, std::function<void()> onFailed = {});
  /// The pack of the running load; "" when none runs.
  std::string loadingPackName() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  struct PackLoad;
  using PackLoadPtr = std::shared_ptr<PackLoad>;

  engine::Routine DownloadPackRoutine(PackLoadPtr load);
  engine::Routine StoreRoutine(PackLoadPtr load);
  engine::Routine TestBundleRoutine(PackLoadPtr load);
  /// The dialog of a request waiting for Wi-Fi, once; *refusal set when it was not accepted.
  engine::Routine ConfirmationRoutine(PackLoadPtr load, std::shared_ptr<std::string> refusal);
  /// Finishes the load with `bundle`, or fails it (closing the bundle) when the bundle lacks
  /// the song's plain-id map; true when it finished.
  bool Complete(PackLoad& load, engine::AssetBundlePtr bundle);
  void FailPack(PackLoad& load, const std::string& message);
  void FinishPack(PackLoad& load, engine::AssetBundlePtr bundle);
  /// Cancels the running load for `reason` (see the top).
  void CancelRunning(const std::string& reason);
  platform::IPackStore* Store() const;

  PackLoadPtr running_;
  engine::RoutineHandle routine_;
};

}  // namespace game
