// Where the delivery service finds a song's map: the resource store for songs in the build,
// the pack bundle opened last for the others; the difficulty name first, the plain id on easy
// and hard.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "PackFixture.h"

namespace packtest {
namespace {

using game::DifficultMode;

class MapLookupTest : public PackDeliveryTest {};

TEST_F(MapLookupTest, BuiltInSongReadsTheResourceStoreWithThePlainIdOnEasyAndHard) {
  const struct {
    DifficultMode difficulty;
    std::vector<std::string> registered;  // suffixes of "maps/<id>" in the resource store
    const char* expected;                 // the suffix GetMap reads; null: none
  } rows[] = {
      {DifficultMode::easy, {"-easy", ""}, "-easy"}, {DifficultMode::easy, {""}, ""},
      {DifficultMode::hard, {""}, ""},               {DifficultMode::hard, {"-hard", ""}, "-hard"},
      {DifficultMode::normal, {""}, ""},             {DifficultMode::normal, {"-hard", "-easy"}, nullptr},
      {DifficultMode::hard, {}, nullptr},
  };
  int row = 0;
  for (const auto& r : rows) {
    const std::string id = "built" + std::to_string(row++);
    SCOPED_TRACE(id);
    for (const std::string& suffix : r.registered) eng().templates().Register("maps/" + id + suffix, [](engine::GameObject&) {});
    SetDifficulty(r.difficulty);
    auto song = MakeSong(id, "week1", true);
    game::PackAssetDelivery& s = service();
    engine::RoutineHandle h = s.StartRoutine(s.CheckAndDownloadMap(song));
    EXPECT_FALSE(h.running()) << "a song in the build ends at once";
    const engine::ObjectTemplatePtr map = s.GetMap(*song);
    if (r.expected) {
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->name(), "maps/" + id + r.expected);
    } else {
      EXPECT_EQ(map, nullptr);
    }
    const bool plain = std::find(r.registered.begin(), r.registered.end(), "") != r.registered.end();
    EXPECT_EQ(s.IsLoaded(*song), plain) << "IsLoaded asks for the plain id only";
  }
  EXPECT_EQ(counting().requests, 0) << "no pack is asked for";
}

TEST_F(MapLookupTest, PackSongFindsItsMapInThePackOpenedLast) {
  auto b = MakeSong("song-b", "week4", false);
  auto a = MakeSong("song-a", "week3", false);
  SetDifficulty(DifficultMode::hard);
  EXPECT_FALSE(service().IsLoaded(*b));
  EXPECT_EQ(service().GetMap(*b), nullptr);
  ASSERT_TRUE(RunCheck(b));
  EXPECT_TRUE(service().IsLoaded(*b));
  const struct {
    game::SongPtr song;
    DifficultMode difficulty;
    const char* expected;  // null: none
  } rows[] = {
      {b, DifficultMode::hard, "song-b"},   // the pack has only the plain-id map
      {b, DifficultMode::easy, "song-b"},
      {b, DifficultMode::normal, "song-b"},
      {a, DifficultMode::hard, nullptr},    // week3 is not the pack open
      {MakeSong("song-x", "week9", false), DifficultMode::normal, "song-x"},  // no week check: the open pack answers
      {MakeSong("song-b", "week4", true), DifficultMode::normal, nullptr},   // in the build: the resource store
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.song->id + " " + r.song->weekId);
    SetDifficulty(r.difficulty);
    const auto map = service().GetMap(*r.song);
    if (r.expected) {
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->name(), r.expected);
    } else {
      EXPECT_EQ(map, nullptr);
    }
  }

  ASSERT_TRUE(RunCheck(a));
  SetDifficulty(DifficultMode::hard);
  auto map = service().GetMap(*a);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->name(), "song-a-hard") << "the difficulty name first";
  EXPECT_FALSE(service().IsLoaded(*b)) << "the week4 pack was closed";
  EXPECT_EQ(service().loadedPackName, "week3");
}

TEST_F(MapLookupTest, SongWithItsMapAlreadyOpenNeedsNoDownload) {
  ASSERT_TRUE(RunCheck(MakeSong("song-b", "week4", false)));
  EXPECT_EQ(counting().requests, 1);
  game::PackAssetDelivery& s = service();
  engine::RoutineHandle h = s.StartRoutine(s.CheckAndDownloadMap(MakeSong("song-x", "week4", false)));
  EXPECT_FALSE(h.running());
  EXPECT_EQ(counting().requests, 1);
  EXPECT_EQ(s.loadedPackName, "week4") << "the open pack stays open";
}

}  // namespace
}  // namespace packtest
