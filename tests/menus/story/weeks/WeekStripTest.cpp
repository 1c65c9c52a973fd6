// The week strip (positions, marks, the unlock and clear animations) and the result screen's
// week-clear reveal, on the virtual clock.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/ScreensFixture.h"
#include "menus/story/weeks/WeekProgressionUI.h"
#include "menus/story/weeks/WeekSelectScreen.h"
#include "menus/story/weeks/ZorbWeekClear.h"

namespace {

using game::WeekProgressionItem;
using game::WeekProgressionUI;
using screenstest::MakeSong;

// The position is week / highest clamped to 0..1: 5 of 10 gives 0.5, 12 of 10 is cut to 1 and -2
// of 10 to 0. A highest week of zero or below gives 1 whatever the week, so 0 of 0 is the end of
// the strip, not a division by zero.
TEST(WeekStripPosition, IsTheWeekOverTheHighestClampedAndOneWithoutWeeks) {
  struct Case {
    int week, highest;
    float position;
  } cases[] = {{5, 10, 0.5f}, {12, 10, 1}, {0, 10, 0}, {-2, 10, 0}, {0, 0, 1}, {3, 0, 1}, {2, -1, 1}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(WeekProgressionUI::Position(c.week, c.highest), c.position) << c.week << " of " << c.highest;
}

// Opens the real mode select scene with a small song list, so the tests read the strip as the
// scene built it. The highest week is 3, which is why the slider values below are thirds.
class WeekStripTest : public screenstest::ScreensTest {
 protected:
  WeekStripTest() {
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<game::ModeSelectController>);
    game::RegisterWeekSelect(eng().scenes());
    // Weeks 0, 1 and 3 (week 2 has none).
    level_->listSong = {MakeSong("opening", 0), MakeSong("alpha", 1), MakeSong("beta", 1), MakeSong("delta", 3),
                        MakeSong("epsilon", 3)};
    // Week 1 gets a different singer from weeks 0 and 3, so a reveal text shows which week it
    // named.
    for (auto& song : level_->listSong) song->singer = song->week == 1 ? "Singer" : "Singer2";
    // Indexes 3 and 4 are week 3's songs; the others keep the names MakeSong gave them.
    level_->listSong[3]->songName = "Song A";
    level_->listSong[4]->songName = "Song B";
    level_->gameMode = game::GameMode::StoryMode;
  }
  // The pointer is static and outlives the fixture, so it is cleared here to keep one test's strip
  // from reaching the next.
  ~WeekStripTest() override { WeekProgressionUI::ins = nullptr; }

  // The week values are set before the scene loads, so the strip's first state already shows them.
  // Pressing "Mode Story" brings up the week panel, and the strip is then taken from the static
  // instance, which must exist by that time.
  WeekProgressionUI& OpenStrip(int unlocked) {
    level_->unlockedWeek = unlocked;
    level_->currentWeek = unlocked;
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
    Press("Mode Story");
    Step(2);
    return *WeekProgressionUI::ins.get();
  }
  // Marks are shown and hidden by alpha: 0 is hidden, 1 is fully shown, anything between is a fade
  // under way.
  static float Alpha(const engine::Handle<engine::ui::Image>& image) { return image.get()->color().a; }
  static float Scale(const WeekProgressionItem& item) { return item.container.get()->transform().localScale().x; }
};

// With week 1 unlocked, week 0 has the clear mark, week 1 has neither mark and the larger scale,
// and week 3 has the lock. The slider stands at 1 / 3, the unlocked week over the highest week
// with songs, not over the number of items.
TEST_F(WeekStripTest, WeeksBeforeTheUnlockedOneAreClearedAndItIsDrawnLarger) {
  WeekProgressionUI& strip = OpenStrip(1);
  ASSERT_EQ(strip.weekItems.size(), 3u) << "one item per week with songs";
  struct Case {
    int week;
    float lock, clear, scale;
  } cases[] = {{0, 0, 1, 1}, {1, 0, 0, WeekProgressionUI::kUnlockedScale}, {3, 1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    WeekProgressionItem* item = strip.ItemOf(c.week);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Alpha(item->lockIcon), c.lock);
    EXPECT_EQ(Alpha(item->clearIcon), c.clear);
    EXPECT_FLOAT_EQ(Scale(*item), c.scale);
  }
  EXPECT_FLOAT_EQ(strip.progressSlider.get()->value(), 1.0f / 3.0f);
  // Changing the level alone does not move the strip; UpdateState reads the value again. 12 / 3 is
  // clamped to 1.
  level_->unlockedWeek = 12;
  strip.UpdateState();
  EXPECT_FLOAT_EQ(strip.progressSlider.get()->value(), 1) << "past the last week: the end";
}

TEST_F(WeekStripTest, TappingAnItemSelectsItsWeek) {
  WeekProgressionUI& strip = OpenStrip(3);
  // OpenStrip made week 3 the current one, so a current week of 0 can only come from this tap.
  strip.ItemOf(0)->onClick(0);
  EXPECT_EQ(level_->currentWeek, 0);
}

// The stages run one after another, and each group of steps stops inside one of them: 7 frames at
// 60 per second is 0.12 s, 19 is 0.32 s and 31 is 0.52 s. The first run has no item for the next
// week; the second, from week 0 to week 1, has both and so reaches the last stage.
TEST_F(WeekStripTest, UnlockFadesLockThenClearThenSlidesThenOpensTheNextWeek) {
  WeekProgressionUI& strip = OpenStrip(1);
  WeekProgressionItem& current = *strip.ItemOf(1);
  WeekProgressionItem& next = *strip.ItemOf(3);
  // An unlocked week has its lock hidden already, so the lock is made opaque by hand to give the
  // fade something to show.
  current.lockIcon.get()->SetColor({1, 1, 1, 1});
  ASSERT_EQ(strip.ItemOf(2), nullptr);
  level_->unlockedWeek = 1;
  // Weeks 1 and 2 (no item): lock of 1, clear of 1, the slider; there is no week 2 item.
  strip.PlayAnimUnlockNextWeek();
  Step(7);  // 0.12 s: the lock fades
  EXPECT_LT(Alpha(current.lockIcon), 1);
  EXPECT_GT(Alpha(current.lockIcon), 0);
  EXPECT_EQ(Alpha(current.clearIcon), 0);
  Step(12);  // 0.32 s: the clear mark comes
  EXPECT_EQ(Alpha(current.lockIcon), 0);
  EXPECT_GT(Alpha(current.clearIcon), 0);
  EXPECT_FLOAT_EQ(strip.progressSlider.get()->value(), 1.0f / 3.0f);
  Step(12);  // 0.52 s: the slider moves
  EXPECT_EQ(Alpha(current.clearIcon), 1);
  EXPECT_GT(strip.progressSlider.get()->value(), 1.0f / 3.0f);
  Step(30);
  // The slider goes to week 2's place, 2 / 3, although that week has no item. Week 3 keeps its
  // lock because the next week is counted by number, not by the next item on the strip.
  EXPECT_FLOAT_EQ(strip.progressSlider.get()->value(), 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(Scale(current), 1);
  EXPECT_EQ(Alpha(next.lockIcon), 1) << "week 3 is not the next week";

  // From week 3's side: the next week's lock fades last and it is drawn larger.
  level_->unlockedWeek = 0;
  // The first run left week 1 with a faded lock and a clear mark. Refreshing with week 0 unlocked
  // locks it again, which the second run needs as its start.
  strip.UpdateState();
  WeekProgressionItem& first = *strip.ItemOf(0);
  WeekProgressionItem& second = *strip.ItemOf(1);
  ASSERT_EQ(Alpha(second.lockIcon), 1);
  strip.PlayAnimUnlockNextWeek();
  // 31 frames end inside the slider stage and 43 inside the next lock's fade, so the two checks
  // prove that the lock waits for the slider.
  Step(31);  // 0.52 s: the slider, the next lock untouched
  EXPECT_EQ(Alpha(second.lockIcon), 1);
  Step(12);  // 0.72 s
  EXPECT_LT(Alpha(second.lockIcon), 1);
  Step(30);
  EXPECT_EQ(Alpha(second.lockIcon), 0);
  EXPECT_FLOAT_EQ(Scale(first), 1);
  EXPECT_FLOAT_EQ(Scale(second), WeekProgressionUI::kUnlockedScale);
}

// Week 3 is the unlocked one so that week 1 rests at scale 1. The pulse peaks at 1.5 after 12
// frames (0.2 s) and is back at rest by frame 26 (0.43 s).
TEST_F(WeekStripTest, TheClearPulseGrowsTheItemAndBringsItBack) {
  WeekProgressionUI& strip = OpenStrip(3);
  WeekProgressionItem& item = *strip.ItemOf(1);
  strip.PlayAnimClearWeek(1);
  Step(12);
  EXPECT_FLOAT_EQ(Scale(item), 1.5f);
  Step(14);
  EXPECT_FLOAT_EQ(Scale(item), 1);
}

// The reveal: a panel with its texts, the strip of the week panel (or none), clicks recorded.
class WeekClearTest : public WeekStripTest {
 protected:
  // The root is switched off before the panel is added, so the reveal starts only when a test
  // activates it, after the fields are wired. The unlock group also starts off, which makes its
  // active flag proof that the reveal reached that step. A null strip is allowed.
  game::ZorbWeekClear& MakePanel(WeekProgressionUI* strip) {
    engine::GameObject& root = world().activeScene().Create("WeekClear");
    root.SetActive(false);
    auto& panel = root.AddComponent<game::ZorbWeekClear>();
    panel.txtResult = &engine::ui::CreateText(root, "Result", "", 20);
    panel.txtResult2 = &engine::ui::CreateText(root, "Next", "", 20);
    panel.gUnlockWeek = &engine::ui::CreateRect(root, "Unlock").gameObject();
    panel.gUnlockWeek.get()->SetActive(false);
    panel.weekProgressionUI = strip;
    panel.playSfx = [this](const std::string& name) { clicks.push_back(name); };
    return panel;
  }
  /// The last song of week 1 just played, with this week score.
  void AfterWeekOne(int unlocked) {
    // Index 2 is "beta", the last song of week 1. The week score is below the stored high score,
    // so the two numbers in the result text cannot be mistaken for each other.
    level_->currentSongId = 2;
    level_->weekScore = 1234;
    level_->unlockedWeek = unlocked;
    game::ProgressPrefs::TrySetHighScore(game::GameMode::StoryMode, "week-1", 2000);
  }
  std::string result(game::ZorbWeekClear& p) { return p.txtResult.get()->text(); }
  // One entry per sound the panel asks for, in order; each text step of the reveal adds one.
  std::vector<std::string> clicks;
};

// The frame counts add up: 75, 96, 126 and 156 frames are 1.25, 1.6, 2.1 and 2.6 s, each just past
// or before one step. Week 2 has no songs, so the week announced after week 1 is week 3, with its
// singer in capitals and both song names.
TEST_F(WeekClearTest, RevealsResultScoreAndTheUnlockedWeekStepByStep) {
  WeekProgressionUI& strip = OpenStrip(1);
  // Hidden first, so that finding it active later shows that the panel switched it on.
  strip.gameObject().SetActive(false);
  AfterWeekOne(1);
  game::ZorbWeekClear& panel = MakePanel(&strip);
  panel.gameObject().SetActive(true);
  Step(75);  // 1.25 s
  EXPECT_EQ(result(panel), "");
  EXPECT_TRUE(clicks.empty());
  Step(21);  // 1.6 s
  EXPECT_EQ(result(panel), "SINGER - NORMAL");
  Step(30);  // 2.1 s
  EXPECT_EQ(result(panel), "SINGER - NORMAL\nScore:1,234 - <color=#FBEF73>High score: 2,000</color>");
  EXPECT_FALSE(panel.gUnlockWeek.get()->activeSelf());
  Step(30);  // 2.6 s
  EXPECT_EQ(panel.txtResult2.get()->text(), "<color=#FBEF73>SINGER2</color>\nSong A - Song B");
  EXPECT_TRUE(panel.gUnlockWeek.get()->activeSelf());
  EXPECT_TRUE(strip.gameObject().activeSelf());
  EXPECT_EQ(clicks, (std::vector<std::string>{"confirmMenu", "confirmMenu", "confirmMenu"}));
  Step(200);
  EXPECT_TRUE(panel.isShown);
  EXPECT_EQ(Alpha(strip.ItemOf(1)->clearIcon), 1) << "the unlock ran";
  EXPECT_FLOAT_EQ(strip.progressSlider.get()->value(), 2.0f / 3.0f);

  // 300 frames are 5 s, well past the 2.6 s in which the first reveal had made its three sounds,
  // so silence means that it did not start again.
  clicks.clear();
  panel.gameObject().SetActive(false);
  panel.gameObject().SetActive(true);
  Step(300);
  EXPECT_TRUE(clicks.empty()) << "shown once";
}

// Neither case unlocks a week, so only the result and score steps sound. The first would unlock if
// it were not a try week, since week 1 is the unlocked one; in the second, week 3 is already open.
TEST_F(WeekClearTest, WithoutAnUnlockTheStripShowsTheClearOrNothingMoves) {
  struct Case {
    const char* name;
    int unlocked;
    bool tryWeek;
    // Week 1 rests at the larger scale while it is the unlocked week and at 1 once a later week
    // is.
    float restScale;  // week 1's scale before and after
    bool pulse;       // week 1 pulses
  } cases[] = {{"a try week: shown, nothing animated", 1, true, WeekProgressionUI::kUnlockedScale, false},
               {"week 1 cleared before: scroll and pulse", 3, false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeekProgressionUI& strip = OpenStrip(c.unlocked);
    strip.gameObject().SetActive(false);
    AfterWeekOne(c.unlocked);
    level_->isTryWeek = c.tryWeek;
    game::ZorbWeekClear& panel = MakePanel(&strip);
    panel.gameObject().SetActive(true);
    Step(150);  // 2.5 s: result and score shown
    EXPECT_TRUE(strip.gameObject().activeSelf());
    EXPECT_FALSE(panel.gUnlockWeek.get()->activeSelf());
    EXPECT_EQ(clicks.size(), 2u);
    Step(126);  // 4.6 s: the scroll is over, the pulse under way
    // Being above the rest scale must match the pulse flag, so one line checks both that the
    // cleared week grows and that the try week stays still.
    EXPECT_EQ(Scale(*strip.ItemOf(1)) > c.restScale, c.pulse);
    Step(120);
    EXPECT_TRUE(panel.isShown);
    EXPECT_FLOAT_EQ(Scale(*strip.ItemOf(1)), c.restScale);
    // The recorder belongs to the fixture and is shared by both cases; without this the second
    // would count four sounds.
    clicks.clear();
  }
  level_->isTryWeek = false;
}

// Clearing the unlocked week plays the unlock animation even when no week follows: week 3 gets its
// clear mark and drops from the larger scale to 1, while the unlock group stays off and its text
// empty.
TEST_F(WeekClearTest, TheLastWeekClearedAtTheUnlockedWeekPlaysTheUnlockOnIt) {
  WeekProgressionUI& strip = OpenStrip(3);
  strip.gameObject().SetActive(false);
  level_->currentSongId = 4;  // the last song of the last week: no week after it
  level_->unlockedWeek = 3;
  game::ZorbWeekClear& panel = MakePanel(&strip);
  panel.gameObject().SetActive(true);
  Step(400);
  EXPECT_TRUE(panel.isShown);
  EXPECT_FALSE(panel.gUnlockWeek.get()->activeSelf());
  EXPECT_EQ(panel.txtResult2.get()->text(), "");
  EXPECT_EQ(Alpha(strip.ItemOf(3)->clearIcon), 1) << "the unlock animation marks the week";
  EXPECT_FLOAT_EQ(Scale(*strip.ItemOf(3)), 1);
}

// The named week is the first one with songs after the unlocked week, not after the week just
// played. From 1 that skips the empty week 2 and gives week 3; from 0 it gives week 1, although
// week 1 is what was played.
TEST_F(WeekClearTest, TheWeekNamedIsTheOneTheClearOpens) {
  struct Case {
    const char* name;
    int unlocked;
    const char* named;
  } cases[] = {{"week 1 cleared as the unlocked week: the next week with songs", 1,
                "<color=#FBEF73>SINGER2</color>\nSong A - Song B"},
               {"week 1 played ahead of week 0: week 1 itself opens", 0, "<color=#FBEF73>SINGER</color>\nSong alpha - Song beta"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenStrip(c.unlocked);
    AfterWeekOne(c.unlocked);
    // No strip is needed, as only the texts are checked.
    game::ZorbWeekClear& panel = MakePanel(nullptr);
    panel.gameObject().SetActive(true);
    Step(200);
    EXPECT_TRUE(panel.gUnlockWeek.get()->activeSelf());
    EXPECT_EQ(panel.txtResult2.get()->text(), c.named);
  }
}

TEST_F(WeekClearTest, WithoutAStripTheRevealEndsAfterTheTexts) {
  OpenStrip(1);
  AfterWeekOne(1);
  game::ZorbWeekClear& panel = MakePanel(nullptr);
  panel.gameObject().SetActive(true);
  Step(200);
  EXPECT_TRUE(panel.isShown);
  EXPECT_TRUE(panel.gUnlockWeek.get()->activeSelf());
  EXPECT_EQ(clicks.size(), 3u);
}

}  // namespace
