// Boost offers: a watched ad turns the boost on with its mark and design event; a skipped or
// missing ad changes nothing (an active boost keeps its mark); the factor texts; the offers
// hidden where the mode has no such item, and the row hidden in the character-test modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/screens/BoostItemRow.h"
#include "engine/ui/Text.h"
#include "frame/views/AdsManager.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// Offers are answered through a scripted network in which both interstitial kinds have no fill, so
// the rewarded ad alone decides an outcome. The level holds one song, chosen at index 0, whose id
// ends the design event's name. The active boosts are static and would leak into other tests,
// hence the reset before and after.
class BoostItemTest : public testsupport::EngineTest {
 protected:
  BoostItemTest() : ads_(eng(), "primary"), nets_{&ads_, nullptr}, installNets_(nets_), installAnalytics_(recorder_) {
    ads_.SetDefault(AdKind::RewardedInterstitial, AdScript{.fill = false});
    ads_.SetDefault(AdKind::Interstitial, AdScript{.fill = false});
    level_ = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    game::SongData data;
    auto song = std::make_shared<game::Song>();
    song->id = "neon-handshake";
    data.listSong = {song};
    level_->SetCatalogue(std::move(data));
    level_->currentSongId = 0;
    game::ActiveBoosts::Reset();
  }
  ~BoostItemTest() override { game::ActiveBoosts::Reset(); }

  // Builds an offer with a hidden in-use mark and a text reading "keep", which shows later whether
  // the item wrote a factor over it. The fields are filled after AddComponent, so a test steps a
  // frame before it looks at the item. mark_ is overwritten here and so belongs to the latest item
  // made.
  game::BoostItem& Item(game::BoostType type) {
    engine::GameObject& o = scene().Create("Boost");
    mark_ = &scene().Create("InUse", &o);
    mark_->SetActive(false);
    auto& item = o.AddComponent<game::BoostItem>();
    item.boostType = type;
    item.gInUse = mark_;
    item.txtInfo = &engine::ui::CreateText(o, "Info", "keep");
    return item;
  }
  // Clicks the offer with the given ad script in force. The script is set before the ads manager
  // is made anew, so that the new manager meets this script and not the previous one. The ten
  // frames after the click leave time for the ad to end and the item to answer.
  void Answer(game::BoostItem& item, AdScript script) {
    ads_.Release(AdKind::Rewarded);
    ads_.Script(AdKind::Rewarded, script);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
    item.OnBtnClick();
    Step(10);
  }
  // Adds 1 for an exact match and 0 otherwise, so an event naming another boost or song is not
  // counted.
  int Events(const std::string& id) const {
    int n = 0;
    for (const auto& d : recorder_.designIds()) n += d == id;
    return n;
  }

  // Members are built in this order and torn down in reverse: prefs_, ads_ and recorder_ come
  // before the installations made from them, and nets_, which holds the address of ads_, stands
  // between ads_ and installNets_. Another order would let an installation outlive its object.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_{prefs_};
  platform::ScriptedAdNetwork ads_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
  game::InTreeLevelController* level_ = nullptr;
  engine::GameObject* mark_ = nullptr;
};

TEST_F(BoostItemTest, AWatchedAdTurnsTheBoostOnAndOtherOutcomesChangeNothing) {
  game::BoostItem& health = Item(game::BoostType::Health);
  int answers = 0;
  health.onAnswered = [&] { ++answers; };
  Step();
  for (AdScript lost : {AdScript{.outcome = AdShowEnd::Skipped}, AdScript{.fill = false}}) {
    Answer(health, lost);
    EXPECT_FALSE(game::ActiveBoosts::Health);
    EXPECT_FALSE(mark_->activeSelf());
  }
  Answer(health, {.outcome = AdShowEnd::Completed});
  EXPECT_TRUE(game::ActiveBoosts::Health);
  EXPECT_TRUE(mark_->activeSelf());
  EXPECT_EQ(Events("BoostItem:Health:neon-handshake"), 1);
  // The same two losing scripts again, now with the boost on. The first loop cannot tell a boost
  // left alone from one switched off, since it was off to begin with.
  for (AdScript lost : {AdScript{.outcome = AdShowEnd::Skipped}, AdScript{.fill = false}}) {
    Answer(health, lost);
    EXPECT_TRUE(game::ActiveBoosts::Health) << "the boost bought before stays";
    EXPECT_TRUE(mark_->activeSelf()) << "and so does its mark";
  }
  // Two lost, one completed and two lost again: 2 + 1 + 2 = 5 clicks.
  EXPECT_EQ(answers, 5) << "one answer per click, whatever the outcome";
  EXPECT_EQ(Events("BoostItem:Health:neon-handshake"), 1);
}

TEST_F(BoostItemTest, FactorTextsAndWhereOffersShow) {
  struct Row {
    game::BoostType type;
    const char* text;
  };
  for (const Row& r : {Row{game::BoostType::Health, "x2"}, Row{game::BoostType::SpeedDown, "x0.8"},
                       Row{game::BoostType::SpeedUp, "x2"}, Row{game::BoostType::GhostTap, "keep"}}) {
    game::BoostItem& item = Item(r.type);
    Step();
    EXPECT_EQ(item.txtInfo->text(), r.text);
    EXPECT_TRUE(item.gameObject().activeSelf());
  }
  // The hook is static, so it is set just for the item's creation and first frame and cleared
  // right after. Left in place, it would hide ghost-tap offers in later tests.
  game::BoostItem::availability = [](game::BoostType t) { return t != game::BoostType::GhostTap; };
  game::BoostItem& ghost = Item(game::BoostType::GhostTap);
  Step();
  game::BoostItem::availability = nullptr;
  EXPECT_FALSE(ghost.gameObject().activeSelf()) << "an offer the mode does not have is hidden";

  for (auto [mode, shown] : {std::pair{game::GameMode::FreePlay, true}, std::pair{game::GameMode::CharacterTest, false},
                             std::pair{game::GameMode::CharacterTestV2, false}}) {
    // The mode goes in before the row is made, since the row settles in its first frame whether to
    // hide.
    level_->gameMode = mode;
    engine::GameObject& row = scene().Create("Row");
    row.AddComponent<game::BoostItemUI>();
    Step();
    EXPECT_EQ(row.activeSelf(), shown) << game::ToString(mode);
  }
}

// The row of offers: whichever boosts a mode leaves out, the cards shown stand side by side
// with equal gaps, centred in the row.
TEST_F(BoostItemTest, TheOffersShownStandTogetherCentredInTheRow) {
  using game::BoostType;
  struct Case {
    const char* name;
    std::vector<BoostType> hidden;
  };
  const Case cases[] = {
      {"all five", {}},
      {"no ghost tap", {BoostType::GhostTap}},
      {"no ghost tap, no lucky star", {BoostType::GhostTap, BoostType::LuckyStar}},
      {"only the speed boosts", {BoostType::Health, BoostType::GhostTap, BoostType::LuckyStar}},
  };
  engine::ui::UiSystem ui(eng(), nullptr, nullptr, nullptr);  // lays the canvas out on a 540x960 screen
  ui.SetScreenSizeOverride(engine::Vec2{540, 960});
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas", 0).gameObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lambda holds c by reference, so the hook has to be cleared before this pass of the loop
    // ends.
    game::BoostItem::availability = [&c](BoostType t) {
      return std::find(c.hidden.begin(), c.hidden.end(), t) == c.hidden.end();
    };
    game::BoostItemUI& row = game::screens::BuildBoostItemRow(canvas, {0.5f, 0.5f}, {0, 0}, 500);
    // Offers hide themselves while frames run, so the layout comes afterwards, when the cards left
    // to place are known.
    Step(2);
    ui.Layout();
    game::BoostItem::availability = nullptr;
    std::vector<engine::ui::RectTransform*> shown;
    for (engine::GameObject* card : row.gameObject().children())
      if (card->activeSelf()) shown.push_back(card->GetComponent<engine::ui::RectTransform>());
    // The expected counts are 5, 4, 3 and 2. The assertion also guards front() and back() below,
    // which need at least one card.
    ASSERT_EQ(shown.size(), 5 - c.hidden.size());
    const engine::Rect first = shown.front()->screenRect(), last = shown.back()->screenRect();
    const engine::Rect whole = row.gameObject().GetComponent<engine::ui::RectTransform>()->screenRect();
    ASSERT_GT(whole.width, 0);
    // The space left of the first card equals the space right of the last. In a row from 20 to
    // 520, a first card starting at 60 needs a last card ending at 480.
    EXPECT_NEAR(first.x - whole.x, whole.x + whole.width - (last.x + last.width), 0.5f) << "centred";
    for (std::size_t i = 1; i < shown.size(); ++i) {
      const engine::Rect a = shown[i - 1]->screenRect(), b = shown[i]->screenRect();
      const float gap = b.x - (a.x + a.width);
      EXPECT_GT(gap, 0) << "card " << i;
      // A quarter of a card separates a normal gap from a hole: with cards 80 wide a gap must stay
      // under 20, while a place kept for a hidden card would open more than 80.
      EXPECT_LT(gap, a.width / 4) << "card " << i << ": no empty place between";
      EXPECT_NEAR(b.y, a.y, 0.5f);
    }
    // The cases share one canvas, so the old row goes, with a frame to leave, before the next is
    // built.
    engine::Destroy(&row.gameObject());
    Step(1);
  }
}

}  // namespace
