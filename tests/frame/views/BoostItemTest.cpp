// Boost offers: a watched ad turns the boost on with its mark and design event; a skipped or
// missing ad changes nothing (an active boost keeps its mark); the factor texts; the offers
// hidden where the mode has no such item, and the row hidden in the character-test modes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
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
  void Answer(game::BoostItem& item, AdScript script) {
    ads_.Release(AdKind::Rewarded);
    ads_.Script(AdKind::Rewarded, script);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
    item.OnBtnClick();
    Step(10);
  }
  int Events(const std::string& id) const {
    int n = 0;
    for (const auto& d : recorder_.designIds()) n += d == id;
    return n;
  }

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
  for (AdScript lost : {AdScript{.outcome = AdShowEnd::Skipped}, AdScript{.fill = false}}) {
    Answer(health, lost);
    EXPECT_TRUE(game::ActiveBoosts::Health) << "the boost bought before stays";
    EXPECT_TRUE(mark_->activeSelf()) << "and so does its mark";
  }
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
  game::BoostItem::availability = [](game::BoostType t) { return t != game::BoostType::GhostTap; };
  game::BoostItem& ghost = Item(game::BoostType::GhostTap);
  Step();
  game::BoostItem::availability = nullptr;
  EXPECT_FALSE(ghost.gameObject().activeSelf()) << "an offer the mode does not have is hidden";

  for (auto [mode, shown] : {std::pair{game::GameMode::FreePlay, true}, std::pair{game::GameMode::CharacterTest, false},
                             std::pair{game::GameMode::CharacterTestV2, false}}) {
    level_->gameMode = mode;
    engine::GameObject& row = scene().Create("Row");
    row.AddComponent<game::BoostItemUI>();
    Step();
    EXPECT_EQ(row.activeSelf(), shown) << game::ToString(mode);
  }
}

}  // namespace
