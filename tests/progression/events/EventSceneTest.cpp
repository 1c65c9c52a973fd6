// The live event's scene: the list of weeks and rewards, Play through the event (the week's
// start at its difficulty, handing out a finished week's rewards, starting over after the
// last week), the receive panel and the reload after it with the buttons ignored meanwhile,
// Quit, and a missing event catalogue.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/ui/popups/Toast.h"
#include "progression/events/EventFixture.h"
#include "support/LogCapture.h"

namespace {

using eventtest::kBattle;
using eventtest::kEvent;
using game::GameMode;
namespace scenes = game::scenes;
using game::WeekEventItem;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EventSceneTest : public eventtest::EventTest {};

// An empty handle reads as an empty string, so a text that was never wired fails its comparison
// instead of crashing the test.
std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text.get() ? text->text() : ""; }

TEST_F(EventSceneTest, TheListShowsEachWeekFollowedByItsRewards) {
  // Progress has to be stored before `Open`, because the scene builds its rows from it while it
  // loads.
  Unlocked(1);
  Claimed(0);
  Open(kEvent);
  EXPECT_EQ(level->gameMode, GameMode::EventMode);
  EXPECT_EQ(level->eventId, kEvent);
  EXPECT_EQ(level->currentWeek, 1) << "the event's unlocked week";
  EXPECT_EQ(TextOf(Controller()->txtName), "SUMMER NIGHTS");

  const std::vector<WeekEventItem*> rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  // With week 1 unlocked, week 0 counts as finished and week 1 is the current one that glows.
  // Names are shown in capitals; week 2 has no setting and falls back to its number and "NORMAL".
  // `next` is off only in the last row, which nothing follows.
  const struct {
    WeekEventItem::Type type;
    const char* name;  // week rows
    const char* mode;
    int tracks;
    bool glow, finished, next;
    int icons;  // reward rows
  } expected[] = {
      {WeekEventItem::Type::week, "NIGHT ONE", "EASY", 2, false, true, true, 0},
      {WeekEventItem::Type::reward, "", "", 0, false, true, true, 2},  // claimed
      {WeekEventItem::Type::week, "NIGHT TWO", "HARD", 1, true, false, true, 0},
      {WeekEventItem::Type::reward, "", "", 0, false, false, true, 1},  // not reached
      {WeekEventItem::Type::week, "WEEK 2", "NORMAL", 1, false, false, true, 0},
      {WeekEventItem::Type::reward, "", "", 0, false, false, false, 1},  // the last row
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const WeekEventItem& row = *rows[i];
    const auto& e = expected[i];
    ASSERT_EQ(row.type, e.type) << "row " << i;
    EXPECT_EQ(Shown(row.gGlow), e.glow) << "row " << i;
    EXPECT_EQ(Shown(row.gFinished), e.finished) << "row " << i;
    EXPECT_EQ(Shown(row.gNext), e.next) << "row " << i;
    // Nothing can be claimed here: week 0 is claimed already, and weeks 1 and 2 are not below the
    // unlocked week 1.
    EXPECT_FALSE(row.claimable()) << "row " << i;
    if (e.type == WeekEventItem::Type::week) {
      EXPECT_EQ(TextOf(row.txtName), e.name) << "row " << i;
      EXPECT_EQ(TextOf(row.txtHardMode), e.mode) << "row " << i;
      int tracks = 0;
      // Counts the lines that are switched on, not the length of the list, since a row can hold
      // more lines than its week has songs.
      for (const auto& line : row.listTxtTrackName) tracks += line->gameObject().activeSelf() ? 1 : 0;
      EXPECT_EQ(tracks, e.tracks) << "row " << i;
    } else {
      EXPECT_EQ(static_cast<int>(row.tRewardHolder->children().size()), e.icons) << "row " << i;
    }
  }
  // Rows alternate between a week and its rewards, so row 0 is week 0 and row 1 its rewards; both
  // keep the order of the catalogue, which puts "e0-b" second and the hero first.
  EXPECT_EQ(TextOf(rows[0]->listTxtTrackName[1]), "Song e0-b");
  engine::GameObject& hero = *rows[1]->tRewardHolder->children()[0];
  EXPECT_EQ(hero.GetComponentInChildren<engine::ui::Text>()->text(), "HERO");
}

TEST_F(EventSceneTest, PlayStartsTheCurrentWeekAtItsDifficulty) {
  // Week 0 is finished and claimed, so Play has no rewards to hand out and goes straight to the
  // song.
  Unlocked(1);
  Claimed(0);
  Open(kEvent);
  Play();
  Play();  // a second press while the song loads changes nothing
  EXPECT_TRUE(Sent("Event:summer:play_week_1"));
  Wait(2);
  EXPECT_EQ(Active(), kBattle);
  EXPECT_EQ(level->GetCurrentSong()->id, "e1");
  // The week's setting carries `hardMode` 2, which is read as hard; the difficulty comes from the
  // event and not from a choice of the player.
  EXPECT_EQ(level->gameDifficultMode, game::DifficultMode::hard);
  EXPECT_FALSE(level->isTryWeek);
}

TEST_F(EventSceneTest, PlayHandsOutTheFinishedWeekThenTheSceneReloadsWithTheClaim) {
  Unlocked(1);
  Open(kEvent);
  // Week 0 lies below the unlocked week 1 and has no claim key, the two conditions for a claimable
  // row.
  ASSERT_TRUE(RewardRow(0)->claimable());
  EXPECT_TRUE(Shown(RewardRow(0)->gGlow));
  game::EventController* first = Controller();
  // The reload keeps the scene name, so the name cannot show it. The handle can: it turns null
  // once this controller is destroyed, while the raw pointer would dangle.
  const engine::Handle<game::EventController> firstScene(first);
  Play();
  const WeekEventItem& panel = *first->gRewardReceive;
  EXPECT_TRUE(panel.gameObject().activeSelf());
  ASSERT_EQ(panel.tRewardHolder->children().size(), 2u) << "both rewards of week 0";
  EXPECT_EQ(panel.tRewardHolder->children()[1]->GetComponentInChildren<engine::ui::Text>(true)->text(), "ARROW")
      << "labelled while the panel was still hidden";
  EXPECT_EQ(prefs.GetInt("UnlockCharacterh1"), 1);
  EXPECT_EQ(prefs.GetInt("NOTE-UnlockCharactern1"), 1);
  // Looks at the disk itself and not at `prefs`, which would also show values that were never
  // saved.
  EXPECT_EQ(disk.count("summer_reward_0"), 1u) << "saved at once";
  EXPECT_TRUE(Sent("Event:summer:receive_reward_week_0"));

  // While the panel shows nothing else starts.
  Play();
  Quit();
  RewardRow(0)->button->onClick.Invoke();
  // 2.5 s make 152 frames, short of the 180 frames of 3 s. The 0.6 s below bring the total to
  // about 190, just past the reload.
  Wait(2.5);
  EXPECT_EQ(Active(), kEvent);
  EXPECT_EQ(firstScene.get(), first) << "not reloaded before 3 s";
  EXPECT_FALSE(Sent("Event:summer:play_week_1"));
  // A working Quit switches to story mode at once, so the unchanged mode shows that the press was
  // dropped.
  EXPECT_EQ(level->gameMode, GameMode::EventMode) << "Quit was ignored";

  Wait(0.6);
  // Fetches the controller anew, because `first` belongs to the scene that the reload destroyed.
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(firstScene.get(), nullptr) << "the scene was built again";
  EXPECT_EQ(Active(), kEvent);
  EXPECT_FALSE(RewardRow(0)->claimable());
  EXPECT_TRUE(Shown(RewardRow(0)->gFinished));
  EXPECT_FALSE(Controller()->gRewardReceive->gameObject().activeSelf());
  Play();
  EXPECT_TRUE(Sent("Event:summer:play_week_1")) << "now Play plays the next week";
}

TEST_F(EventSceneTest, AfterTheLastWeekPlayClaimsItsRewardsThenStartsOverAtWeekZero) {
  // 3 is one past the last week, 2, and so means that every week is finished. With weeks 0 and 1
  // claimed, the rewards of week 2 are the only ones left.
  Unlocked(3);
  Claimed(0);
  Claimed(1);
  Open(kEvent);
  Play();
  EXPECT_EQ(prefs.GetInt("OP-UnlockCharactero1"), 1);
  EXPECT_TRUE(Sent("Event:summer:receive_reward_week_2"));
  Wait(3.1);
  EXPECT_EQ(Active(), kEvent) << "no song started";

  Play();
  // With nothing left to claim and no week 3 to play, Play wraps round to week 0 and stores it
  // too, so a restart does not return to the finished state.
  EXPECT_EQ(level->currentWeek, 0);
  EXPECT_EQ(prefs.GetInt(std::string(kEvent) + "current-week-unlock"), 0);
  EXPECT_TRUE(Sent("Event:summer:play_week_0"));
  Wait(2);
  EXPECT_EQ(Active(), kBattle);
  EXPECT_EQ(level->GetCurrentSong()->id, "e0-a");
  EXPECT_EQ(level->gameDifficultMode, game::DifficultMode::easy);
}

TEST_F(EventSceneTest, QuitLeavesTheEventForModeSelect) {
  Open(kEvent);
  Quit();
  // Checked before any frame is stepped: the mode and the event id are cleared by the press
  // itself, ahead of the scene change.
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_TRUE(level->eventId.empty());
  Wait(2);
  EXPECT_EQ(Active(), scenes::SCENE_MODE_SELECT);
}

TEST_F(EventSceneTest, WithoutAnEventCatalogueModeSelectOpensOnTheStoryWeeks) {
  // Must come before `Open`, since the scene looks for the catalogue as it starts.
  level->eventSongData.reset();
  {
    testsupport::LogCapture log;
    Open(kEvent);
    EXPECT_TRUE(log.Contains("Event data null error"));
  }
  // The player is told why the story weeks opened instead of the event, once, as they open.
  std::vector<std::string> toasts;
  // Looks in each frame, so a toast that lasts only briefly is not missed, and gives up after 120.
  // All toasts of the first frame that has one are collected, so a doubled message would fail the
  // comparison.
  for (int frame = 0; frame < 120 && toasts.empty(); ++frame) {
    Step();
    for (const game::Toast* t : world().FindObjectsOfType<game::Toast>()) toasts.push_back(t->infoText);
  }
  EXPECT_EQ(toasts, std::vector<std::string>{game::EventController::kNoEvent});
  EXPECT_EQ(Active(), scenes::SCENE_MODE_SELECT);
  EXPECT_EQ(prefs.GetString(std::string(scenes::SCENE_MODE_SELECT) + game::SceneController::kSubSceneSuffix),
            game::ModeSelectController::SUBSCENE_STORY_MODE);
}

TEST(EventScroll, TheListScrollsToTheCurrentWeekWithinTheList) {
  // The target runs from 1 at the first week to 0 at the last: week 1 of 2 gives 1 - 1/2 = 0.5.
  // Weeks outside the list are clamped, so 3 of 2 gives 0 and -1 gives 1. A highest week of 0
  // gives 1 without a division by zero.
  const struct {
    int current, highest;
    float target;
  } cases[] = {{0, 2, 1}, {1, 2, 0.5f}, {2, 2, 0}, {3, 2, 0}, {-1, 2, 1}, {0, 0, 1}, {1, 0, 1}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(game::EventController::ScrollTarget(c.current, c.highest), c.target)
        << c.current << " of " << c.highest;
}

}  // namespace
