// How the character-test songs are shared out among the characters: a character's own songs
// first and at most four, songs its singers have no room for (or nobody sings) on the
// shortest lists, short lists topped up to two with the songs listed least often, and an
// error when the songs outnumber the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CharacterConfig.h"

namespace songs {
namespace {

struct SongCast {
  std::string id, hero, opponent;
};

TEST(CharacterSongIds, SharesTheSongsOutTwoToFourAListWithNoSongLeftOver) {
  using Lists = std::vector<std::vector<std::string>>;
  const struct {
    const char* what;
    std::vector<std::string> characters;
    std::vector<SongCast> songs;
    Lists expected;
    std::string error;  // a part of the message; empty: none
  } cases[] = {
      {"a singer of six songs keeps its first four; the others go to the shortest list",
       {"h", "o", "x"},
       {{"s1", "h", "o"}, {"s2", "h", "o"}, {"s3", "h", "q"}, {"s4", "h", "q"}, {"s5", "h", "q"}, {"s6", "h", "q"}},
       {{"s1", "s2", "s3", "s4"}, {"s1", "s2"}, {"s5", "s6"}},
       ""},
      {"songs nobody sings go to empty lists; short lists take the least listed, catalogue order among equals",
       {"a", "b", "c"},
       {{"t1", "a", "z"}, {"t2", "z", "y"}, {"t3", "z", "y"}},
       {{"t1", "t2"}, {"t2", "t1"}, {"t3", "t1"}},
       ""},
      {"more songs than the lists hold: the first left out is named",
       {"a"},
       {{"u1", "z", "y"}, {"u2", "z", "y"}, {"u3", "z", "y"}, {"u4", "z", "y"}, {"u5", "z", "y"}},
       {{"u1", "u2", "u3", "u4"}},
       "u5"},
      {"one song in all: every list holds it",
       {"a", "b"},
       {{"v1", "a", "z"}},
       {{"v1"}, {"v1"}},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Score> scores;
    for (const SongCast& s : c.songs) {
      Score score;
      score.id = s.id;
      score.heroId = s.hero;
      score.opponentId = s.opponent;
      scores.push_back(score);
    }
    std::vector<const Score*> songs;
    for (const Score& s : scores) songs.push_back(&s);
    std::string error;
    EXPECT_EQ(CharacterSongIds(c.characters, songs, error), c.expected);
    if (c.error.empty())
      EXPECT_EQ(error, "");
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace songs
