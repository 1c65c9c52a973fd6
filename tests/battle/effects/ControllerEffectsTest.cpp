// The controller's hit feedback: lane flashes, pooled splashes per effect id, pooled rating
// texts with rising sorting orders, and the ratings shown without a note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/controller/GameController.h"
#include "battle/effects/GlyphText.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/settings/SettingOptions.h"
#include "frame/ui/effects/TouchEffect.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::BonusState;
using game::GameController;

// With Start and Update emptied, the controller does nothing by itself: tests call its effect
// methods directly and then step frames so that the dips, splashes and texts play out. Lane
// effects are fixed objects, one per lane, that move and return. Splashes and rating texts come
// from pools and go back when their time is over, so tests look both at positions and at the
// pools' free and in-use counts.
class EffectsController : public GameController {
 public:
  void Start() override {}
  void Update() override {}
};

class ControllerEffectsTest : public testsupport::EngineTest {
 protected:
  ControllerEffectsTest() {
    // A shared setting: switched on here because splashes need it, and again in the destructor
    // because one test turns it off.
    game::SettingOptions::setIsShowNoteSplash(true);
    engine::Templates& templates = eng().templates();
    game::RegisterHitEffectTemplates(templates, "default-note");
    // A map's own splash (another effect id) and one that forgot its TouchEffect.
    templates.Register("Test/MapSplash", [](engine::GameObject& o) {
      // The id chooses the pool a splash belongs to, and the time says how long it stays out
      // before it is taken back.
      auto& e = o.AddComponent<game::TouchEffect>();
      e.id = "map-splash";
      e.time = 0.25f;
    });
    // Has a picture but neither id nor time, so the controller must manage without both.
    templates.Register("Test/BareSplash", [](engine::GameObject& o) { o.AddComponent<engine::SpriteRenderer>(); });
    gc = &scene().Create("GameController").AddComponent<EffectsController>();
    // The template used when addTouchEffect is given an empty name.
    gc->touchEffectPrefab = game::kTouchEffectTemplate;
    for (int lane = 0; lane < 4; ++lane) {
      gc->listTouchEffect.push_back(&LaneEffect("touch" + std::to_string(lane)));
      gc->listNoteTargetEffect.push_back(&LaneEffect("target" + std::to_string(lane)));
    }
    engine::GameObject& noteObject = scene().Create("note");
    for (int lane = 0; lane < 4; ++lane) skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
    // Copies the four head sprites, one per lane, so it has to come after the loop that fills
    // them.
    skin.bodies = skin.ends = skin.heads;
    note = &game::BuildShortNote(noteObject, skin, skin);
    Step();
  }
  ~ControllerEffectsTest() override { game::SettingOptions::setIsShowNoteSplash(true); }

  // The controller moves the object by its local height and plays its ImageAnimate. The two-entry
  // list gives the animation a picture followed by a null one.
  game::ImageAnimate& LaneEffect(const std::string& name) {
    engine::GameObject& o = scene().Create(name);
    o.AddComponent<engine::SpriteRenderer>();
    auto& a = o.AddComponent<game::ImageAnimate>();
    a.spriteList = {engine::Sprite::Create(nullptr, {0, 0, 8, 8}), nullptr};
    return a;
  }
  float Height(const std::vector<engine::Handle<game::ImageAnimate>>& list, int lane) const {
    return list[static_cast<std::size_t>(lane)].get()->transform().localPosition().y;
  }
  // Adding 0.5 rounds to the nearest frame: 0.12 s is 7.2 frames and runs 7. It also keeps a
  // product that lands just under a whole number from losing a frame.
  void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }

  EffectsController* gc = nullptr;
  game::BoxBase* note = nullptr;
  game::NoteSkinSprites skin;
};

// Six frames take the lane to its lowest point of -0.18. Seven more make about 0.217 s in total,
// just past the two tenths, and it is level again.
TEST_F(ControllerEffectsTest, PressDipsTheLaneAndComesBackWithinTwoTenths) {
  gc->PlayTouchAnim(1, false);
  Seconds(0.1);
  EXPECT_NEAR(Height(gc->listTouchEffect, 1), -0.18f, 1e-4f);
  EXPECT_FALSE(gc->listTouchEffect[1].get()->isLoop);
  EXPECT_FLOAT_EQ(Height(gc->listNoteTargetEffect, 1), 0) << "not mirrored";
  Seconds(0.12);
  EXPECT_NEAR(Height(gc->listTouchEffect, 1), 0, 1e-4f);
  EXPECT_FLOAT_EQ(Height(gc->listTouchEffect, 0), 0) << "other lanes stay";
}

// The two lists move in opposite directions, -0.18 and +0.18, so the sign tells which area
// reacted. A miss leaves the second list still even when mirrored is passed.
TEST_F(ControllerEffectsTest, MirroredPressDipsTheSecondTapAreaTheOtherWay) {
  gc->PlayTouchAnim(2, true);
  Seconds(0.1);
  EXPECT_NEAR(Height(gc->listTouchEffect, 2), -0.18f, 1e-4f);
  EXPECT_NEAR(Height(gc->listNoteTargetEffect, 2), 0.18f, 1e-4f);
  gc->PlayTouchAnimMiss(3, true);
  Seconds(0.1);
  EXPECT_NEAR(Height(gc->listTouchEffect, 3), -0.18f, 1e-4f);
  EXPECT_FLOAT_EQ(Height(gc->listNoteTargetEffect, 3), 0) << "a miss flashes the first tap area only";
}

// Half a second is well over twice the length of a plain press, so a lane that is still down is
// being held by the loop.
TEST_F(ControllerEffectsTest, LoopStaysDownUntilStopped) {
  gc->StartLoopTouchAnim(0, false);
  Seconds(0.5);
  EXPECT_NEAR(Height(gc->listTouchEffect, 0), -0.18f, 1e-4f);
  EXPECT_TRUE(gc->listTouchEffect[0].get()->isLoop);
  EXPECT_TRUE(gc->listTouchEffect[0].get()->playing());
  gc->StopLoopTouchAnime(0, false);
  Seconds(0.12);
  EXPECT_NEAR(Height(gc->listTouchEffect, 0), 0, 1e-4f);
  EXPECT_FALSE(gc->listTouchEffect[0].get()->playing());
  EXPECT_EQ(gc->continuousHapticStops, 1);
}

TEST_F(ControllerEffectsTest, StopOnALaneThatNeverLoopedStillResetsAndStopsHaptics) {
  // Puts the lane off its rest height without any loop, so the stop has something to bring back.
  gc->listTouchEffect[2].get()->transform().SetLocalPosition({0, -0.05f, 0});
  gc->StopLoopTouchAnime(2, true);
  Seconds(0.12);
  EXPECT_NEAR(Height(gc->listTouchEffect, 2), 0, 1e-4f);
  EXPECT_EQ(gc->continuousHapticStops, 1);
  // The lists hold lanes 0 to 3, so 7 must be refused before it is used as an index; the haptic
  // stop does not depend on the lane.
  gc->StopLoopTouchAnime(7, false);
  EXPECT_EQ(gc->continuousHapticStops, 2) << "an unknown lane flashes nothing but still stops the haptics";
}

// The option is checked before any pool is created or template instantiated, so neither a pool
// entry nor an object with the template's name exists.
TEST_F(ControllerEffectsTest, SplashOptionOffTakesAndMakesNothing) {
  game::SettingOptions::setIsShowNoteSplash(false);
  gc->addTouchEffect(*note, {0, -4, 0}, 1, "");
  EXPECT_TRUE(gc->touchEffectPoolHash.empty());
  EXPECT_EQ(scene().Find(game::kTouchEffectTemplate), nullptr);
}

// An empty name leads to the pool keyed "default", while the map's template is filed under the id
// of its TouchEffect and not under its template name.
TEST_F(ControllerEffectsTest, SplashesPoolPerEffectIdAndComeBackAfterTheirTime) {
  gc->addTouchEffect(*note, {1.5f, -4, 0}, 2, "");
  ASSERT_EQ(gc->touchEffectPoolHash.count("default"), 1u);
  game::ObjectPool& defaults = gc->touchEffectPoolHash.at("default");
  ASSERT_EQ(defaults.inUseCount(), 1u);
  // Kept through the whole test: a released splash goes back to its pool and is not destroyed, so
  // the pointer can be used to recognise the same object later.
  engine::GameObject* first = nullptr;
  defaults.ForEachInUse([&](engine::GameObject& o) { first = &o; });
  EXPECT_FLOAT_EQ(first->transform().localPosition().x, 1.5f);

  gc->addTouchEffect(*note, {0, -4, 0}, 0, "Test/MapSplash");
  ASSERT_EQ(gc->touchEffectPoolHash.count("map-splash"), 1u);
  game::ObjectPool& mapPool = gc->touchEffectPoolHash.at("map-splash");
  EXPECT_EQ(mapPool.inUseCount(), 1u);
  EXPECT_FALSE(mapPool.IsInUse(*first)) << "the pools never mix";

  // Read from the effect itself, so the wait follows the template if its time changes; the extra
  // 0.05 s adds three frames.
  const float time = first->GetComponent<game::TouchEffect>()->time;
  Seconds(time + 0.05);
  EXPECT_TRUE(defaults.IsFree(*first)) << "back after the effect's time";
  EXPECT_EQ(mapPool.inUseCount(), 0u);

  gc->addTouchEffect(*note, {-1.5f, -4, 0}, 3, "");
  EXPECT_TRUE(defaults.IsInUse(*first)) << "reused by the next hit";
  EXPECT_EQ(defaults.freeCount() + defaults.inUseCount(), 1u) << "the copy read for its id is the one that plays";
}

// Having no id does not split the hits: both land in one pool. Having no time does not leave them
// out for good either, as both are back within 0.55 s. Two hits write one log line, so a faulty
// template cannot flood the log.
TEST_F(ControllerEffectsTest, SplashWithoutTouchEffectIsPlacedLoggedOnceAndTakenBack) {
  testsupport::LogCapture log;
  gc->addTouchEffect(*note, {0.5f, -3, 0}, 0, "Test/BareSplash");
  gc->addTouchEffect(*note, {0.5f, -3, 0}, 1, "Test/BareSplash");
  EXPECT_EQ(log.Count("no TouchEffect"), 1);
  ASSERT_EQ(gc->touchEffectPoolHash.size(), 1u);
  game::ObjectPool& pool = gc->touchEffectPoolHash.begin()->second;
  EXPECT_EQ(pool.inUseCount(), 2u);
  Seconds(0.55);
  EXPECT_EQ(pool.inUseCount(), 0u);
}

// Each text takes the next sorting order, 121 and then 122, and effectSortingOrder holds the last
// one given. Both are back after 1.05 s, so the two BAD ratings reuse them and the total stays at
// 2.
TEST_F(ControllerEffectsTest, RatingTextsArePooledAndEachDrawsAboveTheLast) {
  gc->PlayBoxTouchedEffectTextByState(BonusState::GOOD);
  gc->PlayBoxTouchedEffectTextByState(BonusState::PERFECT);
  EXPECT_EQ(gc->effectSortingOrder, 122);
  EXPECT_EQ(gc->textTouchEffPool.inUseCount(), 2u);
  std::vector<int> orders;
  gc->textTouchEffPool.ForEachInUse(
      [&](engine::GameObject& o) { orders.push_back(o.GetComponent<game::TextScoreBonusEffect>()->sortingOrder()); });
  EXPECT_EQ(orders, (std::vector<int>{121, 122}));
  Seconds(1.05);
  EXPECT_EQ(gc->textTouchEffPool.inUseCount(), 0u);
  EXPECT_EQ(gc->textTouchEffPool.freeCount(), 2u);
  gc->PlayBoxTouchedEffectTextByState(BonusState::BAD);
  gc->PlayBoxTouchedEffectTextByState(BonusState::BAD);
  EXPECT_EQ(gc->textTouchEffPool.freeCount() + gc->textTouchEffPool.inUseCount(), 2u) << "no new text after warm-up";
}

// The controller's own counters and hitCount go up, but playSession stays at 0, unlike after
// CountRating, which also updates the play record.
TEST_F(ControllerEffectsTest, RatingByStateCountsButLeavesThePlayRecordAndShowsNoTiming) {
  gc->PlayBoxTouchedEffectTextByState(BonusState::COOL);
  gc->PlayBoxTouchedEffectTextByState(BonusState::PERFECT);
  EXPECT_EQ(gc->coolCount, 1);
  EXPECT_EQ(gc->perfectCount, 1);
  EXPECT_EQ(gc->hitCount, 2);
  EXPECT_EQ(gc->playSession().coolCount, 0);
  EXPECT_EQ(gc->playSession().perfectCount, 0);
  // Ends up as the last text visited; which of the two it is does not matter, since neither has a
  // timing to show.
  game::TextScoreBonusEffect* text = nullptr;
  gc->textTouchEffPool.ForEachInUse([&](engine::GameObject& o) { text = o.GetComponent<game::TextScoreBonusEffect>(); });
  ASSERT_NE(text, nullptr);
  ASSERT_NE(text->mainText.get(), nullptr);
  EXPECT_EQ(text->mainText.get()->text(), "");
}

}  // namespace
