// The stage song of an own-audio game and the interstitial gate before it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/prefs/CachedPreferences.h"
#include "songdata/ownaudio/OwnAudioRules.h"

namespace {

// Checks two rules on an in-memory preference store: which song's stage an own-audio game uses,
// and when an interstitial comes before it. ResolveStageSong reads the stored choice, calls the
// random source if there is no usable one, and writes that pick back under the same key. The later
// tests rest on that write: a second call finds the first pick, and a source with nothing to give
// leaves the key unset.
TEST(OwnAudioRulesTest, StageSongComesFromTheChoiceOrARandomPick) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string expected;
    bool randomUsed;
  };
  for (const Case& c : {Case{"no choice", std::nullopt, "random-song", true},
                        Case{"picker default", std::string("default-map"), "random-song", true},
                        Case{"empty", std::string(), "random-song", true},
                        Case{"chosen stage", std::string("spooky"), "spooky", false}}) {
    SCOPED_TRACE(c.name);
    platform::MemoryPreferences prefs;
    // Without a stored value the key stays missing, which is a different state from a key holding
    // an empty string; both must lead to the random pick.
    if (c.stored) prefs.SetString(game::kMapInUseKey, *c.stored);
    int randomCalls = 0;
    const std::string id = game::ResolveStageSong(prefs, [&] {
      ++randomCalls;
      return std::string("random-song");
    });
    EXPECT_EQ(id, c.expected);
    EXPECT_EQ(randomCalls, c.randomUsed ? 1 : 0);
    EXPECT_EQ(prefs.GetString(game::kMapInUseKey), c.expected) << "the pick is stored, a choice is left alone";
  }
}

TEST(OwnAudioRulesTest, TwoConversionsInARowUseTheSameRandomSong) {
  platform::MemoryPreferences prefs;
  int next = 0;
  // Each call would give a new name, so a second draw would show up as "song-2" and as a counter
  // of 2.
  const auto random = [&] { return "song-" + std::to_string(++next); };
  const std::string first = game::ResolveStageSong(prefs, random);
  const std::string second = game::ResolveStageSong(prefs, random);
  EXPECT_EQ(first, "song-1");
  EXPECT_EQ(second, first);
  EXPECT_EQ(next, 1);
}

TEST(OwnAudioRulesTest, NoRandomSongStoresNothing) {
  platform::MemoryPreferences prefs;
  EXPECT_EQ(game::ResolveStageSong(prefs, [] { return std::string(); }), "");
  EXPECT_FALSE(prefs.HasKey(game::kMapInUseKey));
}

TEST(OwnAudioRulesTest, InterstitialOnlyFromTheGateOn) {
  struct Case {
    int plays, gate;
    bool shown;
  };
  // The gate is inclusive: with gate 2, one play shows nothing and the second play already does;
  // gate 0 shows from zero plays on.
  for (const Case& c : {Case{0, 2, false}, Case{1, 2, false}, Case{2, 2, true}, Case{7, 2, true}, Case{0, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.plays << " plays, gate " << c.gate);
    EXPECT_EQ(game::ShowsInterstitialBeforeGame(c.plays, c.gate), c.shown);
  }
}

}  // namespace
