// The calendar's day tiles and popup: what a tile shows in each state, claiming a day (its
// guards, one save for the claim and its unlocks, a failing save, the reward popups, a reward
// the content lost) and the popup keeping or replacing its tiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ScreenArt.h"
#include "platform/prefs/Prefs.h"
#include "progression/login/LoginBonusController.h"
#include "progression/login/LoginBonusItem.h"
#include "progression/login/LoginBonusPopup.h"
#include "progression/login/LoginBonusView.h"
#include "progression/rewards/RewardFixture.h"
#include "progression/rewards/RewardPopupView.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "support/DiskPrefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::LoginBonusItem;
using game::ProgressPrefs;
using testsupport::DiskPrefs;

// Checks calendar tiles and their popup against a store whose saved part, `disk`, outlives the
// store object, so a test can compare what the run holds with what a restart would read. Tests put
// the login-day count and claimed flags into the prefs first, then build a tile or show the popup,
// and claim through ClaimReward or a button press. Results are read back from the prefs, the disk,
// the tile's tint and tick, and the reward queue. The last two tests build the whole login bonus
// on a bare canvas instead of single tiles.
constexpr const char* kHeroKey = "UnlockCharacterh1";
// An unlock key is a kind prefix, "UnlockCharacter" and the item id: heroes have no prefix, note
// skins have "NOTE-".
constexpr const char* kNoteKey = "NOTE-UnlockCharactern1";
constexpr const char* kClaimDay1 = "login-bonus-claimed-reward-week-1";

class LoginBonusClaimTest : public testsupport::EngineTest {
 protected:
  // Both values are static and would carry over into the next test: a leftover reward system would
  // receive its claims, and a set flag would keep its calendar from opening by itself.
  ~LoginBonusClaimTest() override {
    game::RewardSystem::ins = nullptr;
    ProgressPrefs::loginBonusPopupShown = false;
  }

  /// A tile of the calendar "week" (3 days) for `day`, as the popup makes it.
  LoginBonusItem& Tile(int day) {
    // Each call builds a fresh tile, so prefs set before the call decide its state. The collection
    // and the grant are assigned before Init, and `day` counts from 1 while the vector counts from
    // 0.
    LoginBonusItem& item = game::MakeLoginBonusItem(scene().Create("Calendar"));
    item.collection = collection;
    item.grant = game::RewardGrant(rewardtest::Sources(), &rng);
    item.Init("week", collection->listLoginBonusMasters.front().days[static_cast<std::size_t>(day - 1)]);
    return item;
  }
  static engine::Color Tint(LoginBonusItem& item) { return item.iconDay->color(); }
  static bool Ticked(LoginBonusItem& item) { return item.iconRewardClaimed->activeSelf(); }

  // Declaration order matters: the store works on `disk` and the installation on the store, so
  // they are destroyed in the reverse order. The pointers let a test replace store and
  // installation while `disk` stays.
  DiskPrefs::Disk disk;
  std::unique_ptr<DiskPrefs> prefs = std::make_unique<DiskPrefs>(disk);
  std::unique_ptr<platform::PrefsInstallation> install = std::make_unique<platform::PrefsInstallation>(*prefs);
  engine::Random rng{3};
  std::shared_ptr<const game::LoginBonusCollection> collection = logintest::Collection({logintest::Bonus("week", 3)});
};

// With two login days and day 1 flagged, the three tiles cover the three states: day 1 claimed,
// day 2 earned, day 3 not earned. Only day 2 has its own text; the others fall back to "Day N".
TEST_F(LoginBonusClaimTest, ATileShowsItsLabelTickAndTintByState) {
  auto custom = logintest::Bonus("week", 3);
  custom.days[1].dayText = "Big Day";
  collection = logintest::Collection({custom});
  ProgressPrefs::SetLoginDay("week", 2);
  ProgressPrefs::SetLoginBonusRewardClaimed("week", 1, 1);
  struct Case {
    int day;
    const char* label;
    engine::Color tint;
    bool ticked;
  };
  const Case cases[] = {
      {1, "Day 1", LoginBonusItem::kClaimedTint, true},
      {2, "Big Day", LoginBonusItem::kEarnedTint, false},
      {3, "Day 3", LoginBonusItem::kNotEarnedTint, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    LoginBonusItem& tile = Tile(c.day);
    EXPECT_EQ(tile.txtDay->text(), c.label);
    EXPECT_EQ(Tint(tile), c.tint);
    EXPECT_EQ(Ticked(tile), c.ticked);
    EXPECT_FALSE(tile.iconReward->gameObject().activeSelf()) << "no picture to show headless: the tile has none";
  }
  // The cases above compare tiles with these same constants, so a changed colour would still pass
  // there. The literal values here pin the colours themselves.
  EXPECT_EQ(LoginBonusItem::kClaimedTint, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(LoginBonusItem::kEarnedTint, (engine::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
  EXPECT_EQ(LoginBonusItem::kNotEarnedTint, (engine::Color{1, 18 / 255.0f, 219 / 255.0f, 1}));
}

TEST_F(LoginBonusClaimTest, ADayNotEarnedOrClaimedAlreadyChangesNothing) {
  ProgressPrefs::SetLoginDay("week", 2);
  ProgressPrefs::SetLoginBonusRewardClaimed("week", 1, 1);
  // Saving the setup first makes the store start without unsaved changes, so the checks below can
  // only be tripped by the refused claim.
  ASSERT_TRUE(platform::Prefs().Save());
  struct Case {
    int day;
    const char* what;
  } cases[] = {{3, "day 3 with 2 login days"}, {1, "a claimed day"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginBonusItem& tile = Tile(c.day);
    const engine::Color before = Tint(tile);
    const DiskPrefs::Disk onDisk = disk;
    EXPECT_FALSE(tile.ClaimReward());
    EXPECT_EQ(disk, onDisk);
    EXPECT_FALSE(prefs->hasUnsavedChanges());
    // Day 1 gives the hero and day 3 gives the hero and the note skin, so the hero key would show
    // a wrongly granted reward in both cases.
    EXPECT_EQ(prefs->GetInt(kHeroKey), 0);
    EXPECT_EQ(Tint(tile), before);
  }
}

TEST_F(LoginBonusClaimTest, AClaimSavesItsUnlocksAndItselfTogetherWithoutARewardSystem) {
  ProgressPrefs::SetLoginDay("week", 3);
  LoginBonusItem& tile = Tile(3);  // the hero and the note skin
  // Without a reward system there is nobody to show popups, yet the claim must still grant and
  // save.
  ASSERT_EQ(game::RewardSystem::ins.get(), nullptr);
  EXPECT_TRUE(tile.ClaimReward());
  // The counter runs from the start of the test, so 1 means that the two unlocks and the claimed
  // flag went out in a single save. Separate saves could leave a day claimed without its items, or
  // the items with the day still claimable.
  EXPECT_EQ(prefs->saves, 1) << "one save";
  for (const char* key : {kHeroKey, kNoteKey, "login-bonus-claimed-reward-week-3"}) EXPECT_EQ(disk.count(key), 1u) << key;
  EXPECT_EQ(Tint(tile), LoginBonusItem::kClaimedTint);
  EXPECT_TRUE(Ticked(tile));
  EXPECT_FALSE(tile.ClaimReward()) << "a second tap claims nothing";
  EXPECT_EQ(prefs->saves, 1);
}

TEST_F(LoginBonusClaimTest, AFailedSaveLeavesNeitherOnDiskAndTheDayClaimableAfterAReopen) {
  ProgressPrefs::SetLoginDay("week", 1);
  // The login day has to reach the disk while saving still works. Otherwise the reopened store
  // would know of no login days and day 1 would not be claimable for that reason alone.
  ASSERT_TRUE(platform::Prefs().Save());
  prefs->failing = true;
  testsupport::LogCapture log;
  // The claim still returns true when the save fails: it holds in memory for this run, and the log
  // line says so.
  EXPECT_TRUE(Tile(1).ClaimReward());
  EXPECT_TRUE(log.Contains("claimed for this run only"));
  EXPECT_EQ(disk.count(kClaimDay1), 0u);
  EXPECT_EQ(disk.count(kHeroKey), 0u);
  // A restart reads what the disk holds.
  install.reset();
  // The old installation is removed before its store is replaced, because it refers to that store.
  // The new store starts from `disk`, which has the login day but neither the claim nor the hero.
  prefs = std::make_unique<DiskPrefs>(disk);
  install = std::make_unique<platform::PrefsInstallation>(*prefs);
  EXPECT_TRUE(game::LoginBonusMaster::IsClaimable("week", 1));
  EXPECT_TRUE(Tile(1).ClaimReward());
  EXPECT_EQ(disk.count(kClaimDay1), 1u);
  EXPECT_EQ(disk.count(kHeroKey), 1u);
}

TEST_F(LoginBonusClaimTest, AClaimQueuesItsRewardPopupsAndAMissingRewardIsLeftOut) {
  auto lost = logintest::Bonus("week", 3);
  // "r-gone" has no record in the collection, while the other two names do. Three names therefore
  // lead to two unlocks and two cards, one open and one queued.
  lost.days[2].rewards = {"r-gone", "r-hero", "r-note"};
  collection = logintest::Collection({lost});
  game::RewardSystem& system = game::CreateRewardSystem();
  Step();
  ProgressPrefs::SetLoginDay("week", 3);
  testsupport::LogCapture log;
  EXPECT_TRUE(Tile(3).ClaimReward());
  EXPECT_TRUE(log.Contains("r-gone"));
  EXPECT_TRUE(ProgressPrefs::IsLoginBonusRewardClaimed("week", 3)) << "claimed with the rest";
  EXPECT_EQ(disk.count(kHeroKey), 1u);
  EXPECT_EQ(disk.count(kNoteKey), 1u);
  EXPECT_TRUE(system.rewardReceivedPopup->isOpen()) << "the first card";
  EXPECT_EQ(system.queue().size(), 1u) << "and one more behind it";
}

TEST_F(LoginBonusClaimTest, AScreenWithoutTheModeGridGetsThePopupButNoCalendarButton) {
  // The canvas has a Home button but no "Modes" object, which is where mode select holds the
  // calendar button.
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  engine::ui::CreateButton(canvas, "Home", "");
  testsupport::LogCapture log;
  game::LoginBonusController& controller = game::AddLoginBonus(canvas, game::screens::ScreenArt::Load(), collection);
  EXPECT_TRUE(log.Contains("no calendar button"));
  EXPECT_EQ(controller.btnLoginBonus.get(), nullptr);
  EXPECT_EQ(canvas.Find("LoginBonus"), nullptr) << "nothing added to the screen's own header";
  // Nothing is stored yet, so this start counts login day 1. That makes day 1 claimable, which is
  // what lets the popup open without a button.
  Step(2);
  EXPECT_TRUE(controller.loginBonusPopup->isOpen()) << "the calendar still opens by itself";
}

TEST_F(LoginBonusClaimTest, ThePopupKeepsItsTilesForTheSameBonusAndRebuildsForAnother) {
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  game::LoginBonusController& controller = game::AddLoginBonus(canvas, game::screens::ScreenArt::Load(), collection);
  game::LoginBonusPopup& popup = *controller.loginBonusPopup.get();
  // Set before the first step, this keeps the controller from opening the popup, so every opening
  // below comes from Show.
  ProgressPrefs::loginBonusPopupShown = true;  // opened in this run already
  Step();
  EXPECT_FALSE(popup.isOpen()) << "closed at first";
  ProgressPrefs::SetLoginDay("week", 1);
  const game::LoginBonusMaster& week = collection->listLoginBonusMasters.front();
  popup.Show(week);
  EXPECT_TRUE(popup.isOpen());
  EXPECT_EQ(popup.loginDayTxt->text(), "Login Day: 1");
  // A copy of the pointers, so the later comparison proves that the very same tile objects were
  // kept and not merely an equal number of them.
  const std::vector<LoginBonusItem*> tiles = popup.items();
  ASSERT_EQ(tiles.size(), 3u);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(tiles[static_cast<std::size_t>(d)]->day().day, d + 1) << "in the days' order";
  tiles[0]->gameObject().GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(Tint(*tiles[0]), LoginBonusItem::kClaimedTint) << "a tap on the tile claims it";

  engine::GameObject* close = popup.gameObject().Find("Card/Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::ui::Button>()->Press();
  EXPECT_FALSE(popup.isOpen());
  ProgressPrefs::SetLoginDay("week", 2);
  popup.Show(week);
  EXPECT_EQ(popup.items(), tiles) << "the same bonus keeps its tiles";
  EXPECT_EQ(popup.loginDayTxt->text(), "Login Day: 2");

  const game::LoginBonusMaster other = logintest::Bonus("other", 2);
  popup.Show(other);
  // The children are counted after a frame has run, so old tiles that leave only at the end of a
  // frame are gone by then too.
  Step();
  EXPECT_EQ(popup.builtId(), "other");
  ASSERT_EQ(popup.items().size(), 2u);
  EXPECT_EQ(popup.items().front()->bonusId(), "other");
  EXPECT_EQ(popup.container->children().size(), 2u) << "the old tiles are gone";
  // Login days are counted per bonus id: "other" has none, and the 2 stored for "week" must not
  // show here.
  EXPECT_EQ(popup.loginDayTxt->text(), "Login Day: 0");
}

}  // namespace
