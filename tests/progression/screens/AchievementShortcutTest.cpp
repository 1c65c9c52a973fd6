// Where a tap on an achievement row leads, from mode select (and from a screen that is not
// mode select): the story week list at the achievement's week, free play searching for its
// song, or nowhere.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progression/screens/AchievementScreensFixture.h"
#include "progression/screens/achievements/AchievementShortcut.h"
#include "support/LogCapture.h"

namespace screenstest {
namespace {

constexpr const char* kSearchKey = "LevelSelect2subScene";

// One tap and all that may be seen of it afterwards: the remembered search, the screen that opens
// and the logged line.
struct ShortcutCase {
  const char* name;
  // A function, not a ready achievement, so that it runs inside the loop after the scene is open.
  // The first case also stores a collected mark, which must not happen while the table is being
  // built.
  std::function<game::AchievementPtr()> achievement;
  /// The level state's current list, when the case sets one (ids of the catalogue).
  std::optional<std::vector<std::string>> list;
  /// The remembered free-play search afterwards ("" none).
  std::string search;
  bool freePlayOpened;
  /// The week the story list opened at; none: it did not open.
  std::optional<int> storyWeek;
  /// A line the case logs ("" none expected).
  std::string logged;
};

class AchievementShortcutTest : public AchievementScreensTest {};

TEST_F(AchievementShortcutTest, FromModeSelect) {
  // Read from top to bottom the cases give the precedence: collected leads nowhere, a mode filter
  // outranks a story week, a song filter names the song, and without one the current list decides.
  const std::vector<ShortcutCase> cases = {
      {"collected achievement", [this] {
         Collect("got");
         return Achievement("got", {SongIs("beta")});
       }, {}, "", false, {}, ""},
      {"story week 3, no mode filter", [] { return Achievement("week", {StoryWeek(3)}); }, {}, "", false, 3, ""},
      {"song filter only", [] { return Achievement("song", {SongIs("beta")}); }, {}, "search_Beta", true, {}, ""},
      {"mode filter played elsewhere: free play", [] {
         return Achievement("elsewhere", {SongIs("beta"), ModeIs(GameMode::FreePlayNoteUp, false)});
       }, {}, "search_Beta", true, {}, ""},
      {"two-player mode: nowhere", [] {
         return Achievement("duo", {SongIs("beta"), ModeIs(GameMode::TwoJamber)});
       }, {}, "", false, {}, ""},
      {"mode filter overrules the story week", [] {
         // The list holds two songs and no filter names one, so the first, alpha, is searched.
         // Beta is the song of week 2, so its absence shows that the week filter has no say in the
         // choice.
         return Achievement("mixed", {StoryWeek(2), ModeIs(GameMode::FreePlay)});
       }, std::vector<std::string>{"alpha", "beta"}, "search_Alpha", true, {}, ""},
      {"counting group over a song", [] {
         // The song is found through the group's target, not only at the top level of the filters.
         return Achievement("group", {Counting(0, 3, SongIs("beta"))});
       }, {}, "search_Beta", true, {}, ""},
      {"no song filter, one song listed: that song", [] { return Achievement("any"); },
       std::vector<std::string>{"beta"}, "search_Beta", true, {}, ""},
      {"no song filter, no song listed: nowhere", [] { return Achievement("any"); },
       std::vector<std::string>{}, "", false, {}, "no song in the current list"},
      {"song filter of a song not in the catalogue", [] { return Achievement("lost", {SongIs("missing")}); },
       {}, "", false, {}, "names no song of the catalogue"},
      {"song of the catalogue missing from the current list", [] { return Achievement("story", {SongIs("beta")}); },
       std::vector<std::string>{"alpha"}, "", false, {}, "'beta' is not in the current list"},
  };
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored values outlive a case, so a search left by the previous one would pass for the result
    // of this one.
    prefs.DeleteKey(kSearchKey);
    prefs.DeleteKey("ModeSelect2subScene");
    Open(scenes::SCENE_MODE_SELECT);
    game::ModeSelectController* modeSelect = ModeSelect();
    ASSERT_NE(modeSelect, nullptr);
    // No list and an empty list differ: the first leaves the level's list as it is, the second
    // clears it. Songs are taken from the full list in the order the case names them.
    if (c.list) {
      level->listSong.clear();
      for (const std::string& id : *c.list)
        for (const game::SongPtr& s : level->fullListSong)
          if (s->id == id) level->listSong.push_back(s);
    }
    // No case expects week 0, so a week seen later must have been set by the shortcut.
    level->currentWeek = 0;
    // Starts after the scene has opened, so that only lines from building and following the
    // shortcut are captured.
    testsupport::LogCapture log;
    const game::AchievementPtr a = c.achievement();
    // For() gives an empty result when the achievement leads nowhere; the checks below then expect
    // that nothing moved.
    if (const std::optional<game::AchievementShortcut> to = game::AchievementShortcut::For(*a)) to->Follow();

    EXPECT_EQ(prefs.GetString(kSearchKey, ""), c.search);
    // Leaving is flagged as soon as the shortcut is followed, before the new scene is there.
    EXPECT_EQ(modeSelect->isLeaving, c.freePlayOpened);
    if (c.storyWeek) {
      EXPECT_EQ(modeSelect->currentSubScreen, game::ModeSelectController::SUBSCENE_STORY_MODE);
      EXPECT_EQ(level->currentWeek, *c.storyWeek);
    } else {
      EXPECT_NE(modeSelect->currentSubScreen, game::ModeSelectController::SUBSCENE_STORY_MODE);
    }
    if (!c.logged.empty()) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    if (c.freePlayOpened) {
      // The scene change takes some frames, so the active scene can be checked only after these
      // steps.
      Step(120);
      EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_LEVEL_SELECT);
    }
  }
}

// The search is stored even where no mode select is there to act on it, so the next visit to free
// play can pick it up.
TEST_F(AchievementShortcutTest, AnotherScreenOnlyKeepsTheSearch) {
  Open(scenes::SCENE_HOME);
  testsupport::LogCapture log;
  const auto a = Achievement("song", {SongIs("beta")});
  game::AchievementShortcut::For(*a)->Follow();
  // As many frames as the free play cases above get, so a scene opened by mistake would have had
  // time to appear.
  Step(120);
  EXPECT_EQ(prefs.GetString(kSearchKey, ""), "search_Beta") << "waits for free play";
  EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_HOME) << "nothing opened";
  EXPECT_TRUE(log.Contains("not mode select"));
}

}  // namespace
}  // namespace screenstest
