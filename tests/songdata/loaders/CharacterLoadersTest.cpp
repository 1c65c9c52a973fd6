/*
 * Loads a character through the binder, the resource's own routine and its callback form, and
 * checks that they agree on where it came from. An asset pack is tried first when packs are on and
 * the resource names a bundle; otherwise, or when the pack fails, the registered template is used.
 * Both sources give their object a different name, so the name tells which one was used. Each test
 * needs a pack store attached to the engine and installed before a load starts, and the loads only
 * move on while frames are stepped.
 */
#include "songdata/loaders/CharacterLoaders.h"

#include <functional>

#include "LoaderFixture.h"
#include "frame/views/characters/Character.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "support/LogCapture.h"

namespace {

class CharacterLoadersTest : public loadertest::LoaderTest {
 protected:
  // The template and the pack are both called kestrel, but the loaded object is named
  // "Characters/kestrel" from the first and "chars/kestrel_pack" from the second.
  CharacterLoadersTest() {
    game::InstallCharacterLoaders();
    eng().templates().Register("Characters/kestrel", [](engine::GameObject& o) { o.AddComponent<game::Character>(); });
    WritePack("kestrel", {{"chars/kestrel_pack", R"({"kind": "character", "art": "kestrel"})"}});
    resource_.id = "kestrel";
    resource_.assetBundleFilePath = "kestrel_pack";
    settings_.bytesPerSecond = 1e6;
  }
  // Both hooks are static and would outlive this test, so they are emptied for the tests that run
  // after it.
  ~CharacterLoadersTest() override {
    game::CharacterResource::loaderChain = nullptr;
    game::CharacterResource::loaderCallback = nullptr;
  }

  // Successes and failures are counted, not just noted, so that an outcome reported twice or one
  // of each kind shows up.
  struct Outcome {
    int successes = 0, failures = 0;
    std::string name;  // the loaded object's
    int frame = -1;    // the frame the first outcome came in
  };

  /// Runs the binder's routine; counts what it passed on.
  Outcome LoadThroughBinder() {
    // The binder gets a copy of resource_ made at this moment, so a test has to set the id and the
    // bundle path before it calls this.
    const auto binder = game::CharacterResourceBinder::ForOpponent(std::make_shared<game::CharacterResource>(resource_));
    return Drive(binder.LoadFor(host_));
  }
  /// Runs the resource's own routine form.
  Outcome LoadThroughRoutine() {
    const auto resource = std::make_shared<game::CharacterResource>(resource_);
    return Drive(resource->LoadFor(host_));
  }
  /// Runs the callback form.
  Outcome LoadThroughCallback() {
    Outcome out;
    int frame = 0;
    // Only the first outcome sets the frame; later ones still raise the counts.
    const auto heard = [&out, &frame] {
      if (out.frame < 0) out.frame = frame;
    };
    resource_.LoadFor(
        host_, [&](game::Character& c) { ++out.successes, out.name = c.gameObject().name(), heard(); },
        [&] { ++out.failures, heard(); });
    // All 40 frames are run even after an outcome, so a late second callback is counted too. The
    // callbacks write to locals of this method, and every load in these tests has to end within
    // that time.
    for (; frame < 40; ++frame) Step();
    return out;
  }

  // Runs a routine on the host for at most 40 frames and reads the value it last passed on before
  // each step. A routine that never ends therefore gives an Outcome without counts instead of
  // hanging the test.
  Outcome Drive(engine::Routine routine) {
    auto handle = host_.StartRoutine(std::move(routine));
    Outcome out;
    const std::any* last = nullptr;
    for (int i = 0; i < 40 && handle.running(); ++i, Step()) {
      const std::any* v = handle.value();
      if (!v || !v->has_value()) continue;
      // A value stays readable for as long as the routine has passed on nothing newer. Comparing
      // its address with the last one counted keeps one outcome from being counted again every
      // frame.
      if (v == last) continue;
      if (out.frame < 0 && (std::any_cast<game::LoadSucceeded>(v) || std::any_cast<game::LoadFailed>(v))) out.frame = i;
      if (const auto* ok = std::any_cast<game::LoadSucceeded>(v)) {
        ++out.successes;
        if (ok->character) out.name = ok->character->name();
        last = v;
      } else if (std::any_cast<game::LoadFailed>(v)) {
        ++out.failures;
        last = v;
      }
    }
    return out;
  }

  game::CharacterResource resource_;
  platform::PackStoreSettings settings_;
};

TEST_F(CharacterLoadersTest, SourcesByPathSwitchAndPack) {
  // The pack is used in one row only, where the path is set, packs are on and the store has it. A
  // missing pack is no failure for the caller: it is logged and the template is loaded, so every
  // row expects one success.
  const struct {
    const char* label;
    std::string bundlePath;
    int egabl;
    bool packPresent;
    const char* from;
    const char* logged;
  } cases[] = {
      {"empty bundle path", "", 1, true, "Characters/kestrel", "from the resources: Characters/kestrel"},
      {"packs off", "kestrel_pack", 0, true, "Characters/kestrel", "from the resources: Characters/kestrel"},
      {"packs on", "kestrel_pack", 1, true, "chars/kestrel_pack", "from the asset pack kestrel"},
      {"pack missing", "kestrel_pack", 1, false, "Characters/kestrel", "Couldn't load pack kestrel : kestrel_pack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    game::GameConfig::useAssetPackBundles = c.egabl;
    resource_.assetBundleFilePath = c.bundlePath;
    // The missing pack is played by pointing the store at a folder without packs; everything else
    // stays the same.
    platform::LocalPackStore store(c.packPresent ? store_ : temp_.path() / "empty-store", temp_.path() / "state.json",
                                   settings_);
    store.AttachTo(eng());
    // Declared after the store, so it is destroyed first and the installation never outlasts the
    // store it refers to.
    platform::PackStoreInstallation installed(store);
    testsupport::LogCapture log;
    // All three loads run while this list is built, from left to right and on the same store,
    // before the first check.
    for (const auto& [form, outcome] : {std::pair{"binder", LoadThroughBinder()},
                                        std::pair{"routine", LoadThroughRoutine()},
                                        std::pair{"callback", LoadThroughCallback()}}) {
      EXPECT_EQ(outcome.successes, 1) << form;
      EXPECT_EQ(outcome.failures, 0) << form;
      EXPECT_EQ(outcome.name, c.from) << form;
    }
    EXPECT_TRUE(log.Contains(c.logged));
    // The state file remembers delivered packs, so it is removed to let the next row start without
    // any.
    std::filesystem::remove(temp_.path() / "state.json");
  }
}

// With packs on and the loader waiting for its request ("GABDG" 1), every way the pack can go
// ends in exactly one outcome in each form, after the wait.
TEST_F(CharacterLoadersTest, PackRequestsThatWaitEndInOneOutcomeInEachForm) {
  game::GameConfig::useAssetPackBundles = 1;
  game::GameConfig::awaitAssetPackRequest = 1;
  // notBefore is a lower bound. 600 bytes a second are 10 a frame at 60 frames a second, so 100
  // bytes take about ten frames and 9 leaves one for the counting. Accepting adds the six frames
  // until the answer, 6 + 9 = 15. Refusing costs only those six, and then the template is loaded.
  const struct {
    const char* label;
    double bytesPerSecond;
    bool askForWifi;
    const char* answer;  // the mobile-data prompt's
    const char* from;
    int notBefore;  // frames the request takes at least
  } cases[] = {
      {"pack delivered at once", 1e6, false, "", "chars/kestrel_pack", 0},
      {"pack downloading", 600, false, "", "chars/kestrel_pack", 9},  // 100 bytes at 10 a frame
      {"mobile data accepted", 600, true, "accept", "chars/kestrel_pack", 6 + 9},
      {"mobile data refused", 1e6, true, "refuse", "Characters/kestrel", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    settings_.bytesPerSecond = c.bytesPerSecond;
    // The whole entry is replaced, so the mobile-data question of one row does not carry over to
    // the next.
    settings_.packs["kestrel"] = {.askForWifi = c.askForWifi};
    settings_.autoAnswer = c.answer;
    settings_.autoAnswerSeconds = 0.1;  // the player answers after six frames
    using Form = std::function<Outcome()>;
    // The forms are stored as functions and called inside the loop, because each needs its own new
    // store with the pack not yet delivered. A pack already there from the form before would leave
    // nothing to wait for.
    for (const auto& [label, form] : {std::pair<const char*, Form>{"routine", [this] { return LoadThroughRoutine(); }},
                                      {"callback", [this] { return LoadThroughCallback(); }},
                                      {"binder", [this] { return LoadThroughBinder(); }}}) {
      SCOPED_TRACE(label);
      std::filesystem::remove(temp_.path() / "state.json");  // not on the device yet
      platform::LocalPackStore store(store_, temp_.path() / "state.json", settings_);
      store.AttachTo(eng());
      platform::PackStoreInstallation installed(store);
      const Outcome outcome = form();
      EXPECT_EQ(outcome.successes, 1);
      EXPECT_EQ(outcome.failures, 0);
      EXPECT_EQ(outcome.name, c.from);
      EXPECT_GE(outcome.frame, c.notBefore) << "the outcome waits for the request";
      // The prompt must be gone once the outcome is in, whether it was accepted, refused or never
      // shown.
      EXPECT_FALSE(store.confirmationShowing());
    }
  }
}

TEST_F(CharacterLoadersTest, NothingAnywhereFailsOnceInEachForm) {
  game::GameConfig::useAssetPackBundles = 1;
  // No template is registered under this id and the store is empty, so the fallback fails as well.
  resource_.id = "nobody";
  platform::LocalPackStore store(temp_.path() / "empty-store", temp_.path() / "state.json", settings_);
  store.AttachTo(eng());
  platform::PackStoreInstallation installed(store);
  testsupport::LogCapture log;
  const Outcome routine = LoadThroughRoutine();
  EXPECT_EQ(routine.failures, 1);
  EXPECT_EQ(routine.successes, 0);
  EXPECT_TRUE(log.Contains("LOAD OBJECT FAILED"));
  const Outcome callback = LoadThroughCallback();
  EXPECT_EQ(callback.failures, 1);
  EXPECT_EQ(callback.successes, 0);
  const Outcome binder = LoadThroughBinder();
  // The binder passes on neither kind of outcome here, so its caller learns of a failure only by
  // the routine ending without a success.
  EXPECT_EQ(binder.failures + binder.successes, 0) << "the binder ends quietly at the failure";
}

TEST_F(CharacterLoadersTest, RefusedMobileDataFallsBackToTheTemplate) {
  game::GameConfig::useAssetPackBundles = 1;
  settings_.packs["kestrel"] = {.askForWifi = true};
  // An empty answer leaves the prompt open until AnswerConfirmation is called, so the state while
  // it waits can be checked.
  settings_.autoAnswer = "";  // the player answers
  platform::LocalPackStore store(store_, temp_.path() / "state.json", settings_);
  store.AttachTo(eng());
  platform::PackStoreInstallation installed(store);
  const auto binder = game::CharacterResourceBinder::ForOpponent(std::make_shared<game::CharacterResource>(resource_));
  auto handle = host_.StartRoutine(binder.LoadFor(host_));
  Step(3);
  ASSERT_TRUE(store.confirmationShowing()) << "the pack waits for the player";
  EXPECT_TRUE(handle.running());
  EXPECT_TRUE(handle.value() == nullptr || !std::any_cast<game::LoadSucceeded>(handle.value()))
      << "nothing is passed on while the pack waits";
  // Refusing ends the pack's request, and the same routine goes on to the template without being
  // started again.
  store.AnswerConfirmation(false);
  std::string name;
  // The limit of 40 frames turns a load that never ends into a failed name check.
  for (int i = 0; i < 40 && handle.running(); ++i, Step())
    if (const auto* ok = handle.value() ? std::any_cast<game::LoadSucceeded>(handle.value()) : nullptr)
      name = ok->character ? ok->character->name() : "";
  EXPECT_EQ(name, "Characters/kestrel");
}

}  // namespace
