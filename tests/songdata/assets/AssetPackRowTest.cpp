// Pack rows: the download label and bar size from the pack's size, the inert record's "Ready",
// a scripted record through download and the mobile-data retry, and a row over the local pack
// store with a real pack folder (download, Wi-Fi question answered yes and no, failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "platform/files/TempFolder.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "songdata/assets/AssetDevScene.h"
#include "songdata/assets/AssetPackInfoController.h"
#include "songdata/assets/AssetPackListController.h"
#include "songdata/assets/StoreAssetPack.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Status = AssetPackStatus;

/// A pack record whose answers the test sets.
class ScriptedPack : public GameAssetPack {
 public:
  // Plain fields that a test changes between frames; the row picks up the new answers at its next
  // Step.
  bool downloaded = false, active = false, waiting = false;
  int error = 0, starts = 0, cellularAsks = 0;
  float progress = 0;

  bool IsDownloaded() const override { return downloaded; }
  int GetError() const override { return error; }
  bool IsDownloadActive() const override { return active; }
  // The record turns active within the call, so the row can show "Downloading" without waiting for
  // a frame. It never finishes by itself: the test has to clear `active`.
  void StartDownload() override {
    ++starts;
    active = true;
  }
  // Only opens the question. The test answers it by setting DidApproveCellularData and then
  // clearing IsCellularConfirmationActive.
  void RequestCellularDataDownload() override {
    ++cellularAsks;
    IsCellularConfirmationActive = true;
  }
  float DownloadProgress() const override { return progress; }
  bool IsWaitingForCellularData() const override { return waiting; }
};

class AssetPackRowTest : public testsupport::EngineTest {
 protected:
  // The registry must exist before a row is made, as a row without one logs an error. The name
  // "loose" marks the one pack that the list test expects not to be a single bundle.
  AssetPackRowTest() {
    auto& registryObject = engine::CreateObject(GameAssetManager::kObjectName);
    registryObject.AddComponent<GameAssetManager>().discreteAssetPackName = "loose";
    RegisterAssetDevTemplates(eng().templates());
  }

  AssetPackInfoController& Row() {
    engine::GameObject* row = eng().templates().Instantiate(kAssetPackRowTemplate);
    return *row->GetComponent<AssetPackInfoController>();
  }

  /// A row over a scripted record of `bytes` (size known) that is not downloaded.
  AssetPackInfoController& ScriptedRow(uint64_t bytes, ScriptedPack*& pack) {
    AssetPackInfoController& row = Row();
    // The record is a component of the row's own game object, so the pointer handed back stays
    // good for as long as the row does.
    pack = &row.gameObject().AddComponent<ScriptedPack>();
    // Size and validity are set before UseAssetPack, which checks the status at once; the tests
    // read the label without stepping a frame.
    pack->AssetPackSize = bytes;
    pack->IsAssetPackSizeValid = true;
    row.UseAssetPack(*pack, "week9", true);
    return row;
  }

  static std::string StatusText(const AssetPackInfoController& row) { return row.assetPackStatusLabel->text(); }
  static bool ButtonShown(const AssetPackInfoController& row) {
    return row.assetPackDownloadButton->gameObject().activeSelf();
  }
  static bool BarShown(const AssetPackInfoController& row) { return row.assetPackProgressBar->gameObject().activeSelf(); }
};

TEST_F(AssetPackRowTest, NeedsDownloadShowsTheSizeInMegabytes) {
  // The label rounds to one decimal and drops a trailing .0, while the bar cuts down to whole
  // megabytes. So 2055209 bytes, about 1.96 MB, reads "2 MB" with a bar of 1, and 12.25 MB reads
  // "12.3 MB" with a bar of 12.
  const struct {
    uint64_t bytes;
    const char* label;
    int barMegabytes;
  } cases[] = {
      {1572864, "Download 1.5 MB", 1},  {2 * 1048576, "Download 2 MB", 2}, {2055209, "Download 2 MB", 1},
      {12 * 1048576 + 262144, "Download 12.3 MB", 12}, {0, "Download 0 MB", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ScriptedPack* pack = nullptr;
    AssetPackInfoController& row = ScriptedRow(c.bytes, pack);
    EXPECT_EQ(row.status, Status::PACKSTATUS_NEEDS_DOWNLOAD);
    EXPECT_EQ(StatusText(row), "Needs Download");
    EXPECT_EQ(row.assetPackDownloadLabel->text(), c.label);
    EXPECT_EQ(row.assetPackProgressBar->totalDownloadSizeInMB, c.barMegabytes);
    EXPECT_EQ(row.assetPackNameLabel->text(), "week9");
    EXPECT_TRUE(ButtonShown(row));
    EXPECT_FALSE(BarShown(row));
  }
}

TEST_F(AssetPackRowTest, InertPackIsReadyAtTheFirstCheckAndAnUnknownSizeWaits) {
  AssetPackInfoController& row = Row();
  // No pack store is installed in this fixture, so the row falls back to the inert record, and
  // that is ready without a single frame passing.
  row.SetAssetPack("ui_loading", true);
  ASSERT_TRUE(row.assetPack);
  EXPECT_EQ(dynamic_cast<StoreAssetPack*>(row.assetPack.get()), nullptr) << "no store: the inert record";
  EXPECT_EQ(row.status, Status::PACKSTATUS_READY);
  EXPECT_EQ(StatusText(row), "Ready");
  EXPECT_FALSE(ButtonShown(row));
  EXPECT_FALSE(BarShown(row));
  EXPECT_TRUE(row.assetPack->IsSingleAssetBundlePack);

  AssetPackInfoController& unknown = Row();
  // This record is never given a valid size, so the row stays Pending even though the pack is not
  // downloaded, and it can't offer a download with a false size.
  auto& pack = unknown.gameObject().AddComponent<ScriptedPack>();
  unknown.UseAssetPack(pack, "mystery", true);
  Step(3);
  EXPECT_EQ(unknown.status, Status::PACKSTATUS_PENDING) << "no size: nothing to offer";
  EXPECT_EQ(StatusText(unknown), "Pending");
}

TEST_F(AssetPackRowTest, ListRowsKnowTheDiscretePackAndAMissingTemplateIsReported) {
  auto& list = scene().Create("list").AddComponent<AssetPackListController>();
  list.assetPackInfoPrefab = kAssetPackRowTemplate;
  AssetPackInfoController* single = list.AddRow("ui_backgrounds");
  // The same name as the registry's discreteAssetPackName, which is what clears the single-bundle
  // flag for this row.
  AssetPackInfoController* loose = list.AddRow("loose");
  ASSERT_TRUE(single && loose);
  EXPECT_TRUE(single->assetPack->IsSingleAssetBundlePack);
  EXPECT_FALSE(loose->assetPack->IsSingleAssetBundlePack);
  EXPECT_EQ(single->gameObject().parent(), &list.gameObject());

  // Captured from here on, so the message found below comes from the missing template and not from
  // the two good rows.
  testsupport::LogCapture log;
  list.assetPackInfoPrefab = "NoSuchRow";
  EXPECT_EQ(list.AddRow("x"), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchRow"));
}

TEST_F(AssetPackRowTest, ScriptedDownloadRunsFromNeedsDownloadToReady) {
  ScriptedPack* pack = nullptr;
  AssetPackInfoController& row = ScriptedRow(1572864, pack);
  row.assetPackDownloadButton->Press();
  // The status changes inside the press itself; no Step has run yet.
  EXPECT_EQ(row.status, Status::PACKSTATUS_DOWNLOADING);
  EXPECT_EQ(pack->starts, 1);
  EXPECT_EQ(StatusText(row), "Downloading");
  EXPECT_FALSE(ButtonShown(row));
  EXPECT_TRUE(BarShown(row));
  EXPECT_EQ(row.assetPackProgressBar->percentComplete, 0);

  pack->progress = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(row.assetPackProgressBar->percentComplete, 0.5f) << "the bar follows the download";
  row.StartDownload();
  EXPECT_EQ(pack->starts, 1) << "a second press while downloading starts nothing";

  // Both answers change before the next Step. A frame between them would show the row a pack that
  // is neither downloading nor downloaded.
  pack->active = false;
  pack->downloaded = true;
  Step();
  EXPECT_EQ(row.status, Status::PACKSTATUS_READY);
  EXPECT_EQ(StatusText(row), "Ready");
  EXPECT_FALSE(BarShown(row));
}

TEST_F(AssetPackRowTest, MobileDataRetryApprovedOrRefused) {
  for (const bool approved : {true, false}) {
    SCOPED_TRACE(approved ? "approved" : "refused");
    ScriptedPack* pack = nullptr;
    AssetPackInfoController& row = ScriptedRow(1572864, pack);
    row.StartDownload();
    // The download stays active while it waits, so the row must put the wait ahead of the running
    // download when it picks its status.
    pack->waiting = true;  // the download needs mobile data
    Step();
    ASSERT_EQ(row.status, Status::PACKSTATUS_NEEDS_PERMISSION);
    EXPECT_EQ(StatusText(row), "Needs Download");
    EXPECT_TRUE(ButtonShown(row));

    testsupport::LogCapture log;
    row.assetPackDownloadButton->Press();
    EXPECT_EQ(log.Count("Cellular data request retry"), 1);
    EXPECT_TRUE(row.cellularRetryPending);
    // With a retry pending, another press must not open a second question; the count of 1 below
    // proves it was ignored.
    row.StartDownload();
    EXPECT_EQ(pack->cellularAsks, 1) << "one question at a time";
    Step(2);
    EXPECT_EQ(row.status, Status::PACKSTATUS_NEEDS_PERMISSION) << "still asking";

    // The three answers are set between two frames, so the row sees them together. `active` is
    // still true from the first start, which is why approval leads to Downloading without another
    // StartDownload, and why refusal has to be read from DidApproveCellularData.
    pack->waiting = false;
    pack->DidApproveCellularData = approved;
    pack->IsCellularConfirmationActive = false;
    Step();
    EXPECT_FALSE(row.cellularRetryPending);
    EXPECT_EQ(row.status, approved ? Status::PACKSTATUS_DOWNLOADING : Status::PACKSTATUS_NEEDS_PERMISSION);
    EXPECT_EQ(StatusText(row), approved ? "Downloading" : "Needs Download");
  }
}

TEST_F(AssetPackRowTest, FailedDownloadIsLoggedAndOfferedAgain) {
  ScriptedPack* pack = nullptr;
  AssetPackInfoController& row = ScriptedRow(2 * 1048576, pack);
  row.StartDownload();
  testsupport::LogCapture log;
  pack->active = false;
  // GetError returns a plain int, hence the cast. An inactive pack that is not downloaded and has
  // an error is how the row recognises a failure.
  pack->error = static_cast<int>(platform::PackError::NetworkError);
  Step();
  EXPECT_EQ(row.status, Status::PACKSTATUS_NEEDS_DOWNLOAD);
  EXPECT_EQ(StatusText(row), "Needs Download");
  EXPECT_TRUE(ButtonShown(row));
  EXPECT_EQ(log.Count("week9 failed to download"), 1);
  // Cleared by hand, because the scripted StartDownload leaves the old error in place and the row
  // would see the new try as failed.
  pack->error = 0;
  row.StartDownload();
  EXPECT_EQ(pack->starts, 2);
}

using NoRegistryTest = testsupport::EngineTest;

TEST_F(NoRegistryTest, WithoutTheRegistryTheRowSaysSo) {
  testsupport::LogCapture log;
  // The message is already logged when the component is added, so no frame has to run before the
  // count.
  auto& row = engine::CreateObject("row").AddComponent<AssetPackInfoController>();
  EXPECT_FALSE(row.assetManager);
  EXPECT_EQ(log.Count("Failed to find GameAssetManager"), 1);
}

/// A row over the local pack store, with one pack folder of 1.5 MB in a temp folder.
class StorePackRowTest : public AssetPackRowTest {
 protected:
  StorePackRowTest() {
    fs::create_directories(temp_ / "packs" / "week9");
    // Only the manifest is written, not a.bin itself; the 1572864 bytes it lists are where the
    // label's 1.5 MB comes from.
    testsupport::Spit(temp_ / "packs" / "week9" / "manifest.json",
                      R"({"name": "week9", "songs": [], "files": [{"path": "a.bin", "size": 1572864}]})");
  }

  platform::LocalPackStore& Store(platform::PackStoreSettings settings) {
    settings.bytesPerSecond = 1572864 * 3;  // about 20 frames at 60 a second
    // Each test builds the store with its own settings, so it lives in an optional. It has to be
    // installed before a row calls SetAssetPack, or the row would get the inert record.
    store_.emplace(temp_ / "packs", temp_ / "delivered.json", settings);
    store_->AttachTo(eng());
    installed_.emplace(*store_);
    return *store_;
  }

  template <typename Pred>
  void StepUntil(Pred done, int limit = 200) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    // The ASSERT ends this helper alone. After 200 frames without success the test is marked
    // failed but its body goes on.
    ASSERT_TRUE(done());
  }

  // Members are destroyed in reverse order: the installation goes before the store it refers to,
  // and the store before the folder it works in.
  testsupport::TempFolder temp_;
  std::optional<platform::LocalPackStore> store_;
  std::optional<platform::PackStoreInstallation> installed_;
};

TEST_F(StorePackRowTest, StorePackDownloadsWithAMovingBarAndIsRemembered) {
  platform::LocalPackStore& store = Store({});
  AssetPackInfoController& row = Row();
  row.SetAssetPack("week9", true);
  ASSERT_NE(dynamic_cast<StoreAssetPack*>(row.assetPack.get()), nullptr);
  EXPECT_EQ(row.status, Status::PACKSTATUS_NEEDS_DOWNLOAD);
  EXPECT_EQ(row.assetPackDownloadLabel->text(), "Download 1.5 MB");
  row.assetPackDownloadButton->Press();
  std::vector<float> bar;
  StepUntil([&] {
    // Sampled before each frame and once more at the end, which lets the checks below show that
    // the bar never went back and had more than three values strictly between 0 and 1.
    bar.push_back(row.assetPackProgressBar->percentComplete);
    return row.status == Status::PACKSTATUS_READY;
  });
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_GT(std::count_if(bar.begin(), bar.end(), [](float f) { return f > 0 && f < 1; }), 3) << "the bar moved";
  EXPECT_TRUE(store.IsOnDevice("week9"));

  // A second row over the same store has to find the pack delivered straight away, with no Step
  // and no new download.
  AssetPackInfoController& again = Row();
  again.SetAssetPack("week9", true);
  EXPECT_EQ(again.status, Status::PACKSTATUS_READY) << "a delivered pack is ready at once";
}

TEST_F(StorePackRowTest, StoreAsksForMobileDataAndFollowsTheAnswer) {
  platform::PackStoreSettings settings;
  // Makes the store stop and ask before it downloads; with the automatic answer cleared, the
  // question stays open until AnswerConfirmation is called.
  settings.defaults.askForWifi = true;
  settings.autoAnswer.clear();  // the test answers
  platform::LocalPackStore& store = Store(settings);
  AssetPackInfoController& row = Row();
  row.SetAssetPack("week9", true);
  row.StartDownload();
  StepUntil([&] { return row.status == Status::PACKSTATUS_NEEDS_PERMISSION; });

  row.StartDownload();  // the player agrees to be asked
  EXPECT_TRUE(store.confirmationShowing());
  store.AnswerConfirmation(false);
  // One frame lets the row notice the refusal; its status stays the same, so the button can ask
  // again.
  Step();
  EXPECT_EQ(row.status, Status::PACKSTATUS_NEEDS_PERMISSION) << "refused: still waiting for leave";
  EXPECT_FALSE(store.IsOnDevice("week9"));

  row.StartDownload();  // asked again: a new request
  EXPECT_TRUE(store.confirmationShowing());
  Step(2);  // the new request reaches the Wi-Fi wait
  store.AnswerConfirmation(true);
  StepUntil([&] { return row.status == Status::PACKSTATUS_READY; });
  EXPECT_TRUE(store.IsOnDevice("week9"));
}

TEST_F(StorePackRowTest, StoreFailureOffersTheDownloadAgain) {
  platform::PackStoreSettings settings;
  // Indexing creates the entry for this pack, and its download then breaks off halfway.
  settings.packs["week9"].failAt = 0.5;
  Store(settings);
  AssetPackInfoController& row = Row();
  row.SetAssetPack("week9", true);
  testsupport::LogCapture log;
  row.StartDownload();
  // The row was in this same status before the start, so the log line counted below is what proves
  // that a download ran and failed.
  StepUntil([&] { return row.status == Status::PACKSTATUS_NEEDS_DOWNLOAD; });
  EXPECT_EQ(log.Count("week9 failed to download: NetworkError"), 1);
  EXPECT_TRUE(ButtonShown(row));
}

}  // namespace
}  // namespace game
