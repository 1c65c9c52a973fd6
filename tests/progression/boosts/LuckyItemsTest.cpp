// Lucky items: the controllers' limits, reuse and star chance, the manager's sums and touch
// rule, the falling star's lanes and the view's lifetime.
#include <gtest/gtest.h>

#include "battle/controller/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "progression/boosts/BoostAvailability.h"
#include "progression/boosts/LuckyItemManager.h"
#include "progression/boosts/LuckyItemsInstall.h"
#include "progression/boosts/LuckyStarItem.h"
#include "support/EngineFixture.h"

namespace {

using game::LuckyItem;
using game::LuckyItemInfo;
using game::LuckyItemType;

// The prefab name follows the kind: LuckyStar names its own template, and the other kinds name
// "Test/Item", which the fixture registers. A max of -1 sets no limit. The flag against wrong
// touches isn't set here, and a test below relies on it being off.
LuckyItemInfo Info(LuckyItemType type, int max, float rate = 0, float seconds = 5) {
  LuckyItemInfo i;
  i.type = type;
  i.numberItemMax = max;
  // Leaves nothing to chance for boost items, as the limit test expects exactly one item from one
  // request.
  i.probabilityActive = 100;
  i.timeActivating = seconds;
  i.itemPrefab = type == LuckyItemType::LuckyStar ? "LuckyItems/LuckyStar" : "Test/Item";
  i.scoreBoostRate = rate;
  i.isNotLoseHPWhenMissNote = true;
  return i;
}

class LuckyItemsTest : public testsupport::EngineTest {
 protected:
  // The "Test/Item" template builds an object with a plain LuckyItem. Its name has to match the
  // one in Info, as the two are linked only by that string.
  LuckyItemsTest() {
    game::RegisterLuckyItemTemplates(eng());
    eng().templates().Register("Test/Item", [](engine::GameObject& o) { o.AddComponent<LuckyItem>(); });
  }
  // The static ins outlives a test, so it is cleared to keep one test's view out of the next.
  ~LuckyItemsTest() override { game::LuckyItemManagerView::ins = nullptr; }
  game::LuckyItemManager& Manager(const std::vector<LuckyItemInfo>& infos) { return game::CreateLuckyItems(infos); }
  /// A started item of the manager's controller `kind`, placed at `at`.
  LuckyItem& Item(game::LuckyItemManager& m, LuckyItemType kind, engine::Vec2 at) {
    // Asks the controller directly, which skips the chance that GenerateLuckyItem applies. Without
    // a battle that chance is 0 for a star, so this is how these tests get one. The manager must
    // have been made with an Info of this kind.
    LuckyItem* item = m.GetListLuckyItemsByType(kind)->GenerateItem();
    item->transform().SetPosition({at.x, at.y, 0});
    // A star is stopped so that it stays where it was placed until a test moves it. The cast gives
    // null for a plain item.
    if (auto* star = dynamic_cast<game::LuckyStarItem*>(item)) star->velocity = {};
    return *item;
  }
};

TEST_F(LuckyItemsTest, StarChanceFollowsHealthAndIsZeroWithoutABar) {
  auto& m = Manager({Info(LuckyItemType::LuckyStar, -1)});
  auto* stars = dynamic_cast<game::LuckyStarItemController*>(m.GetListLuckyItemsByType(LuckyItemType::LuckyStar));
  ASSERT_NE(stars, nullptr);
  // The thresholds are set here so that the rows below don't depend on the defaults.
  stars->percentHp1 = 50;
  stars->percentHp2 = 20;
  // Health is taken as a percentage of max: above 50 the chance is 2, from 50 down it is 5 and
  // from 20 down it is 10. So 12 of 30 is 40% and gives 5, while 15 of 30 and 6 of 30 sit exactly
  // on a threshold and take the higher chance. A max of zero or less gives 0.
  const struct { float health, max; int chance; } rows[] = {
      {30, 30, 2}, {12, 30, 5}, {3, 30, 10}, {15, 30, 5}, {6, 30, 10}, {0, 30, 10}, {10, 0, 0}, {10, -5, 0}};
  for (const auto& r : rows) EXPECT_EQ(stars->ChanceAt(r.health, r.max), r.chance) << r.health << " of " << r.max;
  EXPECT_EQ(stars->ActivationProbability(), 0) << "no battle, no star";
  // The limit is -1, so only the zero chance can be what stops this request.
  m.GenerateLuckyItem(LuckyItemType::LuckyStar);
  EXPECT_EQ(stars->generatedCount, 0);
}

TEST_F(LuckyItemsTest, TheLimitCountsEveryItemMadeAndItemsAreReused) {
  auto& m = Manager({Info(LuckyItemType::LuckyStarItemBoost, 1)});
  game::LuckyItemController* c = m.GetListLuckyItemsByType(LuckyItemType::LuckyStarItemBoost);
  m.GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
  ASSERT_EQ(c->AllLuckyItems().size(), 1u);
  // An ended item stays in the controller's list, which is what allows it to be reused.
  c->AllLuckyItems()[0]->End();  // fell off the screen
  m.GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
  EXPECT_EQ(c->generatedCount, 1) << "a second request does nothing, even after the first ended";
  EXPECT_FALSE(c->AllLuckyItems()[0]->IsStarted());

  // The limit is read at each request, so a change on a live controller counts from the next one.
  c->itemInfo.numberItemMax = -1;
  m.GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
  ASSERT_EQ(c->AllLuckyItems().size(), 1u) << "the ended item is started again";
  EXPECT_TRUE(c->AllLuckyItems()[0]->IsStarted());
  // The first item is started and has not ended, so a second object has to be made.
  m.GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);
  EXPECT_EQ(c->AllLuckyItems().size(), 2u) << "a waiting item is not taken over";
  m.GenerateLuckyItem(LuckyItemType::LuckyStar);  // no controller of that kind: nothing
}

TEST_F(LuckyItemsTest, APressActivatesTheLowestTouchedItemOrTheHighestForUpwardNotes) {
  for (bool upwards : {false, true}) {
    SCOPED_TRACE(upwards);
    auto& m = Manager({Info(LuckyItemType::LuckyStarItemBoost, -1)});
    LuckyItem& upper = Item(m, LuckyItemType::LuckyStarItemBoost, {0, 1.5f});
    LuckyItem& lower = Item(m, LuckyItemType::LuckyStarItemBoost, {0.5f, -1.5f});
    // The x distances are 2.6 to the upper item and 2.1 to the lower one, both past 2.
    EXPECT_FALSE(m.HandleTouch({2.6f, 0}, upwards)) << "outside +-2 of both";
    // This point is within 2 of both items in x and y, so only the direction of the notes decides
    // which is taken.
    EXPECT_TRUE(m.HandleTouch({0.2f, 0}, upwards));
    EXPECT_EQ(lower.activating, !upwards);
    EXPECT_EQ(upper.activating, upwards);
    EXPECT_TRUE(m.HandleTouch({0.2f, 0}, upwards)) << "the other one";
    EXPECT_FALSE(m.HandleTouch({0.2f, 0}, upwards)) << "active items are not taken again";
    // Each pass makes its own manager. The step lets the destruction take effect before the next
    // one is created.
    engine::Destroy(&m.gameObject());
    Step();
  }
}

TEST_F(LuckyItemsTest, ActiveItemsAddTheirBoostAndProtectForTheirTimeOnly) {
  struct Row {
    std::vector<float> rates;
    float boost;
  };
  // The boost is 1 plus the sum of the active rates: two items of 0.5 give 2.0, where multiplying
  // them would give 2.25.
  for (const Row& r : {Row{{}, 1.0f}, Row{{1.0f}, 2.0f}, Row{{0.5f, 0.5f}, 2.0f}}) {
    auto& m = Manager({Info(LuckyItemType::LuckyStarItemBoost, -1, 0, 1.0f)});
    for (float rate : r.rates) {
      LuckyItem& item = Item(m, LuckyItemType::LuckyStarItemBoost, {0, 0});
      // The rate is set on the item's own info, since the controller was made with rate 0.
      item.info.scoreBoostRate = rate;
      item.OnActivate();
    }
    EXPECT_FLOAT_EQ(m.GetScoreBoost(), r.boost);
    EXPECT_EQ(m.IsNotLoseHpWhenMissNote(), !r.rates.empty());
    // The two protections are separate: items that guard against missed notes do not guard against
    // wrong touches.
    EXPECT_FALSE(m.IsNotLoseHpWhenTouchWrong());
    Step(70);  // past one second of real time
    EXPECT_FLOAT_EQ(m.GetScoreBoost(), 1.0f);
    EXPECT_FALSE(m.IsNotLoseHpWhenMissNote()) << "after it, health is lost again";
    for (LuckyItem* item : m.GetListLuckyItemsByType(LuckyItemType::LuckyStarItemBoost)->AllLuckyItems())
      EXPECT_FALSE(item->activating);
    engine::Destroy(&m.gameObject());
    Step();
  }
}

TEST_F(LuckyItemsTest, FallingStarHopsLanesStopsAtTheLaneAndEndsBelowTheField) {
  // The lanes are 0 to 3. In a middle lane the flag picks the side, true being the higher lane. In
  // an edge lane there is one way to go, so the flag is ignored.
  EXPECT_EQ(game::LuckyStarItem::NextLane(0, false), 1);
  EXPECT_EQ(game::LuckyStarItem::NextLane(0, true), 1);
  EXPECT_EQ(game::LuckyStarItem::NextLane(3, true), 2);
  EXPECT_EQ(game::LuckyStarItem::NextLane(1, false), 0);
  EXPECT_EQ(game::LuckyStarItem::NextLane(1, true), 2);
  EXPECT_EQ(game::LuckyStarItem::NextLane(2, false), 1);
  EXPECT_EQ(game::LuckyStarItem::NextLane(2, true), 3);

  auto& m = Manager({Info(LuckyItemType::LuckyStar, -1)});
  auto& star = dynamic_cast<game::LuckyStarItem&>(Item(m, LuckyItemType::LuckyStar, {game::BattleLayout::LaneX(0), 0}));
  // From lane 0 the only hop is to lane 1, so the outcome below is certain.
  star.lane = 0;
  star.info.numBpmChangeLane = 2;
  star.Tick(120);
  EXPECT_EQ(star.lane, 0) << "one beat of two";
  star.Tick(120);
  // The lane number changes at once, while the star still has to travel there at speedChangeLane.
  EXPECT_EQ(star.lane, 1);
  EXPECT_FLOAT_EQ(star.velocity.x, star.speedChangeLane);
  Step(60);
  EXPECT_FLOAT_EQ(star.transform().position().x, game::BattleLayout::LaneX(1)) << "stops at the lane";
  EXPECT_FLOAT_EQ(star.velocity.x, 0);

  // Changed so that the reuse below has a scale to reset.
  star.transform().SetLocalScale({0.5f, 0.5f, 1});
  // At 30 units a second, 30 frames at 60 a second cover 15 units, enough to get from about 0 past
  // -10.
  star.velocity = {0, -30, 0};
  Step(30);
  EXPECT_FALSE(star.IsStarted()) << "ended below y -10";
  EXPECT_FALSE(star.gameObject().activeSelf());
  m.GenerateLuckyItem(LuckyItemType::LuckyStar);  // no battle: no chance
  game::LuckyItem* again = m.GetListLuckyItemsByType(LuckyItemType::LuckyStar)->GenerateItem();
  EXPECT_EQ(again, &star) << "reused";
  EXPECT_FLOAT_EQ(star.transform().localScale().x, 1) << "a reused star starts at scale 1";
  EXPECT_FLOAT_EQ(star.transform().position().y, star.defaultPosY);
}

TEST_F(LuckyItemsTest, TheViewGoesWithItsScene) {
  auto& m = Manager({Info(LuckyItemType::LuckyStar, -1)});
  EXPECT_EQ(game::LuckyItemManagerView::ins.get(), &m);
  // The step is needed before ins is read, as in the loops above.
  engine::Destroy(&m.gameObject());
  Step();
  EXPECT_EQ(game::LuckyItemManagerView::ins.get(), nullptr);
  EXPECT_TRUE(game::IsLuckyItemScene("Game") && game::IsLuckyItemScene("GlimberGame"));
  EXPECT_FALSE(game::IsLuckyItemScene("GameResult"));
}

}  // namespace

namespace {

class BoostAvailabilityTest : public testsupport::EngineTest {};

TEST_F(BoostAvailabilityTest, GhostTapAndLuckyStarOnlyWhereTheModeHasThem) {
  platform::MemoryPreferences prefs;
  // Declared after prefs, so it is destroyed first and the installation never outlives the
  // preferences it refers to.
  platform::PrefsInstallation install(prefs);
  EXPECT_FALSE(game::BoostAvailableNow(game::BoostType::LuckyStar)) << "no level state";
  EXPECT_TRUE(game::BoostAvailableNow(game::BoostType::Health));
  // The mode is read from this level state at each call, so the loop below only has to change
  // gameMode.
  auto& level = scene().Create("Level").AddComponent<game::InTreeLevelController>();
  using game::GameMode;
  struct Row {
    GameMode mode;
    bool ghost, star;
  };
  // The two boosts are decided separately: the shooting mode has the star without ghost tap, and
  // GlimberFreePlay has neither.
  for (const Row& r : {Row{GameMode::FreePlay, true, true}, Row{GameMode::FreePlayShottingGame, false, true},
                       Row{GameMode::GlimberFreePlay, false, false}, Row{GameMode::StoryMode, true, true}}) {
    level.gameMode = r.mode;
    EXPECT_EQ(game::BoostAvailableNow(game::BoostType::GhostTap), r.ghost) << game::ToString(r.mode);
    EXPECT_EQ(game::BoostAvailableNow(game::BoostType::LuckyStar), r.star) << game::ToString(r.mode);
    EXPECT_TRUE(game::BoostAvailableNow(game::BoostType::SpeedDown));
  }
}

}  // namespace
