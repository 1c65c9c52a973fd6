/*
 * Checks how singletons are found, created, kept and replaced. Instance returns the registered
 * object, else one found in the scene, else a newly made one, and the first two cases are told
 * apart from the third by the created counter and the log. A plain singleton is moved out of the
 * loaded scene so that it survives the next load, and the scene variant differs in its naming and
 * in how it treats copies. Registration is static per type, so each test depends on the engine
 * fixture starting it clean.
 */
#include <gtest/gtest.h>

#include "frame/core/DataTransaction.h"
#include "frame/core/SceneSingleton.h"
#include "frame/core/Singleton.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

class Service final : public game::Singleton<Service> {
 public:
  static constexpr std::string_view kTypeName = "Service";
  int created = 0;

 protected:
  // Runs only for an instance that Instance() itself makes, so created is 1 for those and 0 for
  // one placed in a scene.
  void OnSingletonCreated() override { ++created; }
};

// A service with its own creation step: it never registers itself.
class SelfMade final : public game::Singleton<SelfMade> {
 public:
  static constexpr std::string_view kTypeName = "SelfMade";
  // Overriding Awake with nothing leaves out the base class's step, so Instance has to find the
  // object by searching the scene.
  void Awake() override {}
};

class Broken final : public game::Singleton<Broken> {
 public:
  static constexpr std::string_view kTypeName = "Broken";
  // Simulates a service whose setup fails. The exception must not reach the caller of Instance,
  // which gets null and a log line with this text.
  void Awake() override { throw std::runtime_error("no device"); }
};

class Light final : public game::SceneSingleton<Light> {
 public:
  static constexpr std::string_view kTypeName = "Light";
};

class SingletonTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    eng().scenes().Register("Empty1", [](engine::Scene&) {});
    eng().scenes().Register("Empty2", [](engine::Scene&) {});
    // The builder runs when the scene is loaded, so registering it here creates no Service yet.
    eng().scenes().Register("OneService", [](engine::Scene& s) { s.Create("placed").AddComponent<Service>(); });
    eng().scenes().Register("TwoServices", [](engine::Scene& s) {
      s.Create("first").AddComponent<Service>();
      s.Create("second").AddComponent<Service>();
    });
    eng().scenes().Register("WithLight", [](engine::Scene& s) { s.Create("sceneLight").AddComponent<Light>(); });
    eng().scenes().Register("WithSelfMade", [](engine::Scene& s) { s.Create("selfmade").AddComponent<SelfMade>(); });
  }
  testsupport::LogCapture log;
};

TEST_F(SingletonTest, FirstUseCreatesSurvivingObject) {
  eng().scenes().LoadScene("Empty1");
  Service* s = Service::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().name(), "(singleton) Service");
  EXPECT_EQ(s->created, 1);
  EXPECT_TRUE(log.Contains("[Singleton] An instance of Service is needed in the scene, so '(singleton) Service'"));
  eng().scenes().LoadScene("Empty2");
  // The same pointer after a scene change shows that the object was kept, not created again.
  EXPECT_EQ(Service::Instance(), s);
  EXPECT_EQ(s->created, 1);
}

TEST_F(SingletonTest, PlacedInstanceIsAdoptedAndKept) {
  eng().scenes().LoadScene("OneService");
  Service* s = Service::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: placed"));
  eng().scenes().LoadScene("Empty1");
  EXPECT_EQ(Service::Instance(), s);
  EXPECT_EQ(s->created, 0);
}

TEST_F(SingletonTest, TwoPlacedLogsErrorAndKeepsNeither) {
  eng().scenes().LoadScene("TwoServices");
  Service* s = Service::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it."));
  // With two candidates one is still returned, but it stays in its own scene and is not moved to
  // the persistent one.
  EXPECT_NE(&s->gameObject().scene(), &world().persistentScene());
}

TEST_F(SingletonTest, DestroyingCopiesAndTheInstance) {
  eng().scenes().LoadScene("Empty1");
  Service* s = Service::Instance();
  auto& dup = scene().Create("dup").AddComponent<Service>();
  // Tearing down an object that is not the registered one must leave the registration untouched.
  engine::Destroy(&dup.gameObject());
  Step();
  EXPECT_EQ(Service::Instance(), s) << "a destroyed duplicate leaves the registered instance alone";

  // The handle reports the destruction; the raw pointer s must not be used after the step below.
  engine::Handle<Service> old(s);
  engine::Destroy(&s->gameObject());
  Step();
  EXPECT_FALSE(old);
  Service* fresh = Service::Instance();
  ASSERT_NE(fresh, nullptr) << "the registered instance destroyed mid-run is replaced";
  // The counter belongs to the object, so the replacement starts again and shows 1, not 2.
  EXPECT_EQ(fresh->created, 1);
}

TEST_F(SingletonTest, NothingOnceQuitting) {
  eng().app().quitting = true;
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("[Singleton] Instance 'Service' already destroyed on application quit. Won't create again - returning null."));
  // Reset so that the fixture's teardown does not run with the quitting flag set.
  eng().app().quitting = false;
}

TEST_F(SingletonTest, OwnCreationStepIsFoundInScene) {
  eng().scenes().LoadScene("WithSelfMade");
  SelfMade* s = SelfMade::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().name(), "selfmade");
}

TEST_F(SingletonTest, FailingSetUpGivesNothing) {
  eng().scenes().LoadScene("Empty1");
  EXPECT_EQ(Broken::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("no device"));
}

TEST_F(SingletonTest, SceneSingletonCopiesAndCreation) {
  eng().scenes().LoadScene("Empty1");
  Light* created = Light::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name(), "Light") << "no prefix for the light variant";

  // The instance made earlier survives this load, so the scene's own Light is the newcomer and has
  // to give way.
  eng().scenes().LoadScene("WithLight");  // brings a second copy
  Step();
  EXPECT_EQ(Light::Instance(), created);
  engine::GameObject* placed = world().Find("sceneLight");
  ASSERT_NE(placed, nullptr) << "the copy's object stays";
  EXPECT_EQ(placed->GetComponent<Light>(), nullptr) << "only its component goes";
}

TEST_F(SingletonTest, DataTransactionDefaults) {
  eng().scenes().LoadScene("Empty1");
  auto* dt = game::DataTransaction::Instance();
  ASSERT_NE(dt, nullptr);
  EXPECT_FALSE(dt->IsWin());
  EXPECT_EQ(dt->gameResult, game::GameResultType::LOSE);
  // Checks that no judgement counter starts above zero, on the footing that counts are not
  // negative.
  EXPECT_EQ(dt->perfectCount + dt->goodCount + dt->coolCount + dt->badCount + dt->missCount, 0);
  dt->gameResult = game::GameResultType::WIN;
  EXPECT_TRUE(dt->IsWin());
  EXPECT_EQ(dt->gameObject().name(), "(singleton) DataTransaction");
}

}  // namespace
