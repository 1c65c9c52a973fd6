// The mode lockers on mode select dressed by progression: which tiles a given story progress
// locks, what a locked tile looks like and does (the warning, nothing opened), the week each
// locker needs with its tuning capped by the catalogue, and the warning's wording for weeks
// with and without songs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/storage/StorageHub.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "frame/views/OnlineViews.h"
#include "progression/ScenesFixture.h"
#include "progression/lockers/ModeLocker.h"
#include "progression/screens/ModeSelectParts.h"
#include "support/LogCapture.h"

namespace {

namespace scenes = game::scenes;
using engine::GameObject;

/// Sets a tuning value for one test and puts the old one back.
class Tuned {
 public:
  // `old_` is read in the initialiser list, before the body overwrites the value; assigning first
  // would save the tuned number as the old one.
  Tuned(int& value, int tuned) : value_(value), old_(value) { value = tuned; }
  // Runs also when an `ASSERT` leaves the test early, so the shared configuration does not carry
  // over into the next test.
  ~Tuned() { value_ = old_; }
  // A copy would put the old value back a second time, perhaps over a newer tuning, so copying is
  // ruled out.
  Tuned(const Tuned&) = delete;
  Tuned& operator=(const Tuned&) = delete;

 private:
  int& value_;
  int old_;
};

// Mode names without the "Mode " that `Tile` puts in front. It also serves as the expected list of
// the case in which every locker is shut.
const std::vector<std::string> kLockable = {"TwoPlayers", "Bounce", "Shooting", "NoteUp", "Challenge", "CharacterTest"};

class ModeLockersTest : public progressiontest::ScenesTest {
 protected:
  ModeLockersTest() {
    // Weeks 0 to 2, as the story lists them.
    SetSongs({Song("tutorial", "Coach Mira", 0), Song("alpha", "Volt", 1), Song("beta", "Rune", 2)});
    // Has to come before the first `Open`: the lockers are part of what progression adds to the
    // screen when it is built.
    game::RegisterProgressionModeSelect(eng().scenes());
  }
  // The banner list is static and outlives the fixture; left filled, it would move the last week
  // of later tests.
  ~ModeLockersTest() override { game::BannerAds::listWeekBanner.clear(); }

  // Replaces the whole catalogue, so weeks left out of `songs` no longer exist for the lockers.
  void SetSongs(std::vector<game::SongPtr> songs) {
    game::SongData data;
    data.listSong = std::move(songs);
    level->SetCatalogue(std::move(data));
  }
  // Takes the week now open to the player, not the last one cleared: 1 means that week 0 is
  // cleared. A locker opens once this number is greater than the week it requires.
  static void Unlocked(int week) { game::StorageHub::Instance().GetPlayerProfileStorage().SetCurrentWeekUnlock(week); }

  // Searches the current scene on each call. A reference from before an `Open` belongs to a scene
  // that is gone, so tests ask again after each visit.
  GameObject& Tile(const std::string& mode) {
    GameObject* tile = scene().Find("Mode " + mode);
    EXPECT_NE(tile, nullptr) << mode;
    return *tile;
  }
  // Valid for the modes in `kLockable` only; a tile such as "Story" carries no locker to return.
  game::ModeLocker& Locker(const std::string& mode) { return *Tile(mode).GetComponent<game::ModeLocker>(); }
  engine::ui::Button& ButtonOf(const std::string& mode) { return *Tile(mode).GetComponent<engine::ui::Button>(); }
  // A tile without a marker counts as unlocked, the same as one whose marker is switched off.
  bool MarkerShown(const std::string& mode) {
    GameObject* marker = Tile(mode).Find("Locked");
    return marker && marker->activeSelf();
  }
  game::SomethingWentWrong& Warning(const std::string& mode) { return *Locker(mode).modeWarning.get(); }
  std::string WarningText(const std::string& mode) { return Warning(mode).txtContent.get()->text(); }
  /// Clicks the tile and gives a scene change time to happen.
  void Click(const std::string& mode) {
    ButtonOf(mode).onClick.Invoke();
    // Stops as soon as the scene changes. A click that opens nothing uses up all 200 frames, which
    // gives a wrongly started load the time to show itself.
    for (int i = 0; i < 200 && eng().scenes().activeSceneName() == scenes::SCENE_MODE_SELECT; ++i) Step();
  }

  // The singer matters most here, because it is the name a locker shows for the week; the song
  // name merely repeats the id.
  static game::SongPtr Song(const std::string& id, const std::string& singer, int week) {
    auto song = std::make_shared<game::Song>();
    song->id = id;
    song->songName = id;
    song->singer = singer;
    song->week = week;
    song->unlock = true;
    return song;
  }
};

TEST_F(ModeLockersTest, StoryProgressDecidesWhichTilesAreLocked) {
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    const char* what;
    int unlockedWeek;  // -2: nothing stored
    std::vector<std::string> locked;
  } cases[] = {
      {"fresh install: week 0 still to clear", -2, {"TwoPlayers", "Bounce", "Shooting", "NoteUp", "Challenge"}},
      {"week 0 cleared", 1, {}},
      {"below every week (the character test needs week -1)", -1, kLockable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the week stored by the case before; otherwise the fresh install, which stores
    // nothing, would depend on the order of the cases.
    prefs.DeleteAll();
    if (c.unlockedWeek != -2) Unlocked(c.unlockedWeek);
    Open(scenes::SCENE_MODE_SELECT);
    // Taken from an untouched tile at each visit, so the test does not repeat the normal colour as
    // a number of its own.
    const engine::Color open = ButtonOf("Story").colors.normalColor;  // a tile no locker holds
    for (const std::string& mode : kLockable) {
      SCOPED_TRACE(mode);
      const bool locked = std::find(c.locked.begin(), c.locked.end(), mode) != c.locked.end();
      // A locker is shut while the unlocked week is not above its required one. A fresh install is
      // at week 0, which shuts the lockers that need week 0 but not the character test, which
      // needs -1; an unlocked week of -1 shuts that one too.
      EXPECT_EQ(Locker(mode).IsLocked(), locked);
      EXPECT_EQ(MarkerShown(mode), locked);
      const engine::ui::Button& button = ButtonOf(mode);
      EXPECT_EQ(button.colors.normalColor, locked ? grey : open);
      if (locked) {
        // Were the mode's own listeners kept beside the warning, a click would show the warning
        // and open the mode as well.
        EXPECT_EQ(button.onClick.listenerCount(), 1u) << "the warning replaces the mode's actions";
      }
    }
  }
}

TEST_F(ModeLockersTest, ALockedClickWarnsAndOpensNothingUntilTheNextVisitAfterTheWeekIsCleared) {
  Open(scenes::SCENE_MODE_SELECT);
  Click("TwoPlayers");
  EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_MODE_SELECT) << "the mode stays shut";
  EXPECT_TRUE(Warning("TwoPlayers").isShowing());
  EXPECT_EQ(WarningText("TwoPlayers"),
            "Clear Coach Mira in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in "
            "single screen.</color>");
  EXPECT_EQ(Warning("TwoPlayers").txtTitle->text(), "Mode locked") << "a lock is no error";
  Warning("TwoPlayers").Hide();

  // Only the stored week changes here. The tile was locked when the screen started and stays so,
  // which is why the next click still opens nothing.
  Unlocked(1);
  Click("TwoPlayers");
  EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_MODE_SELECT) << "decided when the screen started";

  // A new visit builds the tiles again, and the lockers now compare week 1 with the required week
  // 0.
  Open(scenes::SCENE_MODE_SELECT);
  EXPECT_FALSE(MarkerShown("TwoPlayers"));
  Click("TwoPlayers");
  EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_LEVEL_SELECT_TWO_JAMBER) << "its own action is back";
}

TEST_F(ModeLockersTest, EachLockerNamesTheWeekAndDescribesItsMode) {
  // By default this locker needs week -1 and is open on a fresh install; 0 shuts it, so that its
  // text can be read like the others. It has to be set before `Open`, where the lock is decided.
  const Tuned characterTest(game::GameConfig::characterTestUnlockWeek, 0);  // locked on a fresh install
  const std::string head = "Clear Coach Mira in STORY MODE to unlock.\n----------------\n<color=#1AA200>";
  const struct {
    const char* mode;
    const char* description;
  } cases[] = {
      {"TwoPlayers", "2 Player vs offline in single screen."},
      {"Bounce", "Hop the ball follow the music."},
      {"Shooting", "Hold and drag the Gun follow the rhythm (music)"},
      {"NoteUp", "Music note will move from bottom to top like original game."},
      {"Challenge", "Hard mode with multi target, dare you to play."},
      {"CharacterTest", "Play test your character"},
  };
  Open(scenes::SCENE_MODE_SELECT);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Click(c.mode);
    EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_MODE_SELECT);
    EXPECT_EQ(WarningText(c.mode), head + c.description + "</color>");
    // Closes this warning before the next tile is clicked, so each case starts from a clear
    // screen.
    Warning(c.mode).Hide();
  }
}

TEST_F(ModeLockersTest, TheRequiredWeekIsTheTunedOneCappedByTheLastWeek) {
  struct Case {
    const char* what;
    int tuned, banners, unlockedWeek;
    bool locked;
    const char* label;
  } cases[] = {
      {"tuned within the catalogue", 1, 0, 1, true, "Volt"},
      {"tuned past the last week (2): week 2", 3, 0, 2, true, "Rune"},
      {"the cap opens it once week 2 is cleared", 3, 0, 3, false, "Rune"},
      {"a banner week counts as the last", 3, 1, 3, true, "Week 3rd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lives for one pass of the loop, so the old value is back before the next case saves and
    // replaces it.
    const Tuned twoPlayer(game::GameConfig::twoPlayerUnlockWeek, c.tuned);
    // `assign` replaces the list, so a count of 0 also removes the banner weeks of an earlier
    // case. Only the number of entries counts here, so default data will do.
    game::BannerAds::listWeekBanner.assign(c.banners, game::BannerData{});
    Unlocked(c.unlockedWeek);
    Open(scenes::SCENE_MODE_SELECT);
    game::ModeLocker& locker = Locker("TwoPlayers");
    // The story ends at week 2 and each banner adds one week. A tuning of 3 gives min(3, 2) = 2
    // without a banner and min(3, 3) = 3 with one. Without the cap the locker would wait for a
    // week that can never be cleared.
    EXPECT_EQ(locker.GetRequiredWeek(), std::min(c.tuned, 2 + c.banners));
    EXPECT_EQ(locker.IsLocked(), c.locked);
    // The label is the singer of the required week's song, such as "Rune" for week 2. Week 3
    // exists only as a banner and has no song, so its ordinal stands in.
    EXPECT_EQ(locker.GetWeekLabel(), c.label);
  }
}

TEST_F(ModeLockersTest, AWeekWithoutSongsIsNamedByItsNumber) {
  struct Case {
    const char* what;
    int week;
    const char* warning;
    const char* logged;
  } cases[] = {
      {"a banner week", 3, "Clear Week 3rd in STORY MODE to unlock.", "week 3 has no songs"},
      // Below week 1 there is no ordinal: the bare number, and the click still shows it.
      {"week 0 of a catalogue without it", 0, "Clear Week 0 in STORY MODE to unlock.", "number 0 is invalid order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This catalogue starts at week 1, so neither of the required weeks, 3 and 0, has a song to
    // take a singer from.
    SetSongs({Song("alpha", "Volt", 1), Song("beta", "Rune", 2)});
    const Tuned twoPlayer(game::GameConfig::twoPlayerUnlockWeek, c.week);
    // Raises the last week from 2 to 3, so the tuned 3 is not capped back to a week that has
    // songs. The case of week 0 is unaffected, as min(0, 3) is still 0.
    game::BannerAds::listWeekBanner.assign(1, game::BannerData{});
    // Shuts the tile in both cases, since 0 is not above 3 and not above 0 either.
    Unlocked(0);
    Open(scenes::SCENE_MODE_SELECT);
    // Starts after the screen has opened, so the expected message has to come from the click, when
    // the warning's text is put together.
    testsupport::LogCapture log;
    Click("TwoPlayers");
    EXPECT_EQ(eng().scenes().activeSceneName(), scenes::SCENE_MODE_SELECT);
    EXPECT_TRUE(Warning("TwoPlayers").isShowing());
    // Compares only the opening sentence; the separator and the mode's description follow it. A
    // text shorter than that gives a failed comparison, not an exception, because `substr` stops
    // at the end.
    EXPECT_EQ(WarningText("TwoPlayers").substr(0, std::string(c.warning).size()), c.warning);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

}  // namespace
