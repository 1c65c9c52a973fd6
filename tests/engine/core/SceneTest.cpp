/*
 * Registers small scenes and loads them at once, in the background or from inside a frame,
 * checking what is built, kept and destroyed and how scene time moves. LoadScene called between
 * steps swaps the scene before it returns, while a call made during a frame takes effect at the
 * frame's end. LoadSceneAsync returns an operation that advances with Step and waits for the
 * scene's preparations and for its activation flag. Later tests cover objects kept across loads
 * and extensions that add to a registered builder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "support/EngineFixture.h"

namespace {

struct Tag : engine::Component {};

class SceneTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The Tag makes scene A findable by type, so a search that comes back null after loading B
    // shows that A's objects are gone.
    eng().scenes().Register("A", [](engine::Scene& s) { s.Create("inA").AddComponent<Tag>(); });
    eng().scenes().Register("B", [](engine::Scene& s) { s.Create("inB"); });
  }
};

TEST_F(SceneTest, BackgroundLoadHeldAtNinetyPercent) {
  ASSERT_TRUE(eng().scenes().LoadScene("A"));
  auto op = eng().scenes().LoadSceneAsync("B");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  // Ten frames are far more than this load needs, so stopping at 0.9 is due to the flag and not to
  // unfinished work.
  Step(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(eng().scenes().activeSceneName(), "A");
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(eng().scenes().activeSceneName(), "B");
  EXPECT_EQ(eng().scenes().LoadSceneAsync("nope"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadWaitsForThePreparation) {
  // The preparation is asked once a frame until it is ready; the scene activates after that,
  // and a load at once does not wait for it. One that throws is given up, never a stuck load.
  int asked = 0;
  bool ready = false;
  eng().scenes().Prepare("B", [&] {
    ++asked;
    return ready;
  });
  ASSERT_TRUE(eng().scenes().LoadScene("A"));
  auto op = eng().scenes().LoadSceneAsync("B");
  Step(5);
  EXPECT_EQ(asked, 5);
  EXPECT_LT(op->progress(), 0.9f);
  EXPECT_EQ(eng().scenes().activeSceneName(), "A");
  ready = true;
  // The first of these frames makes the sixth and last request, which returns true; the others let
  // the load finish and activate.
  Step(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(eng().scenes().activeSceneName(), "B");
  EXPECT_EQ(asked, 6) << "not asked again once ready";

  eng().scenes().LoadScene("A");
  ready = false;
  // The preparation is not ready here, yet B becomes active and asked stays at 6, because an
  // immediate load does not consult it.
  eng().scenes().LoadScene("B");  // outside a frame: at once
  EXPECT_EQ(eng().scenes().activeSceneName(), "B");
  EXPECT_EQ(asked, 6);

  // A throw counts as giving the preparation up, so the load still completes within the three
  // frames.
  eng().scenes().Prepare("A", []() -> bool { throw std::runtime_error("broken"); });
  auto again = eng().scenes().LoadSceneAsync("A");
  Step(3);
  EXPECT_TRUE(again->isDone());
  EXPECT_EQ(eng().scenes().activeSceneName(), "A");
}

TEST_F(SceneTest, ABackgroundLoadWaitsForEveryPreparationOfItsScene) {
  // Each preparation answers true from its own frame on (-1: it throws, and is given up);
  // the scene activates once the last one has, and none is asked again after its true.
  // `replaced`: a Prepare after them leaves only its own (ready at once). A load takes at
  // least two frames of progress.
  struct Case {
    const char* name;
    // One entry per preparation, in the order they are added: the first frame in which it answers
    // true, counted from 1, or a negative number for one that throws.
    std::vector<int> readyFrom;
    bool replaced;
  };
  const Case cases[] = {
      {"one", {3}, false},
      {"two, the later one decides", {2, 5}, false},
      {"two, the earlier one added last", {5, 1}, false},
      {"one throws and is given up", {-1, 3}, false},
      {"replaced by a later Prepare", {4, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The extra last slot counts requests to the replacing preparation, apart from those of the
    // ones it replaced.
    std::vector<int> asked(c.readyFrom.size() + 1, 0);
    int frame = 0;
    // Passing null clears what the previous case installed. Those functions refer to that case's
    // asked and frame, which no longer exist.
    eng().scenes().Prepare("B", nullptr);
    // from is copied into each function, while frame is shared by reference, so the preparations
    // compare against the frame the loop below is stepping.
    for (std::size_t i = 0; i < c.readyFrom.size(); ++i)
      eng().scenes().AddPreparation("B", [&asked, &frame, i, from = c.readyFrom[i]]() -> bool {
        ++asked[i];
        if (from < 0) throw std::runtime_error("broken");
        return frame >= from;
      });
    if (c.replaced)
      eng().scenes().Prepare("B", [&asked, n = c.readyFrom.size()] {
        ++asked[n];
        return true;
      });
    ASSERT_TRUE(eng().scenes().LoadScene("A"));
    auto op = eng().scenes().LoadSceneAsync("B");
    int activeAfter = 0;
    // Stops at the first frame in which B is active, or after ten, where activeAfter stays 0 and
    // the comparison fails instead of looping on.
    for (frame = 1; frame <= 10 && activeAfter == 0; ++frame) {
      Step();
      if (eng().scenes().activeSceneName() == "B") activeAfter = frame;
    }
    // Two is the least a load takes. For {2, 5} the maximum is 5; for {-1, 3} the throwing one
    // does not raise it and the result is 3; when replaced it stays 2.
    int lastReady = 2;
    if (!c.replaced)
      for (int from : c.readyFrom) lastReady = std::max(lastReady, from);
    EXPECT_EQ(activeAfter, lastReady);
    EXPECT_TRUE(op->isDone());
    for (std::size_t i = 0; i < c.readyFrom.size(); ++i) {
      // With {2, 5} the counts are 2 and 5, since requests stop at the first true. One that throws
      // is asked once, and a replaced one is never asked.
      const int expected = c.replaced ? 0 : c.readyFrom[i] < 0 ? 1 : c.readyFrom[i];
      EXPECT_EQ(asked[i], expected) << "preparation " << i;
    }
    EXPECT_EQ(asked.back(), c.replaced ? 1 : 0);
  }
}

TEST_F(SceneTest, SurvivorsKeptOthersDestroyed) {
  eng().scenes().LoadScene("A");
  auto& keeper = scene().Create("keeper");
  auto& keptChild = scene().Create("keptChild", &keeper);
  world().DontDestroyOnLoad(keptChild);  // moves the whole root
  engine::Handle<engine::GameObject> inA(world().Find("inA"));
  engine::Handle<engine::GameObject> k(&keeper);
  ASSERT_TRUE(inA);

  eng().scenes().LoadScene("B");  // outside a frame: at once
  EXPECT_FALSE(inA);
  EXPECT_TRUE(k);
  // Keeping the child moved its root, so keeper now belongs to the persistent scene and the child
  // stays attached beneath it.
  EXPECT_EQ(&k->scene(), &world().persistentScene());
  EXPECT_EQ(world().Find("keptChild"), &keptChild);
  EXPECT_EQ(world().FindObjectOfType<Tag>(), nullptr) << "find-by-type ignores unloaded scenes";
}

TEST_F(SceneTest, AnObjectKeptAcrossLoadsWhileTheSceneIsBuiltWakesWithIt) {
  struct Woken : engine::Component {
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    int awakes = 0, enables = 0;
  };
  engine::Handle<Woken> kept;
  eng().scenes().Register("Keeps", [&](engine::Scene& s) {
    auto& go = s.Create("kept");
    kept = &go.AddComponent<Woken>();
    // The object leaves the scene while that scene is still being built, so waking only what
    // remained in it would miss this one. The exact count of 1 rules out both a missed and a
    // repeated wake.
    world().DontDestroyOnLoad(go);
  });
  eng().scenes().LoadScene("Keeps");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->awakes, 1);
  EXPECT_EQ(kept->enables, 1);
  eng().scenes().LoadScene("B");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->awakes, 1) << "woken once, not again by the next build";
  EXPECT_EQ(kept->enables, 1);
}

TEST_F(SceneTest, LoadDuringFrameWaitsForItsEnd) {
  struct Loader : engine::Component {
    void Update() override {
      // Engine::Get() is used because the component has no access to the fixture. The flag limits
      // the request to the first Update.
      if (!asked) engine::Engine::Get().scenes().LoadScene("B");
      asked = true;
      sceneDuringUpdate = engine::Engine::Get().scenes().activeSceneName();
    }
    bool asked = false;
    std::string sceneDuringUpdate;
  };
  eng().scenes().LoadScene("A");
  engine::Handle<Loader> loader(&scene().Create("loader").AddComponent<Loader>());
  Step();
  EXPECT_EQ(eng().scenes().activeSceneName(), "B");
  // The loader belonged to scene A, so the swap at the end of that same frame has already
  // destroyed it.
  EXPECT_FALSE(loader);
  EXPECT_FALSE(eng().scenes().LoadScene("unknown"));
}

TEST_F(SceneTest, ReloadRebuildsAndResetsSceneTime) {
  eng().scenes().LoadScene("A");
  Step(30);
  EXPECT_GT(eng().time().timeSinceLevelLoad, 0.4);
  // The rebuilt object has the same name, so only the handle can tell the old instance from the
  // new one.
  engine::Handle<engine::GameObject> old(world().Find("inA"));
  eng().scenes().ReloadScene();
  EXPECT_FALSE(old);
  EXPECT_NE(world().Find("inA"), nullptr);
  EXPECT_DOUBLE_EQ(eng().time().timeSinceLevelLoad, 0);
}

TEST_F(SceneTest, TimeAndFixedSteps) {
  // Matches the length of a stepped frame, so 60 frames should give about 60 fixed steps. The
  // tolerance of 1 allows for rounding in the accumulated time.
  eng().time().fixedDeltaTime = 1.0f / 60.0f;
  const auto before = eng().fixedStepCount();
  Step(60);
  EXPECT_NEAR(eng().time().time, 1.0, 1e-3);
  EXPECT_NEAR(static_cast<double>(eng().fixedStepCount() - before), 60, 1);
  EXPECT_EQ(eng().time().frameCount, 60u);
  eng().time().timeScale = 0;
  Step();
  EXPECT_FLOAT_EQ(eng().time().deltaTime, 0);
  EXPECT_GT(eng().time().unscaledDeltaTime, 0);
}

// Two layers each add a part to one scene: both parts are there, after the builder's own
// objects, in the order the layers installed them, and again on every later load. A layer
// that installs before the scene is registered still gets its part in.
TEST_F(SceneTest, ExtensionsOfOneSceneAllApplyInInstallOrder) {
  std::vector<std::string> order;
  auto& scenes = eng().scenes();
  // Installed before the scene exists, it is held until Register supplies a builder, and keeps its
  // place ahead of the extensions added later.
  scenes.Extend("Late", [&](engine::Scene& s) { order.push_back("early layer"); s.Create("fromEarly"); });
  EXPECT_FALSE(scenes.IsRegistered("Late")) << "an extension alone does not make a scene";
  EXPECT_FALSE(scenes.LoadScene("Late"));
  scenes.Register("Late", [&](engine::Scene& s) { order.push_back("builder"); s.Create("base"); });
  scenes.Extend("Late", [&](engine::Scene& s) {
    order.push_back("menus");
    EXPECT_NE(engine::Engine::Get().world().Find("base"), nullptr) << "extensions run after the builder";
    s.Create("fromMenus");
  });
  scenes.Extend("Late", [&](engine::Scene& s) { order.push_back("progression"); s.Create("fromProgression"); });
  // Belongs to another scene, so its entry must not appear in any of the expected orders.
  scenes.Extend("A", [&](engine::Scene&) { order.push_back("other scene"); });

  ASSERT_TRUE(scenes.LoadScene("Late"));
  EXPECT_EQ(order, (std::vector<std::string>{"builder", "early layer", "menus", "progression"}));
  for (const char* name : {"base", "fromEarly", "fromMenus", "fromProgression"}) {
    EXPECT_NE(world().Find(name), nullptr) << name;
  }

  order.clear();
  scenes.LoadScene("B");
  EXPECT_TRUE(order.empty()) << "another scene's load runs none of them";
  scenes.LoadScene("Late");
  EXPECT_EQ(order, (std::vector<std::string>{"builder", "early layer", "menus", "progression"}));

  // The real screen replaces a placeholder builder: the extensions stay.
  order.clear();
  // Registering again swaps only the builder: the first entry changes and the three extensions
  // follow in the same order.
  scenes.Register("Late", [&](engine::Scene& s) { order.push_back("real screen"); s.Create("base"); });
  scenes.LoadScene("Late");
  EXPECT_EQ(order, (std::vector<std::string>{"real screen", "early layer", "menus", "progression"}));
}

}  // namespace
