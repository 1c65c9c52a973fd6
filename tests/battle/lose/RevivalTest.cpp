// The revive: health given back, the music and the notes set back together (never before the
// start of the music), the count-in, and the seconds free of damage afterwards.
#include <gtest/gtest.h>

#include <cmath>

#include "LoseFixture.h"
#include "battle/autoplay/BattleReport.h"
#include "battle/health/PlayerHealth2.h"

namespace {

using losetest::LoseTest;

// Turns frame counts into seconds. A tolerance of 1.5 frames accepts an event that lands one frame
// late but not two.
constexpr double kFrame = 1.0 / 60;

class RevivalTest : public LoseTest {
 protected:
  /// Container seconds ahead of the music while it plays; constant through a play.
  double NotesAhead() const { return gc->timeBoxMoving - player->time; }
};

TEST_F(RevivalTest, ReviveAtTenSecondsResumesAtEightInStepWithTheNotes) {
  gc->timeMoving = 1;
  PlayUntil(10);
  const double lossAt = player->time;
  const double ahead = NotesAhead();
  LoseAllHealth();
  gc->CheckAndShowRevivalPopup();
  ASSERT_EQ(hud->replayPanels, 1);
  // Kept before the revive because the music goes back at once but the container only later. The
  // wait below looks for the first change from this value.
  const double movedAtLoss = gc->timeBoxMoving;
  gc->Revival(true);

  EXPECT_FLOAT_EQ(bar->currentHealth, kMaxHealth / 2);
  EXPECT_EQ(level->numRevival, 1);
  EXPECT_NEAR(player->time, lossAt - 2, 1e-9) << "the music goes back by \"TIMEMRBAR\"";
  EXPECT_FALSE(player->playing);
  // The notes go back half a second later.
  const int rewindFrames = FramesUntil([&] { return gc->timeBoxMoving != movedAtLoss; }, 120);
  // Half a second is 30 frames, so 29 to 31 pass.
  EXPECT_NEAR(rewindFrames * kFrame, 0.5, 1.5 * kFrame);
  // Back by the rewind and a lead-in, less the frame the music ran on after the container's
  // last move (the loss comes between frames here).
  EXPECT_NEAR(gc->timeBoxMoving, movedAtLoss - (2 + gc->timeMoving - kFrame), 1e-6);
  // The limit is a point in music time, not on the game clock: it counts from the rewound
  // position, here about 8 s, so the count-in uses up none of it.
  EXPECT_FLOAT_EQ(gc->unDyingUntil, static_cast<float>(lossAt - 2 + game::GameConfig::reviveGraceTime));
  EXPECT_EQ(state(), State::PREPARING);

  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  // The first of the two count-ins belongs to the start of the song in PlayUntil.
  EXPECT_EQ(hud->countIns, 2) << "the revive counts in like a start";
  EXPECT_NEAR(player->time, lossAt - 2, 1.5 * kFrame) << "the music resumes where it was set back to";
  Step(30);
  EXPECT_NEAR(NotesAhead(), ahead, 1.5 * kFrame) << "notes and music in step as before the loss";

  // No damage until music time loss - 2 + "TIMEUDAR".
  const float health = bar->currentHealth;
  // Stops a frame short of the limit, so that the last hit in the loop still falls inside the
  // grace time. The two steps after the loop then carry the music past it, where the same hit must
  // cost 1.
  while (player->time < gc->unDyingUntil - kFrame) {
    gc->DecreaseHP(1, 0);
    Step();
  }
  EXPECT_FLOAT_EQ(bar->currentHealth, health);
  Step(2);
  gc->DecreaseHP(1, 0);
  EXPECT_FLOAT_EQ(bar->currentHealth, health - 1);
}

TEST_F(RevivalTest, AfterAPauseOrAReviveTheMusicPlaysOnExactlyInStepWithTheNotes) {
  struct Row {
    bool revive;  // else a pause and resume
    const char* what;
  };
  const Row rows[] = {{false, "a pause and resume"}, {true, "a loss and a revive"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Both rows run on the same controller, player and bar, so what the first row leaves behind
    // has to be put back by hand, including the count of revives and the flag for the shown
    // result.
    gc->ResetPlay();
    player->time = 0;
    player->playing = false;
    gc->lostResultShown = false;
    level->numRevival = 0;
    gc->timeMoving = 1;
    bar->SetPlayerHealth(kMaxHealth);
    PlayUntil(6);
    Step(5);
    const double ahead = NotesAhead();
    if (r.revive) {
      LoseAllHealth();
      gc->CheckAndShowRevivalPopup();
      gc->Revival(true);
    } else {
      gc->PauseGame();
      Step(30);
      gc->ResumeGame();
    }
    ASSERT_GE(FramesUntil([&] { return player->playing; }, 900), 0);
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      // Far tighter than a frame (about 0.0167 s), so a resume that is off by even one frame fails
      // here. Each frame is checked, which also catches a slow drift.
      ASSERT_NEAR(NotesAhead(), ahead, 1e-6) << "frame " << frame << " after the music plays again";
    }
  }
}

TEST_F(RevivalTest, RewindNeverGoesBeforeTheStartOfTheMusic) {
  struct Row {
    double lossAt;     // music time of the loss; below 0: in the lead-in, before the music
    double resumesAt;  // music time the music plays again from
    const char* what;
  };
  // The music goes back 2 s but stops at 0: a loss at 6 resumes at 4, while a loss at 1 would give
  // -1 and is held at 0. The -1 in the last row only selects the lead-in branch below and is not
  // used as a time.
  const Row rows[] = {
      {6.0, 4.0, "a whole rewind"},
      {1.0, 0.0, "one second in: back to 0"},
      {0.0, 0.0, "at the first music frame"},
      {-1.0, 0.0, "in the lead-in: the lead-in again"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gc->ResetPlay();
    player->time = 0;
    player->playing = false;
    gc->lostResultShown = false;
    level->numRevival = 0;
    gc->timeMoving = 1.5f;
    bar->SetPlayerHealth(kMaxHealth);
    gc->startGame(1);
    // Music time can't mark a loss in the lead-in because the music has not started, so this
    // branch watches how far the container has moved: 0.75 of the 1.5 s.
    if (r.lossAt < 0) {
      // Half way through the lead-in.
      ASSERT_GE(FramesUntil([&] { return Playing() && gc->leadInMoved >= 0.75; }, 600), 0);
    } else {
      ASSERT_GE(FramesUntil([&] { return player->playing && player->time >= r.lossAt; }, 1200), 0);
    }
    const bool inLeadIn = !gc->musicStarted;
    const double ahead = inLeadIn ? 0 : NotesAhead();
    // Where the container stood when the lead-in began. It must be worked out before the revive,
    // which sets leadInMoved back to 0, and it is used only for the lead-in row.
    const double leadInStart = gc->timeBoxMoving - gc->leadInMoved;
    LoseAllHealth();
    gc->CheckAndShowRevivalPopup();
    gc->Revival(false);
    EXPECT_GE(player->time, 0.0);
    EXPECT_NEAR(player->time, r.resumesAt, 1.5 * kFrame);
    // 40 frames are about 0.67 s: enough for the half-second wait before the notes go back, but
    // still within the count-in, so a new lead-in has not moved the container yet.
    Step(40);  // the rewind
    if (inLeadIn) {
      EXPECT_NEAR(gc->timeBoxMoving, leadInStart, 1e-9) << "the container back to the start of the lead-in";
      EXPECT_DOUBLE_EQ(gc->leadInMoved, 0);
    }
    ASSERT_GE(FramesUntil([&] { return player->playing; }, 900), 0);
    EXPECT_NEAR(player->time, r.resumesAt, 1.5 * kFrame);
    if (!inLeadIn) {
      Step(10);
      EXPECT_NEAR(NotesAhead(), ahead, 1.5 * kFrame) << "notes and music still in step";
    } else {
      // The music starts 1.5 s of movement after the old lead-in start. Had the lead-in only
      // carried on from the loss, 0.75 s would be left.
      EXPECT_NEAR(gc->timeBoxMoving, leadInStart + gc->timeMoving, 1.5 * kFrame) << "a whole lead-in again";
    }
  }
}

TEST_F(RevivalTest, LossInTheLeadInNeverStartsTheMusicDuringGameOver) {
  gc->timeMoving = 2;
  gc->startGame(1);
  // Only 0.1 s of the lead-in is left, about 6 frames. If the container kept moving after the
  // loss, the music would start early in the 240 frames stepped below.
  ASSERT_GE(FramesUntil([&] { return Playing() && gc->leadInMoved >= 1.9; }, 600), 0);
  LoseAllHealth();
  ASSERT_EQ(state(), State::GAME_OVER);
  Step(240);
  EXPECT_EQ(player->plays, 0);
  EXPECT_FALSE(gc->musicStarted);
  EXPECT_FALSE(player->playing);
  EXPECT_EQ(state(), State::GAME_OVER);
}

TEST_F(RevivalTest, ReviveOnlyFromGameOverAndOncePerLoss) {
  // The state is set directly, with no loss before it, so the call must be refused because of the
  // state alone.
  gc->gameState = State::PLAYING;
  gc->Revival(true);
  EXPECT_EQ(level->numRevival, 0) << "not while playing";
  PlayUntil(3);
  LoseAllHealth();
  gc->CheckAndShowRevivalPopup();
  gc->Revival(true);
  // The first call has already left GAME_OVER for PREPARING, so this one must do nothing. Taken
  // twice, it would count 2 revives and put the music at 0 instead of 3 - 2 = 1.
  gc->Revival(true);  // a second press before the rewind
  EXPECT_EQ(level->numRevival, 1);
  EXPECT_NEAR(player->time, 1.0, 1.5 * kFrame) << "set back once";
}

TEST_F(RevivalTest, FullReviveRefillsTheBarAndTheHitPoints) {
  auto& points = scene().Create("PlayerHealth2").AddComponent<game::PlayerHealth2>();
  Step();
  PlayUntil(2);
  points.SetHP(3);
  LoseAllHealth();
  gc->CheckAndShowRevivalPopup();
  // With false the revive is a full one; with true the bar gets only half its maximum, as the
  // first test checks.
  gc->Revival(false);
  EXPECT_FLOAT_EQ(bar->currentHealth, kMaxHealth);
  EXPECT_EQ(points.currentHealth, points.maxHealth);
}

TEST_F(RevivalTest, ARestartOfTheSongHasAllItsRevivesAgain) {
  PlayUntil(3);
  LoseAllHealth();
  gc->CheckAndShowRevivalPopup();
  gc->Revival(true);
  ASSERT_EQ(level->numRevival, 1);
  gc->replay();
  EXPECT_EQ(level->numRevival, 0);
}

TEST_F(RevivalTest, TheBattleReportWaitsForTheFinalOutcome) {
  auto& report = scene().Create("BattleReport").AddComponent<game::BattleReport>();
  report.controller = gc;
  std::vector<std::pair<std::string, bool>> lines;
  report.onReport = [&](const std::string& line, bool ok) { lines.emplace_back(line, ok); };
  PlayUntil(3);
  LoseAllHealth();
  gc->CheckAndShowRevivalPopup();
  Step(10);
  EXPECT_TRUE(lines.empty()) << "the revive panel is open: not over yet";
  gc->Revival(true);
  // The second loss has to wait until play has resumed and the grace time is over, since damage
  // before that does not count.
  ASSERT_GE(FramesUntil([&] { return Playing() && player->time > gc->unDyingUntil; }, 1200), 0);
  LoseAllHealth();
  ASSERT_EQ(state(), State::GAME_OVER);
  gc->CheckAndShowRevivalPopup();
  Step(10);
  // Even after a second loss and with a revive already used, GAME_OVER alone sends no report. Only
  // gameOver() makes the loss final.
  EXPECT_TRUE(lines.empty());
  gc->gameOver();  // the player gives up
  Step(2);
  ASSERT_EQ(lines.size(), 1u);
  // The flag tells whether the battle reached an outcome, not whether the player won.
  EXPECT_TRUE(lines[0].second) << "a lost song is a battle that ended";
  EXPECT_NE(lines[0].first.find("state GAME_OVER"), std::string::npos) << lines[0].first;
}

TEST_F(RevivalTest, ABattleLeftBeforeItsOutcomeIsReportedAsFailed) {
  std::vector<std::pair<std::string, bool>> lines;
  {
    auto& reportObject = scene().Create("BattleReport");
    auto& report = reportObject.AddComponent<game::BattleReport>();
    report.controller = gc;
    report.onReport = [&](const std::string& line, bool ok) { lines.emplace_back(line, ok); };
    PlayUntil(1);
    ASSERT_TRUE(lines.empty());
    // Destroying the object is what sends the report here, so the callback and the list it fills
    // must still exist during the next step.
    engine::Destroy(&reportObject);  // the scene goes before the song is over
    Step(1);
  }
  ASSERT_EQ(lines.size(), 1u) << "reported once, when it went";
  EXPECT_FALSE(lines[0].second);
  EXPECT_NE(lines[0].first.find("left before the battle ended"), std::string::npos) << lines[0].first;
}

}  // namespace
