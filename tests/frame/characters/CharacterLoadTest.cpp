#include <gtest/gtest.h>

#include "frame/views/characters/CharacterResource.h"
#include "support/EngineFixture.h"

namespace {

class CharacterLoadTest : public testsupport::EngineTest {
 protected:
  std::shared_ptr<game::CharacterResource> Resource(const std::string& id) {
    auto r = std::make_shared<game::CharacterResource>();
    r->id = id;
    return r;
  }
};

engine::Routine Collect(engine::Routine load, std::vector<std::string>& seen) {
  co_await std::move(load);
  seen.push_back("ended");
}

TEST_F(CharacterLoadTest, RoutineFormYieldsOneOutcome) {
  eng().templates().Register("Characters/known", [](engine::GameObject&) {});
  auto& host = scene().Create("host").AddComponent<engine::Component>();
  auto ok = host.StartRoutine(Resource("known")->LoadRoutine());
  ASSERT_TRUE(ok.running());
  const auto* value = ok.value();
  ASSERT_NE(value, nullptr);
  const auto* success = std::any_cast<game::LoadSucceeded>(value);
  ASSERT_NE(success, nullptr);
  EXPECT_TRUE(success->character);

  auto bad = host.StartRoutine(Resource("unknown")->LoadRoutine());
  ASSERT_NE(bad.value(), nullptr);
  EXPECT_NE(std::any_cast<game::LoadFailed>(bad.value()), nullptr);
  Step(2);
  EXPECT_FALSE(ok.running());
  EXPECT_FALSE(bad.running());
}

TEST_F(CharacterLoadTest, BinderPassesSuccessAndStopsAtFailure) {
  eng().templates().Register("Characters/known", [](engine::GameObject&) {});
  auto& bound = scene().Create("slot").AddComponent<game::CharacterResourceBinder>();
  bound.resource = Resource("known");
  auto h = bound.StartRoutine(bound.LoadFor());
  ASSERT_NE(h.value(), nullptr);
  const auto* success = std::any_cast<game::LoadSucceeded>(h.value());
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->character->parent(), &bound.gameObject());

  auto& missing = scene().Create("slot2").AddComponent<game::CharacterResourceBinder>();
  missing.resource = Resource("unknown");
  std::vector<std::string> seen;
  auto m = missing.StartRoutine(Collect(missing.LoadFor(), seen));
  EXPECT_EQ(seen, std::vector<std::string>{"ended"}) << "a failure ends the routine at once";
  EXPECT_TRUE(m.value() == nullptr || !m.value()->has_value()) << "and passes nothing on";
}

}  // namespace
