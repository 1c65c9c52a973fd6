/*
 * Drives loader chains through both ways of loading, callbacks and a routine, and checks that the
 * caller hears exactly one outcome, whichever link delivers. Chain builds links from a script,
 * RunCallbacks or RunRoutine steps the frames, and the test then compares the outcome with ran_,
 * the list of links that started. All scripted links of a test write to that one list, so it has
 * to be cleared between runs. The later tests put real loaders in the chain, start it partway
 * along, or destroy its host while a link waits.
 */
#include "songdata/loaders/FallbackObjectLoader.h"

#include "LoaderFixture.h"
#include "songdata/loaders/AssetDeliveryBundleLoader.h"
#include "songdata/loaders/ResourcesObjectLoader.h"
#include "support/LogCapture.h"

namespace {

using loadertest::Marker;
using loadertest::ScriptedLoader;
using Does = ScriptedLoader::Does;

struct Outcome {
  int successes = 0;
  int failures = 0;
  std::string from;  // the loader whose object arrived
};

/// The outcome values a routine shows, frame by frame, until it ends: "ok:<from>" or
/// "failed", once per value yielded.
struct Seen {
  std::vector<std::string> values;
};

class FallbackTest : public loadertest::LoaderTest {
 protected:
  // Links are named by position, L0, L1 and so on, so the name carried by the arriving object
  // tells which link made it. Each link keeps a reference to ran_, a fixture member, so the list
  // outlives them.
  game::FallbackObjectLoader Chain(const std::vector<Does>& script, int waitFrames = 0) {
    auto chain = game::FallbackObjectLoader::Create(host_);
    for (std::size_t i = 0; i < script.size(); ++i)
      chain.AddLoader(std::make_shared<ScriptedLoader>("L" + std::to_string(i), script[i], ran_, waitFrames));
    return chain;
  }

  // The callbacks write to a local through a reference, so the outcome has to arrive within the
  // given frames. The longest script here, two links waiting two frames each, fits well inside the
  // default ten.
  Outcome RunCallbacks(const game::FallbackObjectLoader& chain, int frames = 10) {
    Outcome out;
    chain.Load<Marker>([&out](Marker& m) { ++out.successes, out.from = m.from; }, [&out] { ++out.failures; });
    Step(frames);
    return out;
  }

  Seen RunRoutine(engine::Routine routine, int frames = 10) {
    Seen seen;
    auto handle = host_.StartRoutine(std::move(routine));
    // Values are told apart by address: one that stays on the handle for several frames is
    // recorded once, while a second yielded value gets an entry of its own.
    const void* last = nullptr;
    // The handle is looked at before each step, so a value yielded as soon as the routine starts
    // is not missed.
    for (int i = 0; i <= frames && handle.running(); ++i) {
      const std::any* v = handle.value();
      if (v && v->has_value() && v != last) {
        // A step that is neither outcome becomes "other", which makes a link's own value leaking
        // through the chain visible to the caller of this method.
        if (const auto* ok = std::any_cast<game::LoadSucceeded>(v))
          seen.values.push_back("ok:" + (ok->LoadedObject ? static_cast<Marker*>(ok->LoadedObject.get())->from : "?"));
        else if (std::any_cast<game::LoadFailed>(v))
          seen.values.push_back("failed");
        else
          seen.values.push_back("other");
        last = v;
      }
      Step();
    }
    EXPECT_FALSE(handle.running()) << "the routine ends after its outcome";
    return seen;
  }

  std::vector<std::string> ran_;
};

TEST_F(FallbackTest, BothFormsReportOnceInLoaderOrder) {
  const struct {
    const char* what;
    std::vector<Does> script;
    int successes, failures;
    std::string from;  // empty: no success
    std::vector<std::string> ran;
  } cases[] = {
      {"one that works", {Does::Succeed}, 1, 0, "L0", {"L0"}},
      {"fail then work", {Does::Fail, Does::Succeed}, 1, 0, "L1", {"L0", "L1"}},
      {"both fail", {Does::Fail, Does::Fail}, 0, 1, "", {"L0", "L1"}},
      {"empty chain", {}, 0, 1, "", {}},
      {"silent then work", {Does::EndSilently, Does::Succeed}, 1, 0, "L1", {"L0", "L1"}},
      {"work stops the chain", {Does::Succeed, Does::Fail}, 1, 0, "L0", {"L0"}},
  };
  for (const auto& c : cases) {
    // With 0 a scripted link reaches its outcome without suspending; with 2 it suspends first, so
    // the chain must also cope with links that finish in later frames.
    for (int wait : {0, 2}) {
      SCOPED_TRACE(std::string(c.what) + (wait ? ", loaders that wait" : ""));
      ran_.clear();
      const Outcome out = RunCallbacks(Chain(c.script, wait));
      EXPECT_EQ(out.successes, c.successes);
      EXPECT_EQ(out.failures, c.failures);
      EXPECT_EQ(out.from, c.from);
      EXPECT_EQ(ran_, c.ran);

      ran_.clear();
      testsupport::LogCapture log;
      // The temporary chain lives until the end of this full expression, so it outlasts the whole
      // run inside RunRoutine.
      const Seen seen = RunRoutine(Chain(c.script, wait).Load<Marker>());
      // "fail then work" must give just "ok:L1": L0's failure may not show up as a value before
      // it.
      const std::vector<std::string> expected{c.from.empty() ? "failed" : "ok:" + c.from};
      EXPECT_EQ(seen.values, expected) << "one outcome value, no loader's own";
      // The log line belongs to the failure of the whole chain; a link that fails before another
      // succeeds must not write it.
      EXPECT_EQ(log.Contains("LOAD OBJECT FAILED"), c.from.empty());
      EXPECT_EQ(ran_, c.ran);
    }
  }
}

TEST_F(FallbackTest, TypicalChainWithPacksOffLoadsFromTheResources) {
  // Makes the first loader give up so that the second has to deliver. The fixture's PackSwitches
  // restores the value afterwards.
  game::GameConfig::useAssetPackBundles = 0;
  auto chain = game::FallbackObjectLoader::Create(host_)
                   .AddLoader(std::make_shared<game::AssetDeliveryBundleLoader>("chars/rico", "rico"))
                   .AddLoader(std::make_shared<game::ResourcesObjectLoader>("Characters/rico"));
  Outcome out;
  engine::GameObject* where = &scene().Create("slot");
  // The parent is checked inside the callback, so the object must already be in its place when
  // success is reported.
  chain.Load<Marker>([&](Marker& m) { ++out.successes, out.from = m.from;
                                      EXPECT_EQ(m.gameObject().parent(), where); },
                     [&] { ++out.failures; }, where);
  Step(5);
  EXPECT_EQ(out.successes, 1);
  EXPECT_EQ(out.failures, 0);
  EXPECT_EQ(out.from, "resources");
  // A count of one also shows that the loader that gave up left nothing under the slot. The
  // assertion stops the test before GetChild could be asked for a missing child.
  ASSERT_EQ(where->childCount(), 1u);
  EXPECT_EQ(where->GetChild(0)->name(), "Characters/rico");
}

// Both links fail, one on an unregistered path and one on an empty path, yet the caller's failure
// callback runs once for the chain, not once per link.
TEST_F(FallbackTest, MissingResourcesAreLoggedAndTheCallerHearsOnce) {
  testsupport::LogCapture log;
  auto chain = game::FallbackObjectLoader::Create(host_)
                   .AddLoader(std::make_shared<game::ResourcesObjectLoader>("Characters/nobody"))
                   .AddLoader(std::make_shared<game::ResourcesObjectLoader>(""));
  const Outcome out = RunCallbacks(chain);
  EXPECT_TRUE(log.Contains("Couldn't not load object from Characters/nobody"));
  EXPECT_EQ(out.failures, 1);
  EXPECT_EQ(out.successes, 0);
}

// "Characters/bare" can be instantiated but carries no Marker, so the failure comes after an
// object exists. The log must name both the template and the wanted component.
TEST_F(FallbackTest, ATemplateWithoutTheComponentFailsOverToTheNext) {
  testsupport::LogCapture log;
  auto chain = game::FallbackObjectLoader::Create(host_)
                   .AddLoader(std::make_shared<game::ResourcesObjectLoader>("Characters/bare"))
                   .AddLoader(std::make_shared<game::ResourcesObjectLoader>("Characters/rico"));
  const Outcome out = RunCallbacks(chain);
  EXPECT_EQ(out.successes, 1);
  EXPECT_EQ(out.from, "resources");
  EXPECT_TRUE(log.Contains("Characters/bare"));
  EXPECT_TRUE(log.Contains("Marker"));
  Step();
  EXPECT_EQ(world().Find("Characters/bare"), nullptr) << "the unusable instance is removed";
}

TEST_F(FallbackTest, LoadFromStartsAtItsIndex) {
  // L0 would succeed, so the result "ok:L2" proves that it was skipped: L1 runs and fails, then L2
  // delivers.
  const Seen seen = RunRoutine(Chain({Does::Succeed, Does::Fail, Does::Succeed}).LoadFrom<Marker>(1));
  EXPECT_EQ(seen.values, std::vector<std::string>{"ok:L2"});
  EXPECT_EQ(ran_, (std::vector<std::string>{"L1", "L2"}));
  ran_.clear();
  // An index equal to the number of links counts as an exhausted chain: it reports a failure
  // rather than ending without a word.
  EXPECT_EQ(RunRoutine(Chain({Does::Succeed}).LoadFrom<Marker>(1)).values, std::vector<std::string>{"failed"});
  EXPECT_TRUE(ran_.empty());
}

TEST_F(FallbackTest, ADestroyedHostStopsTheChainWithoutCallbacks) {
  // The chain gets a host of its own, so destroying it leaves the fixture's host_ alone.
  auto& shortLived = scene().Create("short").AddComponent<engine::Component>();
  auto chain = game::FallbackObjectLoader::Create(shortLived)
                   .AddLoader(std::make_shared<ScriptedLoader>("L0", Does::Fail, ran_, 4))
                   .AddLoader(std::make_shared<ScriptedLoader>("L1", Does::Succeed, ran_, 2));
  int calls = 0;
  chain.Load<Marker>([&](Marker&) { ++calls; }, [&] { ++calls; });
  Step();
  // After one step L0 is still inside its four-frame wait: it has noted its name but not yet
  // failed, so L1 has not been started.
  engine::Destroy(&shortLived.gameObject());
  // The two waits add up to six frames, so a chain that had survived its host would have reported
  // within these ten.
  Step(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ran_, std::vector<std::string>{"L0"});
}

}  // namespace
