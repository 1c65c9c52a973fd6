// The story's week order: the remote digits put weeks first, the others follow, and the weeks
// are renumbered; the same digits give the same order at every load.
#include "LevelFixture.h"

#include "platform/remoteconfig/RemoteConfig.h"
#include "songdata/level/WeekOrder.h"

namespace {

using leveltest::Catalogue;
using leveltest::Ids;
using leveltest::S;
using leveltest::Weeks;

TEST(WeekOrderTest, DigitsTable) {
  struct Case {
    const char* what;
    std::vector<S> catalogue;
    long long digits;
    std::vector<std::string> ids;
    std::vector<int> weeks;
  };
  // Week 0 has two songs, which shows that a week moves as a block and keeps the order of its
  // songs.
  const std::vector<S> fourWeeks = {{"a0", 0}, {"b0", 0}, {"a1", 1}, {"a2", 2}, {"a3", 3}};
  // Digits are read from the left and digit d names week d - 1. 213 places week 1, week 0 and week
  // 2, then week 3 follows because no digit named it. In 93 the 9 names week 8, which has no
  // songs, so week 2 comes first. The largest digit reaches week 8, so weeks 9 and 10 can't be
  // named and stay in catalogue order, w10 before w9.
  const Case cases[] = {
      {"213 on weeks 0-3", fourWeeks, 213, {"a1", "a0", "b0", "a2", "a3"}, {0, 1, 1, 2, 3}},
      {"identity", fourWeeks, 123456789, {"a0", "b0", "a1", "a2", "a3"}, {0, 0, 1, 2, 3}},
      {"gaps close up", {{"x", 0}, {"y", 2}, {"z", 5}}, 123456789, {"x", "y", "z"}, {0, 1, 2}},
      {"digit 0 adds nothing", fourWeeks, 2130, {"a1", "a0", "b0", "a2", "a3"}, {0, 1, 1, 2, 3}},
      {"a repeated digit places its week once", fourWeeks, 22113, {"a1", "a0", "b0", "a2", "a3"}, {0, 1, 1, 2, 3}},
      {"a minus sign is skipped", fourWeeks, -213, {"a1", "a0", "b0", "a2", "a3"}, {0, 1, 1, 2, 3}},
      {"a digit naming an empty week", fourWeeks, 93, {"a2", "a0", "b0", "a1", "a3"}, {0, 1, 1, 2, 3}},
      {"weeks beyond 8 follow in catalogue order", {{"w10", 10}, {"w0", 0}, {"w9", 9}, {"w1", 1}}, 21,
       {"w1", "w0", "w10", "w9"}, {0, 1, 2, 3}},
      {"empty catalogue", {}, 213, {}, {}},
  };
  for (const Case& c : cases) {
    // Renumber writes the new weeks into the songs themselves, so each row builds fresh songs;
    // fourWeeks is shared by several rows.
    const game::SongData data = Catalogue(c.catalogue);
    const auto ordered = game::WeekOrder::Ordered(data.listSong, c.digits);
    game::WeekOrder::Renumber(ordered);
    EXPECT_EQ(Ids(ordered), c.ids) << c.what;
    EXPECT_EQ(Weeks(ordered), c.weeks) << c.what;
  }
}

class WeekOrderLoadTest : public leveltest::LevelTest {};

TEST_F(WeekOrderLoadTest, EveryLoadGivesTheSameOrderAndLeavesTheOtherCataloguesAlone) {
  // The digits must be set before Make, which does the first load.
  game::GameConfig::weekOrder = 213;
  game::SongData event = Catalogue({{"e0", 0}, {"e1", 1}}, {{"eventId", "summer"}});
  game::LevelController& level = Make(Catalogue({{"a0", 0}, {"a1", 1}, {"b1", 1}, {"a2", 2}, {"a3", 3}}), event);
  // Week 4 is there to show a stray renumbering, which would close the gap and turn it into 1. In
  // the event catalogue 213 would swap the weeks to 1 and 0.
  level.songDataCharacterTest = Catalogue({{"c0", 0}, {"c4", 4}});
  for (int load = 1; load <= 3; ++load) {
    // Every load has to start from the authored weeks. Starting from the renumbered ones, where a1
    // and b1 are week 0 and a0 is week 1, 213 would put a0 first again at the second load.
    if (load > 1) game::RemoteConfig::onRemoteConfigLoad.Invoke();
    EXPECT_EQ(Ids(level.fullListSong), (std::vector<std::string>{"a1", "b1", "a0", "a2", "a3"})) << "load " << load;
    EXPECT_EQ(Weeks(level.fullListSong), (std::vector<int>{0, 0, 1, 2, 3})) << "load " << load;
    EXPECT_EQ(Weeks(level.songData.listSong), (std::vector<int>{1, 0, 0, 2, 3})) << "the shared songs carry the new weeks";
    EXPECT_EQ(Weeks(level.eventSongData->listSong), (std::vector<int>{0, 1}));
    EXPECT_EQ(Weeks(level.songDataCharacterTest.listSong), (std::vector<int>{0, 4}));
  }
}

TEST_F(WeekOrderLoadTest, RemoteValuesArrivingLaterReorderFromTheAuthoredWeeks) {
  // The source holds 321 from the start but is not ready, so the first load can't see it and the
  // catalogue's order stays.
  platform::FixedRemoteConfig remote({{"SDWEEKSRT", "321"}}, false);
  game::RemoteConfig::SetSource(&remote);
  game::LevelController& level = Make(Catalogue({{"a0", 0}, {"a1", 1}, {"a2", 2}}));
  eng().scenes().Register("A", [](engine::Scene&) {});
  eng().scenes().LoadScene("A");
  engine::CreateObject("RemoteConfig").AddComponent<game::RemoteConfig>();  // first load: cached values
  Step();
  EXPECT_EQ(Ids(level.fullListSong), (std::vector<std::string>{"a0", "a1", "a2"}));
  remote.SetReady();
  Step(2);  // the remote values arrive: a second load
  EXPECT_EQ(Ids(level.fullListSong), (std::vector<std::string>{"a2", "a1", "a0"}));
  EXPECT_EQ(Weeks(level.fullListSong), (std::vector<int>{0, 1, 2}));
  // Using the weeks of the load before, 321 would now put a0 first and turn the order back.
  game::RemoteConfig::onRemoteConfigLoad.Invoke();  // and once more: nothing moves
  EXPECT_EQ(Ids(level.fullListSong), (std::vector<std::string>{"a2", "a1", "a0"}));
  EXPECT_EQ(Weeks(level.fullListSong), (std::vector<int>{0, 1, 2}));
  // The source is a local variable of this test, so the static pointer to it is cleared before it
  // goes out of scope.
  game::RemoteConfig::SetSource(nullptr);
}

}  // namespace
