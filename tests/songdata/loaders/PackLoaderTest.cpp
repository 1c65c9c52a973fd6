/*
 * Checks how an asset name is matched and how two loaders take a template out of a bundle, one
 * through the pack store and one straight from a folder. The fixture writes a pack named rico to a
 * temporary folder; a test then sets the switches and the store settings, starts a load on the
 * host and steps frames while the callbacks count into a Heard. Store() builds the store on its
 * first call, so a test that changes the settings resets store__ first.
 */
#include "LoaderFixture.h"
#include "platform/packs/LocalPackStore.h"
#include "songdata/loaders/AssetBundleObjectLoader.h"
#include "songdata/loaders/AssetDeliveryBundleLoader.h"
#include "songdata/loaders/AssetMatch.h"
#include "support/LogCapture.h"

namespace {

using loadertest::Marker;

// The callbacks hold a reference to this, so it has to stay alive while the load can still report.
struct Heard {
  int successes = 0;
  int failures = 0;
  std::string from;
};

class PackLoaderTest : public loadertest::LoaderTest {
 protected:
  PackLoaderTest() {
    game::GameConfig::useAssetPackBundles = 1;
    settings_.bytesPerSecond = 600;  // a 100-byte pack takes 10 frames
    settings_.autoAnswer = "";
    // The two names differ in case on purpose: "rico_" fits both only when case is ignored, and
    // then the first one listed has to win.
    WritePack("rico", {{"chars/RICO_Main", R"({"kind": "marker", "from": "pack main"})"},
                       {"chars/rico_alt", R"({"kind": "marker", "from": "pack alt"})"}});
  }

  // The state file lies beside the pack folder and not in the store object, so a store built after
  // a reset starts from the same files unless the test removes them.
  platform::LocalPackStore& Store() {
    if (!store__) {
      store__ = std::make_unique<platform::LocalPackStore>(store_, temp_.path() / "state.json", settings_);
      store__->AttachTo(eng());
    }
    return *store__;
  }

  /// Runs the app-store loader's step routine on the host; returns what the callbacks heard.
  engine::RoutineHandle Start(game::AssetDeliveryBundleLoader& loader, Heard& heard) {
    return host_.StartRoutine(loader.Load<Marker>([&heard](Marker& m) { ++heard.successes, heard.from = m.from; },
                                                  [&heard] { ++heard.failures; }));
  }

  platform::PackStoreSettings settings_;
  // As a member of the derived fixture declared after settings_, the store is destroyed before the
  // settings and before the base's temporary folder.
  std::unique_ptr<platform::LocalPackStore> store__;
};

// "hero_" occurs in both names once case is ignored, so list order decides; "HERO_ALT" fits just
// the second. An empty name would be contained in every entry, yet it must pick nothing.
TEST_F(PackLoaderTest, MatchingPicksTheFirstListedNameThatContainsTheWantedOne) {
  const std::vector<std::string> names{"chars/HERO_Main", "chars/hero_alt"};
  const struct {
    const char* wanted;
    std::optional<std::string> picked;
  } cases[] = {
      {"hero_", "chars/HERO_Main"}, {"HERO_ALT", "chars/hero_alt"}, {"villain", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(game::MatchAsset(names, c.wanted), c.picked) << c.wanted;
  EXPECT_EQ(game::MatchAsset({}, "hero"), std::nullopt);
}

TEST_F(PackLoaderTest, ConstructorTakesTheAssetNameFirst) {
  // Both arguments are strings, so exchanging them would still compile; the getters pin down the
  // order.
  game::AssetDeliveryBundleLoader loader("chars/rico", "rico-pack");
  EXPECT_EQ(loader.AssetName(), "chars/rico");
  EXPECT_EQ(loader.BundlePath(), "rico-pack");
}

TEST_F(PackLoaderTest, DeliveredPackLoadsItsMatchingTemplateAndReportsWhateverGabdgSays) {
  // The store is not reset between the passes, so the second one works with the store that the
  // first has already used.
  for (int gabdg : {1, 0}) {
    SCOPED_TRACE("GABDG " + std::to_string(gabdg));
    game::GameConfig::awaitAssetPackRequest = gabdg;
    game::AssetDeliveryBundleLoader loader("rico_", "rico", &Store());
    Heard heard;
    auto handle = Start(loader, heard);
    Step(30);
    EXPECT_EQ(heard.successes, 1);
    EXPECT_EQ(heard.failures, 0);
    EXPECT_EQ(heard.from, "pack main") << "the first match in bundle order";
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(PackLoaderTest, FailuresReportOnceWithTheirLogLine) {
  const struct {
    const char* what;
    std::string pack, asset;
    int egabl;
    platform::PackScript script;
    const char* logged;  // null: nothing particular
  } cases[] = {
      {"switched off", "rico", "rico_", 0, {}, nullptr},
      {"empty pack name", "", "rico_", 1, {}, nullptr},
      {"empty asset name", "rico", "", 1, {}, nullptr},
      {"error code", "rico", "rico_", 1, {.failAt = 0.3, .failWith = platform::PackError::NetworkError},
       "Couldn't load pack rico : rico_"},
      {"unknown pack", "nopack", "rico_", 1, {}, "Couldn't load pack nopack : rico_"},
      {"no matching asset", "rico", "villain", 1, {}, "Couldn't load pack rico : villain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game::GameConfig::useAssetPackBundles = c.egabl;
    settings_.packs.clear();
    // The map is cleared first so that the script of an earlier case does not linger, and the
    // store is reset before Store() builds one with the new settings.
    settings_.packs[c.pack] = c.script;
    store__.reset();
    testsupport::LogCapture log;
    game::AssetDeliveryBundleLoader loader(c.asset, c.pack, &Store());
    Heard heard;
    auto handle = Start(loader, heard);
    // These three inputs are turned down before any frame is stepped, so the failure has to be
    // heard by the time Start returns.
    if (c.egabl == 0 || c.pack.empty() || c.asset.empty()) {
      EXPECT_EQ(heard.failures, 1) << "at once";
    }
    // The extra frames would bring out a second report; the counts must still be one failure and
    // no success, also for the cases that failed at once.
    Step(30);
    EXPECT_EQ(heard.failures, 1);
    EXPECT_EQ(heard.successes, 0);
    EXPECT_FALSE(handle.running());
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(PackLoaderTest, MobileDataAcceptedGoesOnAndRefusedFailsOnce) {
  // The accepted pass delivers the pack, so the refused pass needs a new store and no state file
  // for the question to come up again.
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "refused");
    settings_.packs["rico"] = {.askForWifi = true};
    store__.reset();
    std::filesystem::remove(temp_.path() / "state.json");  // not delivered yet
    game::AssetDeliveryBundleLoader loader("rico_", "rico", &Store());
    Heard heard;
    auto handle = Start(loader, heard);
    Step(3);
    ASSERT_TRUE(Store().confirmationShowing()) << "the dialog waits for the player";
    // While the dialog is open the load is undecided: neither callback may have run.
    EXPECT_EQ(heard.successes + heard.failures, 0);
    Store().AnswerConfirmation(accept);
    Step(40);
    EXPECT_EQ(heard.successes, accept ? 1 : 0);
    EXPECT_EQ(heard.failures, accept ? 0 : 1);
    EXPECT_FALSE(handle.running()) << "a refusal ends the routine";
    EXPECT_FALSE(Store().confirmationShowing()) << "the dialog is shown once";
  }
}

TEST_F(PackLoaderTest, RefusalCancelsTheRequestSoALaterDeliveryIsNotReported) {
  settings_.packs["rico"] = {.askForWifi = true};
  game::AssetDeliveryBundleLoader loader("rico_", "rico", &Store());
  Heard heard;
  // The returned handle is dropped, yet the routine goes on running on the host, as the failure
  // heard below shows.
  Start(loader, heard);
  Step(2);
  // Asks for the same pack while the loader's request waits for an answer, so that the test has a
  // request whose end it can check after the refusal.
  auto request = Store().Request("rico");
  Store().AnswerConfirmation(false);
  Step(2);
  EXPECT_EQ(heard.failures, 1);
  EXPECT_TRUE(request->isDone());
  // Gives a delivery that had not been cancelled time to arrive; the counts must not move.
  Step(40);
  EXPECT_EQ(heard.failures, 1);
  EXPECT_EQ(heard.successes, 0);
}

TEST_F(PackLoaderTest, BundleFileLoaderKeepsItsBundleAndFailsOnBadInput) {
  // "alt" is contained in "chars/rico_alt" alone, so the second template is loaded although it is
  // not first in the bundle.
  game::AssetBundleObjectLoader loader((store_ / "rico").string(), "alt");
  Heard heard;
  host_.StartRoutine(loader.Load<Marker>([&](Marker& m) { ++heard.successes, heard.from = m.from; },
                                         [&] { ++heard.failures; }));
  // No frame is stepped before this check: the folder loader reports while the routine is being
  // started.
  EXPECT_EQ(heard.successes, 1);
  EXPECT_EQ(heard.from, "pack alt");
  // The three rows are an empty path, a folder that does not exist, and a good bundle without a
  // matching asset. Each must fail once, also without a step.
  for (auto [path, asset] : {std::pair<std::string, std::string>{"", "alt"},
                             {(store_ / "nowhere").string(), "alt"},
                             {(store_ / "rico").string(), "missing"}}) {
    game::AssetBundleObjectLoader bad(path, asset);
    Heard failed;
    host_.StartRoutine(bad.Load<Marker>([&](Marker&) { ++failed.successes; }, [&] { ++failed.failures; }));
    EXPECT_EQ(failed.failures, 1) << path << " " << asset;
    EXPECT_EQ(failed.successes, 0);
  }
}

}  // namespace
