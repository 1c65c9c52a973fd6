#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

struct Tag : engine::Component {};

class SceneTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    eng().scenes().Register("A", [](engine::Scene& s) { s.Create("inA").AddComponent<Tag>(); });
    eng().scenes().Register("B", [](engine::Scene& s) { s.Create("inB"); });
  }
};

TEST_F(SceneTest, BackgroundLoadHeldAtNinetyPercent) {
  ASSERT_TRUE(eng().scenes().LoadScene("A"));
  auto op = eng().scenes().LoadSceneAsync("B");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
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
  EXPECT_EQ(&k->scene(), &world().persistentScene());
  EXPECT_EQ(world().Find("keptChild"), &keptChild);
  EXPECT_EQ(world().FindObjectOfType<Tag>(), nullptr) << "find-by-type ignores unloaded scenes";
}

TEST_F(SceneTest, LoadDuringFrameWaitsForItsEnd) {
  struct Loader : engine::Component {
    void Update() override {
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
  EXPECT_FALSE(loader);
  EXPECT_FALSE(eng().scenes().LoadScene("unknown"));
}

TEST_F(SceneTest, ReloadRebuildsAndResetsSceneTime) {
  eng().scenes().LoadScene("A");
  Step(30);
  EXPECT_GT(eng().time().timeSinceLevelLoad, 0.4);
  engine::Handle<engine::GameObject> old(world().Find("inA"));
  eng().scenes().ReloadScene();
  EXPECT_FALSE(old);
  EXPECT_NE(world().Find("inA"), nullptr);
  EXPECT_DOUBLE_EQ(eng().time().timeSinceLevelLoad, 0);
}

TEST_F(SceneTest, TimeAndFixedSteps) {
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

}  // namespace
