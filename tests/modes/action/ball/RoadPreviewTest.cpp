/*
 * Runs DescribeRoad over each base chart in the generated Level folder, over a song id that has no
 * chart, and through a command added to DebugList. The checks search the returned text for
 * fragments of rows and of the note count, so its wording and number format are part of what is
 * pinned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "frame/devtools/DebugList.h"
#include "frame/views/Song.h"
#include "modes/action/ball/road/RoadPreview.h"
#include "support/EngineFixture.h"
#include "engine/core/BuildPaths.h"

namespace {

class RoadPreviewTest : public testsupport::EngineTest {};

TEST_F(RoadPreviewTest, EveryGeneratedSongHasARoadOfSeven) {
  int songs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(engine::GeneratedAssetsDir()) / "Level")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".json" || name.ends_with("-easy") || name.ends_with("-hard")) continue;
    SCOPED_TRACE(name);
    ++songs;
    game::Song song;
    song.id = name;
    const std::string road = game::DescribeRoad(song);
    // A newline comes before each of rows 0 to 6 and none after the last, so seven newlines mean
    // one header line and seven rows.
    EXPECT_EQ(std::count(road.begin(), road.end(), '\n'), 7) << road;
    EXPECT_EQ(road.find("(0 chart notes)"), std::string::npos) << road;
    EXPECT_NE(road.find("\n0: lane 2 z 0.00 time 0.000 no note"), std::string::npos) << road;
    EXPECT_NE(road.find("\n6: lane "), std::string::npos) << road;
    Step();
  }
  // Without this, an empty Level folder would let the test pass with nothing checked.
  EXPECT_GT(songs, 0);
}

TEST_F(RoadPreviewTest, MissingChartGivesNoteLessRoad) {
  game::Song song;
  song.id = "no-such-song";
  const std::string road = game::DescribeRoad(song);
  EXPECT_NE(road.find("(0 chart notes)"), std::string::npos) << road;
  EXPECT_NE(road.find("\n2: lane"), std::string::npos) << road;
  EXPECT_NE(road.find("time 60.000 no note"), std::string::npos) << road;
}

TEST_F(RoadPreviewTest, DebugListTakesLaterCommands) {
  game::DebugList* debug = game::DebugList::Instance();
  ASSERT_NE(debug, nullptr);
  debug->AddCommand("road", "Ball road of a song", game::DevCommands::TextHandler(&game::DescribeRoadOfSong));
  const std::string answer = debug->commands().Execute("road nothing-here");
  // Either answer proves the command reached its handler; which one comes depends on whether a
  // level state exists.
  EXPECT_TRUE(answer.find("unknown song 'nothing-here'") != std::string::npos ||
              answer.find("no level state") != std::string::npos)
      << answer;
}

}  // namespace
