// Note speed from the base speed, the chart's offset, the song's multiplier for the
// difficulty and the boosts; the travel time follows, and the speed ratio is capped.
#include <gtest/gtest.h>

#include "FeedFixture.h"
#include "frame/views/Boosts.h"

namespace {

using game::GameConfig;

// Each row writes its song, difficulty and boost into state shared with the controller, calls
// resetSpeed, and reads the speed, travel time and ratios back. One Song and one controller serve
// the whole table, so every row sets all its inputs and takes nothing from the row before. The
// boosts outlive a test, so the destructor resets them.
class NoteSpeedTest : public feedtest::FeedTest {
 protected:
  ~NoteSpeedTest() override { game::ActiveBoosts::Reset(); }
};

// The base is 6.25: adding the offset 1.75 gives 8, and the hard multiplier 1.5 makes that 12. In
// normal mode the same 1.5 changes nothing.
TEST_F(NoteSpeedTest, SpeedTable) {
  const struct {
    const char* name;
    float offset;
    float hardMultiple;
    game::DifficultMode difficulty;
    bool speedUp;
    float expected;
  } rows[] = {
      {"base", 0, 1, game::DifficultMode::normal, false, 6.25f},
      {"chart offset", 1.75f, 1, game::DifficultMode::normal, false, 8.0f},
      {"hard multiplier", 1.75f, 1.5f, game::DifficultMode::hard, false, 12.0f},
      {"multiplier of another difficulty", 0, 1.5f, game::DifficultMode::normal, false, 6.25f},
      {"speed-up boost", 0, 1, game::DifficultMode::normal, true, 6.25f * GameConfig::speedUpBoostFactor},
  };
  auto& level = Level();
  auto song = std::make_shared<game::Song>();
  song->id = "duet";
  level.listSong = {song};
  level.currentSongId = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    chart->offsetSpeed = r.offset;
    song->speedMultipleHard = r.hardMultiple;
    level.gameDifficultMode = r.difficulty;
    game::ActiveBoosts::SpeedUp = r.speedUp;
    // Must follow the assignments above, because the new speed is worked out here.
    gc->resetSpeed();
    EXPECT_FLOAT_EQ(gc->boxSpeed, r.expected);
    EXPECT_FLOAT_EQ(gc->timeMoving, gc->distanceMoving / r.expected);
    EXPECT_FLOAT_EQ(gc->GetSpeedRate(), r.expected / 6.25f);
    // GetSpeedRate is not capped, while this ratio stops at 2; the 12 row gives 1.92, just under
    // it.
    EXPECT_FLOAT_EQ(gc->GetBoxSpeedRatio(), std::min(2.f, r.expected / 6.25f)) << "capped at \"MAXMTTAREA\"";
  }
  EXPECT_FLOAT_EQ(gc->distanceMoving, feedtest::kAnchorY - GameConfig::bottomLineY);
}

TEST_F(NoteSpeedTest, GameSpeedChangesTimeScaleAndPitchTogether) {
  EXPECT_FALSE(gc->changeGameSpeed(1)) << "already 1";
  EXPECT_TRUE(gc->changeGameSpeed(1.5f));
  EXPECT_FLOAT_EQ(engine::GameTime().timeScale, 1.5f);
  EXPECT_FLOAT_EQ(gc->gameSpeed, 1.5f);
  EXPECT_FALSE(gc->changeGameSpeed(-1));
  EXPECT_FALSE(gc->changeGameSpeed(std::nanf("")));
  // The time scale is engine state that the fixture's destructor does not reset.
  engine::GameTime().timeScale = 1;
}

}  // namespace
