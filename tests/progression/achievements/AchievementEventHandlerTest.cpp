// The achievement handler on the bus: what it takes, what it notifies and stores, and how the
// rewards of collected achievements reach the player - kept pending beside the collected key,
// granted 4 s later or by the next reward system that starts, never twice and never lost to a
// scene change, a restart or a failed save.
#include <gtest/gtest.h>

#include "AchievementFixture.h"
#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "frame/views/GameActivityCenter.h"
#include "platform/prefs/Prefs.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/IAchievementNotificationPanel.h"
#include "progression/achievements/AchievementPendingRewards.h"
#include "progression/achievements/AchievementsInstall.h"
#include "progression/rewards/RewardFixture.h"
#include "progression/rewards/RewardPopupView.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "support/DiskPrefs.h"
#include "support/LogCapture.h"

namespace achievementtest {
namespace {

using game::AchievementPendingRewards;
using game::RewardData;
using game::RewardType;
using testsupport::DiskPrefs;

// Drives the handler frame by frame: an activity is pushed, a step lets the handler take it, and
// the tests then look at the recorded panel, the live store and the saved disk contents. Rewards
// are picked at collection and wait as pending entries until the handler's delay runs out or a
// newly started reward system takes them. Tests in which a later reward system does the granting
// create an AchievementsHook first. The handler and the reward systems share the fixture's random
// generator.
constexpr int kFps = 60;
const std::string kPendingKey(AchievementPendingRewards::kKey);

/// Remembers what it was asked to show.
class RecordingPanel final : public engine::Component, public game::IAchievementNotificationPanel {
 public:
  // One inner list per call of Show, with the titles in the order given, so the outer size counts
  // notifications.
  std::vector<std::vector<std::string>> shown;
  void Show(const game::AchievementList& list) override {
    std::vector<std::string> titles;
    for (const auto& a : list) titles.push_back(a->Title());
    shown.push_back(titles);
  }
};

// A hero reward with specialRewardId set names that hero; the tests leave it unset where one is to
// be picked from those still locked.
RewardData Hero(const std::string& id) {
  RewardData r("hero-" + id, RewardType::UNLOCK_CHARACTER_HERO, 1);
  r.specialRewardId = id;
  return r;
}

// Runs the handler over a store whose saved contents can be inspected apart from its live values.
// Members are destroyed in reverse order, so the installation goes before the store it was built
// on, and the store before its disk.
class AchievementEventHandlerTest : public AchievementTest {
 protected:
  AchievementEventHandlerTest() {
    auto rewarded = Make("rewarded", {Answer(true)});
    rewarded->rewards = {Hero("h1"), RewardData("any-partner", RewardType::UNLOCK_CHARACTER_PARTNER, 1)};
    auto plain = Make("plain", {Answer(true)});
    // The handler shares this collection, so a test can replace allAchievements later and the next
    // activity is checked against the new list.
    collection->allAchievements = {rewarded, plain};
    prefs = std::make_unique<DiskPrefs>(disk);
    install = std::make_unique<platform::PrefsInstallation>(*prefs);
    AddHandler();
  }
  // Both are static and would carry over into the next test, including the reward switch that one
  // test turns off.
  ~AchievementEventHandlerTest() override {
    game::GameConfig::achievementRewardsEnabled = 1;
    game::RewardSystem::ins = nullptr;
  }

  void AddHandler() {
    auto& object = engine::CreateObject("Achievements");
    panel = &object.AddComponent<RecordingPanel>();
    handler = &object.AddComponent<game::AchievementEventHandler>();
    // RecordingPanel is both the component this handle needs and the notification panel whose Show
    // is recorded.
    handler->achievementNotificationController = engine::Handle<engine::Component>(panel);
    handler->achievementCollection = collection;
    handler->grant = game::RewardGrant(rewardtest::Sources(), &rng);
  }
  game::RewardSystem& AddRewardSystem() {
    game::RewardSystem& system = game::CreateRewardSystem();
    // Replaces the grant made by CreateRewardSystem, so that picks come from the test's sources
    // and the shared generator.
    system.grant = game::RewardGrant(rewardtest::Sources(), &rng);
    return system;
  }
  /// A restart: the store reopened from what reached the disk.
  void Restart() {
    // The installation was built on the old store, so it is taken down before that store is
    // replaced. Values that never reached the disk are lost here, as they would be on quitting.
    install.reset();
    prefs = std::make_unique<DiskPrefs>(disk);
    install = std::make_unique<platform::PrefsInstallation>(*prefs);
  }
  // The single step is what gives the handler a frame to take the activity, so callers can check
  // the results at once.
  void Push(const std::shared_ptr<game::GameActivity>& activity) {
    game::GameActivityCenter::Instance()->PushActivity(activity);
    Step();
  }
  // Time here is counted in frames: 0.5 s is 30 steps. A fraction of a frame is dropped.
  void Seconds(double s) { Step(static_cast<int>(s * kFps)); }

  // Looks at what was saved, whereas Unlocked reads the live store. The difference matters in the
  // tests of failed saves and restarts.
  bool OnDisk(const std::string& key) const { return disk.count(key) > 0; }
  int Unlocked(const std::string& key) const { return platform::Prefs().GetInt(key); }
  // The popup may not exist yet, so the handle is checked before it is asked whether it is open.
  static bool PopupOpen(game::RewardSystem& s) { return s.rewardReceivedPopup.get() && s.rewardReceivedPopup->isOpen(); }

  std::shared_ptr<game::AchievementCollection> collection = std::make_shared<game::AchievementCollection>();
  DiskPrefs::Disk disk;
  std::unique_ptr<DiskPrefs> prefs;
  std::unique_ptr<platform::PrefsInstallation> install;
  // A fixed seed makes the random picks repeat from run to run.
  engine::Random rng{3};
  game::AchievementEventHandler* handler = nullptr;
  RecordingPanel* panel = nullptr;
};

const Rec kClear{.mode = GameMode::FreePlay, .week = 1, .weekId = "week1", .songId = "w1a"};

TEST_F(AchievementEventHandlerTest, CollectsNotifiesAndGrantsTheRewardsFourSecondsLater) {
  game::RewardSystem& system = AddRewardSystem();
  Step();
  Push(Cleared(kClear));
  ASSERT_EQ(panel->shown.size(), 1u);
  EXPECT_EQ(panel->shown[0], (std::vector<std::string>{"Title of rewarded", "Title of plain"}));
  // Collected and pending reach the disk together, in one save.
  EXPECT_TRUE(OnDisk("AchievementStorage_Collected_rewarded"));
  EXPECT_TRUE(OnDisk("AchievementStorage_Collected_plain"));
  ASSERT_TRUE(OnDisk(kPendingKey));
  const std::vector<game::PendingReward> pending = AchievementPendingRewards::Load();
  ASSERT_EQ(pending.size(), 1u) << "an achievement without rewards leaves no entry";
  EXPECT_EQ(pending[0].achievementId, "rewarded");
  ASSERT_EQ(pending[0].items.size(), 2u);
  EXPECT_EQ(pending[0].items[0].Key(), "UnlockCharacterh1");
  // The reward named no partner, yet the stored entry already holds a definite one. The later
  // grant must unlock this same key and not pick again.
  const std::string partnerKey = pending[0].items[1].Key();
  EXPECT_EQ(partnerKey, "PT-UnlockCharacterp1");

  Seconds(3.8);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 0) << "not before 4 s";
  EXPECT_FALSE(PopupOpen(system));
  // 3.8 s and 0.4 s make 4.2 s, which puts the two sets of checks on either side of the 4 s delay.
  Seconds(0.4);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 1);
  EXPECT_EQ(Unlocked(partnerKey), 1);
  EXPECT_FALSE(OnDisk(kPendingKey)) << "granted entries leave, in the same save as the keys";
  EXPECT_TRUE(OnDisk("UnlockCharacterh1"));
  EXPECT_TRUE(PopupOpen(system));
  EXPECT_EQ(system.queue().size(), 1u) << "the second item's popup waits for the first to close";

  // Granting again finds nothing: no second pick, no second popup queue.
  const int saves = prefs->saves;
  // With nothing pending, the call must not write either, so the save count stays as it was.
  EXPECT_TRUE(AchievementPendingRewards::GrantInto(system).empty());
  EXPECT_EQ(prefs->saves, saves);
  EXPECT_EQ(system.queue().size(), 1u);
  // Collected once and for all: the same activity again collects nothing.
  Push(Cleared(kClear));
  EXPECT_EQ(panel->shown.size(), 1u);
}

TEST_F(AchievementEventHandlerTest, WithTheRewardSwitchOffCollectedIsStoredAndShownOnly) {
  game::GameConfig::achievementRewardsEnabled = 0;
  game::RewardSystem& system = AddRewardSystem();
  Step();
  Push(Cleared(kClear));
  EXPECT_EQ(panel->shown.size(), 1u);
  EXPECT_TRUE(OnDisk("AchievementStorage_Collected_rewarded"));
  EXPECT_FALSE(OnDisk(kPendingKey));
  // Runs well past the 4 s delay to show that no grant had been scheduled.
  Seconds(5);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 0);
  EXPECT_FALSE(PopupOpen(system));
}

TEST_F(AchievementEventHandlerTest, TakesOnlyItsThreeKinds) {
  Push(std::make_shared<game::PlayProgressActivity>(filtertest::Session(kClear)));
  Push(std::make_shared<game::ChallengeBrokenActivity>(nullptr, filtertest::Session(kClear)));
  EXPECT_TRUE(panel->shown.empty());
  EXPECT_EQ(game::GameActivityCenter::Instance()->pending().size(), 2u) << "left for the handlers that take them";
  // Without filters, each of these completes on the first activity of its own kind. The failed
  // song therefore notifies for one and the action event for the other, never both.
  auto lost = Make<game::LostGameAchievement>("lost", {});
  auto event = Make("event", {});
  collection->allAchievements = {lost, event};
  Push(Failed(kClear));
  Push(Action("wave"));
  ASSERT_EQ(panel->shown.size(), 2u);
  EXPECT_EQ(panel->shown[0], std::vector<std::string>{"Title of lost"});
  EXPECT_EQ(panel->shown[1], std::vector<std::string>{"Title of event"});
}

// The handler is destroyed at 2 s and the clock runs on to 5 s, so its own delay passes with
// nobody to act on it. The entry has to survive in the store.
TEST_F(AchievementEventHandlerTest, AHandlerGoneBeforeTheGrantLeavesItToTheNextRewardSystem) {
  // The battle: no reward system. The handler goes with its scene 2 s after the collection.
  game::AchievementsHook hook(eng());
  Push(Cleared(kClear));
  Seconds(2);
  engine::Destroy(&handler->gameObject());
  Seconds(3);
  EXPECT_TRUE(OnDisk(kPendingKey)) << "the entry waits";
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 0);
  // The next menu's reward system grants it a second after it starts, once.
  game::RewardSystem& system = AddRewardSystem();
  Seconds(0.5);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 0);
  // 0.5 s and 0.6 s make 1.1 s, just past the second that a new system waits.
  Seconds(0.6);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 1);
  EXPECT_FALSE(OnDisk(kPendingKey));
  EXPECT_TRUE(PopupOpen(system));
  game::RewardSystem& another = AddRewardSystem();
  Seconds(1.5);
  EXPECT_FALSE(PopupOpen(another)) << "nothing left for a second system";
}

TEST_F(AchievementEventHandlerTest, AHeldRewardSystemLeavesTheRewardsPendingUntilItLetsGo) {
  game::AchievementsHook hook(eng());
  // The lambdas below capture this flag by reference, so a test can release the hold without
  // touching the system. It must outlive the systems' use of it.
  bool held = true;
  game::RewardSystem* system = &AddRewardSystem();
  system->holdPopups = [&held] { return held; };
  Step();
  Push(Cleared(kClear));
  Seconds(5);
  EXPECT_TRUE(OnDisk(kPendingKey)) << "held: nothing granted at 4 s";
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 0);
  EXPECT_FALSE(PopupOpen(*system));
  // The screen goes while it holds: the next one grants them.
  engine::Destroy(&system->gameObject());
  Step();
  system = &AddRewardSystem();
  // The hold belongs to the system and not to the pending entry, so the replacement needs its own
  // before it runs.
  system->holdPopups = [&held] { return held; };
  Seconds(2);
  EXPECT_TRUE(OnDisk(kPendingKey)) << "still held";
  held = false;
  // This system's first second passed while it was held, so the grant follows within two frames of
  // the release instead of after a new wait.
  Step(2);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 1);
  EXPECT_FALSE(OnDisk(kPendingKey));
  EXPECT_TRUE(PopupOpen(*system));
}

TEST_F(AchievementEventHandlerTest, ARestartBeforeTheGrantGrantsOnTheNextMenu) {
  game::AchievementsHook hook(eng());
  AddRewardSystem();
  Step();
  Push(Cleared(kClear));
  Seconds(1);
  // Removes the handler and its running delay, so that the grant after the restart can only come
  // from the stored entry.
  engine::Destroy(&handler->gameObject());
  Step();
  Restart();  // quit within the 4 s
  EXPECT_TRUE(prefs->GetInt("AchievementStorage_Collected_rewarded") == 1);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 0);
  game::RewardSystem& system = AddRewardSystem();
  Seconds(1.1);
  EXPECT_EQ(Unlocked("UnlockCharacterh1"), 1);
  EXPECT_TRUE(OnDisk("UnlockCharacterh1"));
  EXPECT_FALSE(OnDisk(kPendingKey));
  EXPECT_TRUE(PopupOpen(system));
}

TEST_F(AchievementEventHandlerTest, AnItemWaitingForItsGrantIsNotPickedAgain) {
  // h1 and h2 are the player's: h3 is the only hero left to pick.
  const RewardData randomHero("random-hero", RewardType::UNLOCK_CHARACTER_HERO, 1);
  struct Row {
    std::vector<std::vector<int>> activities;  // per activity, its achievements' random heroes
    const char* what;
  };
  // Each outer list is a series of activities, each inner list holds the achievements one activity
  // completes, and each number is how many random heroes that achievement gives. {{1, 1}} is thus
  // one activity with two achievements of one hero each.
  const Row rows[] = {
      {{{1, 1}}, "two achievements collected by one activity"},
      {{{1}, {1}}, "a second activity before the first grant"},
      {{{2}}, "one achievement giving two random heroes"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Clears the collected and pending keys of the previous row, which would otherwise hold h3 or
    // hide an achievement with the same id.
    prefs->DeleteAll();
    prefs->SetInt("UnlockCharacterh1", 1);
    prefs->SetInt("UnlockCharacterh2", 1);
    int n = 0;
    for (const std::vector<int>& achievements : r.activities) {
      collection->allAchievements.clear();
      for (int rewards : achievements) {
        // The counter runs across the activities of a row, so a second activity meets an
        // achievement that is not yet collected.
        auto a = Make("random-" + std::to_string(n++), {Answer(true)});
        a->rewards.assign(static_cast<std::size_t>(rewards), randomHero);
        collection->allAchievements.push_back(a);
      }
      Push(Cleared(kClear));
    }
    std::vector<std::string> picked;
    for (const game::PendingReward& e : AchievementPendingRewards::Load())
      for (const game::RewardItem& item : e.items) picked.push_back(item.Key());
    // Every row asks for two heroes. The first pick takes h3, and the second finds h1 and h2 owned
    // and h3 already waiting, so it adds nothing.
    EXPECT_EQ(picked, std::vector<std::string>{"UnlockCharacterh3"});
  }
}

TEST_F(AchievementEventHandlerTest, ARewardSystemListLeavesOutWhatAnAchievementHolds) {
  game::AchievementsHook hook(eng());
  prefs->SetInt("UnlockCharacterh1", 1);
  prefs->SetInt("UnlockCharacterh2", 1);
  auto a = Make("random", {Answer(true)});
  a->rewards = {RewardData("random-hero", RewardType::UNLOCK_CHARACTER_HERO, 1)};
  collection->allAchievements = {a};
  Push(Cleared(kClear));
  ASSERT_EQ(AchievementPendingRewards::Load().size(), 1u) << "h3 waits for its grant";
  game::RewardSystem& system = AddRewardSystem();
  Step();
  // This reward comes straight to the system and not through an achievement, yet its pick must
  // also leave out heroes held in pending entries.
  system.HandleReceivedReward(RewardData("another-hero", RewardType::UNLOCK_CHARACTER_HERO, 1));
  EXPECT_FALSE(PopupOpen(system)) << "nothing left to pick: h3 is held";
  // Long enough for both the handler's delay and the new system's first second to pass, so the
  // check covers a grant from either side.
  Seconds(4.2);
  EXPECT_EQ(Unlocked("UnlockCharacterh3"), 1);
  EXPECT_TRUE(PopupOpen(system));
  EXPECT_TRUE(system.queue().empty()) << "h3 announced once";
}

TEST_F(AchievementEventHandlerTest, AFailedSaveAtCollectionLeavesNeitherCollectedNorPendingOnDisk) {
  // Set before the push, so that the one save holding both the collected key and the pending entry
  // is the one that fails.
  prefs->failing = true;
  Push(Cleared(kClear));
  EXPECT_EQ(panel->shown.size(), 1u) << "the player is still told";
  Restart();
  EXPECT_FALSE(prefs->HasKey("AchievementStorage_Collected_rewarded"));
  EXPECT_FALSE(prefs->HasKey(kPendingKey));
  // The two achievements of the fixture and the five built-in mode unlocks.
  EXPECT_EQ(collection->UncollectedAchievements().size(), 7u) << "asked again next time";
}

TEST_F(AchievementEventHandlerTest, BadPendingTextsAndItemsThatNoLongerResolve) {
  game::RewardSystem& system = AddRewardSystem();
  Step();
  // Each row gives the stored text, the keys that may still be granted and the message expected in
  // the log. In the row with two items, the missing one is dropped with a message while the other
  // is still granted.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> granted;
    const char* log;
  } rows[] = {
      {"not JSON", "{[", {}, "pending rewards are damaged"},
      {"not a list", R"({"achievementId": "a"})", {}, "pending rewards are damaged"},
      {"an entry without items", R"([{"achievementId": "a"}])", {}, "pending rewards are damaged"},
      {"an item gone from the game",
       R"([{"achievementId": "a", "items": [{"rewardType": 6, "id": "gone"}, {"rewardType": 9, "id": "n1"}]}])",
       {"NOTE-UnlockCharactern1"}, "reward 'gone' of a is no longer in the game"},
      {"a kind that unlocks nothing", R"([{"achievementId": "a", "items": [{"rewardType": 2, "id": "s1"}]}])", {},
       "reward 's1' of a is no longer in the game"},
  };
  for (const auto& row : rows) {
    // Removes the text kept aside by the row before, so the last check of the loop sees only what
    // this row left.
    platform::Prefs().DeleteKey(AchievementPendingRewards::kDamagedKey);
    platform::Prefs().SetString(kPendingKey, row.text);
    testsupport::LogCapture log;
    std::vector<std::string> keys;
    for (const game::RewardItem& item : AchievementPendingRewards::GrantInto(system)) keys.push_back(item.Key());
    EXPECT_EQ(keys, row.granted) << row.name;
    EXPECT_TRUE(log.Contains(row.log)) << row.name;
    // The entry goes even when nothing could be granted, so the same bad text is not met again at
    // the next start.
    EXPECT_FALSE(platform::Prefs().HasKey(kPendingKey)) << row.name << ": the entry is removed";
    const bool damaged = std::string(row.log) == "pending rewards are damaged";
    // Text that cannot be read as a list of entries is kept unchanged under a second key. Entries
    // that were read but no longer resolve leave nothing there, and the missing key reads as
    // empty.
    EXPECT_EQ(platform::Prefs().GetString(AchievementPendingRewards::kDamagedKey), damaged ? row.text : "") << row.name;
  }
  // A damaged list is replaced when new rewards are added, the damaged text kept aside.
  platform::Prefs().SetString(kPendingKey, "{[");
  Push(Cleared(kClear));
  EXPECT_EQ(AchievementPendingRewards::Load().size(), 1u);
  EXPECT_EQ(platform::Prefs().GetString(AchievementPendingRewards::kDamagedKey), "{[");
}

}  // namespace
}  // namespace achievementtest
