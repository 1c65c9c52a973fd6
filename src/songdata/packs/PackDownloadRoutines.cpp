// PackAssetDelivery's download routines: the pack store path, its mobile-data dialog, and the
// test-bundle path.
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/AsyncLoad.h"
#include "frame/loading/SceneLoading.h"
#include "frame/util/FileUtils.h"
#include "platform/files/DataFile.h"
#include "platform/packs/PackStore.h"
#include "platform/prefs/Prefs.h"
#include "songdata/packs/DownloadedPacks.h"
#include "songdata/packs/PackAssetDelivery.h"
#include "songdata/packs/PackLoad.h"
#include "songdata/packs/PackProgressText.h"

namespace game {

namespace fs = std::filesystem;

namespace {

/// The bundle of the folder `folder` (its bundle.json), or null with the reason in `error`;
/// logs nothing (the load's failure line says it).
engine::AssetBundlePtr OpenBundleQuietly(const fs::path& folder, std::string& error) {
  const fs::path manifest = folder / "bundle.json";
  // Never a stream here: a folder or FIFO in the manifest's place must fail, not throw or hang.
  const platform::FileRead read = platform::ReadDataFile(manifest);
  if (!read.ok()) {
    error = "cannot read " + read.error;
    return nullptr;
  }
  // The parser's reason gets the manifest's path in front, so the load's single failure line tells
  // which file was bad.
  auto bundle = engine::ParseBundleManifest(read.bytes, folder, error);
  if (!bundle) error = manifest.string() + ": " + error;
  return bundle;
}

// Looks only at the bundle's listing and does not build the map, so a listed map with a bad file
// still passes.
bool HasMapTemplate(const engine::AssetBundle& bundle, const std::string& name) {
  const engine::BundleAsset* asset = bundle.Find(name);
  return asset && asset->type == engine::BundleAssetType::Template;
}

std::string ErrorMessage(const platform::PackRequest& request) {
  std::string text(platform::ToString(request.error()));
  if (!request.errorText().empty()) text += " (" + request.errorText() + ")";
  return text;
}

// Without an overlay the progress is dropped; none is created for it.
void ShowProgress(float progress) {
  if (SceneLoading* overlay = SceneLoading::Existing()) overlay->ShowCustomLoadingText(PackDownloadText(progress));
}

// Wraps the one-frame wait in a Routine, so that StoreRoutine can choose between it and the dialog
// in one expression.
engine::Routine OneFrame() { co_await engine::NextFrame{}; }

/// The mobile-data dialog's answer; `dropped` when the dialog went away unanswered.
struct DialogAnswer {
  // Empty until the player answers, which keeps "no answer yet" apart from a refusal.
  std::optional<bool> accepted;
  bool dropped = false;
};

/// Lives as long as the store keeps the dialog's callback: gone without an answer means none.
struct AnswerGuard {
  explicit AnswerGuard(std::shared_ptr<DialogAnswer> a) : answer(std::move(a)) {}
  // A copied guard would mark the answer dropped as soon as the copy died, with the dialog still
  // open.
  AnswerGuard(const AnswerGuard&) = delete;
  AnswerGuard& operator=(const AnswerGuard&) = delete;
  std::shared_ptr<DialogAnswer> answer;
  ~AnswerGuard() {
    if (!answer->accepted) answer->dropped = true;
  }
};

}  // namespace

// Chooses the path once, at the start; changing useLocalTestBundles during a load affects the next
// one only.
engine::Routine PackAssetDelivery::DownloadPackRoutine(PackLoadPtr load) {
  engine::Routine path = useLocalTestBundles ? TestBundleRoutine(load) : StoreRoutine(load);
  co_await std::move(path);
}

engine::Routine PackAssetDelivery::TestBundleRoutine(PackLoadPtr load) {
  const fs::path path = streamingFolder.empty() ? fs::path(FileUtils::StreamingAssetUrl(load->packName))
                                                : streamingFolder / load->packName;
  // The job captures only its own copy of the path and touches nothing of the service.
  auto opening = engine::StartAsyncLoad<engine::AssetBundlePtr>([path] {
    std::string ignored;
    return OpenBundleQuietly(path, ignored);
  });
  co_await opening;
  engine::AssetBundlePtr bundle = opening->result();
  if (!bundle) {
    FailPack(*load, std::string(kTestBundleError) + path.string());
    co_return;
  }
  const std::string packName = load->packName;
  // Written only when the load finished, so a bundle without the wanted map never marks its pack
  // as downloaded. The success callbacks have already run by then.
  if (Complete(*load, std::move(bundle))) platform::Prefs().SetInt(DownloadedPacks::PrefKey(packName), 1);
}

// Polls the request once per turn until it is done. Each turn shows the progress, then waits for
// either one frame or the dialog. The end of the request is checked first, so a pack that is ready
// at once opens without a wait.
engine::Routine PackAssetDelivery::StoreRoutine(PackLoadPtr load) {
  platform::IPackStore* packs = Store();
  if (!packs) {
    FailPack(*load, "no pack store");
    co_return;
  }
  load->request = packs->Request(load->packName);
  // Stays true once the dialog was shown: a request that still waits for Wi-Fi after an acceptance
  // is polled frame by frame and not asked about again.
  bool asked = false;
  for (;;) {
    const platform::PackRequestPtr request = load->request;
    if (request->isDone()) {
      if (request->error() != platform::PackError::NoError) {
        FailPack(*load, ErrorMessage(*request));
      } else {
        std::string error;
        engine::AssetBundlePtr bundle = OpenBundleQuietly(request->folder(), error);
        if (bundle) Complete(*load, std::move(bundle));
        else FailPack(*load, error);
      }
      co_return;
    }
    ShowProgress(request->progress());
    const bool ask = !asked && request->status() == platform::PackStatus::WaitingForWifi;
    // Only the dialog writes to this string. It stays empty after a plain frame or an acceptance,
    // and the loop goes on.
    auto refusal = std::make_shared<std::string>();
    if (ask) asked = true;
    // One wait per turn, outside any branch (see Routine.h): the dialog, or the next frame.
    engine::Routine wait = ask ? ConfirmationRoutine(load, refusal) : OneFrame();
    co_await std::move(wait);
    if (!refusal->empty()) {
      // The load fails here, so nobody would use the data; the request is stopped first.
      request->Cancel();
      FailPack(*load, *refusal);
      co_return;
    }
  }
}

engine::Routine PackAssetDelivery::ConfirmationRoutine(PackLoadPtr load, std::shared_ptr<std::string> refusal) {
  auto answer = std::make_shared<DialogAnswer>();
  // All copies of the callback share one guard, so the answer counts as dropped only when the
  // store lets go of the last copy.
  Store()->ShowConfirmationDialog(
      [guard = std::make_shared<AnswerGuard>(answer)](bool accepted) { guard->answer->accepted = accepted; });
  const platform::PackRequestPtr request = load->request;
  // Measured in real time, so the limit does not depend on the game clock. With the default of
  // 120, a dialog opened at second 30 gives up at 150.
  const double deadline = engine::RoutineRealTime() + confirmationTimeout;
  // Four things end the wait: an answer, a dropped dialog, a finished request, or the deadline.
  // The lambda owns what it reads and does not need the service.
  engine::Until answered([answer, request, deadline] {
    return answer->accepted.has_value() || answer->dropped || request->isDone() || engine::RoutineRealTime() >= deadline;
  });
  co_await answered;
  if (answer->accepted.value_or(false)) co_return;
  // Reached without an acceptance. A refusal, a dropped dialog and a timeout all fill in the
  // refusal text; a request that ended by itself leaves it empty, so StoreRoutine reports the
  // request's own result.
  const bool unanswered = !answer->accepted.has_value();
  if (unanswered && !answer->dropped && request->isDone()) co_return;  // the request ended meanwhile: reported as such
  *refusal = unanswered ? "UserDeclinedCellular (the mobile-data dialog got no answer)"
                        : "UserDeclinedCellular (the player refused the download over mobile data)";
}

bool PackAssetDelivery::Complete(PackLoad& load, engine::AssetBundlePtr bundle) {
  // The plain id is required even when a difficulty was asked for: for song "abc", a bundle that
  // lists only "abc-hard" fails. GetMap relies on the plain map as its fallback.
  if (!HasMapTemplate(*bundle, load.songId)) {
    // No one else holds the bundle yet, so it must be closed here before the failure is reported.
    bundle->Unload();
    FailPack(load, "the pack has no map \"" + load.songId + "\"");
    return false;
  }
  FinishPack(load, std::move(bundle));
  return true;
}

}  // namespace game
