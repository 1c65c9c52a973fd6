/*
 * Checks two kinds of switch that show or hide their own object according to a remote number. One
 * shows for a positive number, the other for a number in its list, and both use DEFAULT when there
 * is no integer to read. Each switch reads its value when it starts and again whenever the load
 * event fires. The tests therefore change the remote values first and then either make a new
 * switch and step a frame, or invoke the event.
 */
#include "frame/widgets/RemoteSwitches.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/config/RemoteConfig.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>

namespace game {
namespace {

class RemoteSwitchesTest : public testsupport::EngineTest {
 protected:
  RemoteSwitchesTest() : install_(prefs_) {
    // The source is a static pointer to a member of this fixture, so the destructor has to clear
    // it before that member goes away.
    RemoteConfig::SetSource(&remote_);
    remote_.SetReady();
  }
  ~RemoteSwitchesTest() override { RemoteConfig::SetSource(nullptr); }

  // Sets the name right after adding the component and runs no frame. Tests can fill in further
  // fields, such as the value list, before the switch starts and reads them.
  template <typename T>
  T& Make(ObjectEnableConfigName name) {
    auto& s = scene().Create("switch").AddComponent<T>();
    s.name = name;
    return s;
  }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  platform::FixedRemoteConfig remote_{{}, false};
};

TEST_F(RemoteSwitchesTest, SingleSwitchShowsForPositiveMissingOrNonIntegerValues) {
  // A value that is not a whole number, such as "x" or "1.5", counts as missing and gives the
  // default, which shows. "0" and "-1" are real numbers and hide.
  const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
      {std::nullopt, true}, {"0", false}, {"2", true}, {"x", true}, {"-1", false}, {"1.5", true}};
  for (const auto& [value, shown] : cases) {
    // The absent case must come first, because a value once set stays in the source for the rows
    // after it.
    if (value) remote_.Set("OGLIMBER", *value);
    auto& s = Make<ObjectEnableController>(ObjectEnableConfigName::GLIMBER_MODE);
    Step();
    EXPECT_EQ(s.gameObject().activeSelf(), shown) << (value ? *value : "absent");
  }
}

TEST_F(RemoteSwitchesTest, GroupSwitchShowsOnlyForListedValues) {
  // "y" is no number, so DEFAULT 1 applies. It is not in the list of 2 and 3, so the switch hides,
  // just as with an absent value or a plain "1".
  const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
      {std::nullopt, false}, {"2", true}, {"3", true}, {"1", false}, {"y", false}};
  for (const auto& [value, shown] : cases) {
    if (value) remote_.Set("OTWOJB", *value);
    auto& s = Make<GroupObjectEnableController>(ObjectEnableConfigName::TWO_JAMBER_MODE);
    s.objectEnableConfigValues = {2, 3};
    Step();
    EXPECT_EQ(s.gameObject().activeSelf(), shown) << (value ? *value : "absent");
  }
  auto& withOne = Make<GroupObjectEnableController>(ObjectEnableConfigName::FOOD_MODE);
  withOne.objectEnableConfigValues = {1};
  Step();
  EXPECT_TRUE(withOne.gameObject().activeSelf()) << "no value: DEFAULT 1 is in the list";
}

TEST_F(RemoteSwitchesTest, EverySwitchRefreshesOnEachLoadAndADestroyedOneIsNotCalled) {
  auto& a = Make<ObjectEnableController>(ObjectEnableConfigName::NOTE_UP_MODE);
  auto& b = Make<GroupObjectEnableController>(ObjectEnableConfigName::CHALLENGE_MODE);
  b.objectEnableConfigValues = {4};
  auto& gone = Make<ObjectEnableController>(ObjectEnableConfigName::FOOD_MODE);
  Step();
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
  // Destroyed while its object was registered for the load event. The frame below completes the
  // destruction, so the invocations that follow must no longer reach it.
  engine::Destroy(&gone.gameObject());
  Step();

  remote_.Set("ONOTEUP", "0");
  remote_.Set("OCHALLEGE", "4");
  RemoteConfig::onRemoteConfigLoad.Invoke();
  EXPECT_FALSE(a.gameObject().activeSelf()) << "a hidden switch still hears the event";
  EXPECT_TRUE(b.gameObject().activeSelf());
  // Brings back a switch that the first load had hidden, which works only if hiding its object
  // does not stop it listening.
  remote_.Set("ONOTEUP", "5");
  RemoteConfig::onRemoteConfigLoad.Invoke();
  EXPECT_TRUE(a.gameObject().activeSelf());
}

TEST_F(RemoteSwitchesTest, ANameWithoutKeyLogsOnceAndUsesDefault) {
  // Collects up to 64 log messages in memory, enough to count the one this test looks for.
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  engine::Log().sinks().push_back(sink);
  // The number 42 stands for an enum value that has no remote key.
  auto& s = Make<ObjectEnableController>(static_cast<ObjectEnableConfigName>(42));
  s.DEFAULT = 0;
  Step();
  EXPECT_FALSE(s.gameObject().activeSelf());
  s.DEFAULT = 1;
  // The refresh reads DEFAULT again, so the change from 0 to 1 takes effect. It is also the second
  // chance to log the missing key, which must not be used.
  RemoteConfig::onRemoteConfigLoad.Invoke();
  EXPECT_TRUE(s.gameObject().activeSelf());
  auto& sinks = engine::Log().sinks();
  // The logger is shared, so the sink is taken out again before its lines are counted, and later
  // tests don't write to it.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
  const auto lines = sink->last_formatted();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no key for switch") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace game
