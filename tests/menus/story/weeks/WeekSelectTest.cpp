// The story week panel inside mode select: paging through local and banner weeks, the lock
// and start controls, the best week score, the week items and the map preload.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/views/OnlineViews.h"
#include "frame/screens/ScreensFixture.h"
#include "menus/story/weeks/WeekSelect.h"
#include "menus/story/weeks/WeekSelectScreen.h"
#include "support/LogCapture.h"

namespace {

using game::WeekSelect;
using game::WeekSelectItem;
using screenstest::MakeSong;

game::BannerData Banner(const std::string& week) {
  game::BannerData record;
  record.week = week;
  record.text = "Play " + week;
  return record;
}

// Tests set level_ and the banner list first and then open the scene, because the panel picks its
// first week from them. The accessors below look the controller up on each call, since every Open
// loads the scene anew.
class WeekSelectTest : public screenstest::ScreensTest {
 protected:
  WeekSelectTest() {
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<game::ModeSelectController>);
    game::RegisterWeekSelect(eng().scenes());
    // The scene a started week leads to; the start test waits for it to become the active one.
    RegisterPlain("Game");
    // Weeks 0, 1 and 3; week 2 has no songs.
    level_->listSong = {MakeSong("opening", 0), MakeSong("alpha", 1), MakeSong("beta", 1), MakeSong("delta", 3)};
    // The panel's title is the singer of the week's first song in capitals, so a distinct singer
    // per song lets a title identify the week: week 1 reads SINGER ALPHA, not SINGER BETA.
    for (auto& song : level_->listSong) song->singer = "singer " + song->id;
    level_->unlockedWeek = 3;
  }
  // The banner list is static and outlives the fixture; records left in it would add weeks to the
  // next test's paging.
  ~WeekSelectTest() override { game::BannerAds::listWeekBanner.clear(); }

  void Open() {
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
  // Valid only after Open: before that there is no mode select controller to cast, and the
  // dereference would be of null.
  game::ModeSelectController& mode() { return *dynamic_cast<game::ModeSelectController*>(game::SceneController::ins.get()); }
  WeekSelect& panel() { return *dynamic_cast<WeekSelect*>(mode().weekSelect.get()); }
  std::string title() { return panel().currentWeek.get()->text(); }
  // Counts the parents too, so an object that is itself active under a hidden parent does not
  // show.
  bool shows(const engine::Handle<engine::GameObject>& object) { return object.get()->activeInHierarchy(); }
  /// Opens Story on `week`.
  void OpenStoryOn(int week) {
    level_->currentWeek = week;
    Open();
    BeforeStory();
    Press("Mode Story");
  }
  // Runs once the scene is built but before Story is pressed, the last moment to replace the
  // panel's hooks before it shows its first week.
  virtual void BeforeStory() {}
};

// Banner weeks are numbered on from the last song week, 3, so two records become weeks 4 and 5.
// Forward from 0 gives 1, then 3 because 2 is empty, then 4, 5 and back to 0. Locked weeks are
// paged through as well: the rows that start from 0 have only week 0 unlocked.
TEST_F(WeekSelectTest, PagingSkipsEmptyWeeksThenBannerWeeksThenWraps) {
  struct Case {
    const char* name;
    int banners;
    int from;
    bool next;
    std::vector<int> weeks;
  } cases[] = {{"next with banners", 2, 0, true, {1, 3, 4, 5, 0}},
               {"previous with banners", 2, 0, false, {5, 4, 3, 1, 0}},
               {"next without banners", 0, 3, true, {0, 1, 3}},
               {"previous without banners", 0, 0, false, {3, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the fixture's 3 left here, a row that starts from 0 would open on week 3.
    level_->unlockedWeek = c.from;  // opening on week 0 keeps it
    game::BannerAds::listWeekBanner.clear();
    if (c.banners) game::BannerAds::listWeekBanner = {Banner("Bonus one"), Banner("Bonus two")};
    OpenStoryOn(c.from);
    ASSERT_EQ(level_->currentWeek, c.from);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.weeks.size(); ++i) {
      c.next ? panel().NextWeek() : panel().PrevWeek();
      seen.push_back(level_->currentWeek);
    }
    EXPECT_EQ(seen, c.weeks);
  }
}

TEST_F(WeekSelectTest, BannerWeeksShowTheirRecordsInOrderTitledInCapitals) {
  game::BannerAds::listWeekBanner = {Banner("Bonus one"), Banner("Bonus two")};
  OpenStoryOn(3);
  panel().NextWeek();
  EXPECT_EQ(title(), "BONUS ONE") << "the first banner week shows the first record";
  EXPECT_TRUE(panel().bannerAds.get()->gameObject().activeSelf());
  EXPECT_FALSE(shows(panel().gStartGame));
  EXPECT_FALSE(shows(panel().gLockWeek));
  panel().NextWeek();
  EXPECT_EQ(level_->currentWeek, 5);
  EXPECT_EQ(title(), "BONUS TWO") << "the last banner week shows too";
  panel().NextWeek();
  EXPECT_EQ(title(), "SINGER OPENING");
  EXPECT_FALSE(panel().bannerAds.get()->gameObject().activeSelf()) << "a song week hides the slot";
}

TEST_F(WeekSelectTest, WeeksUpToTheUnlockedOneOfferStartAndLaterOnesTheLock) {
  // Weeks 0 and 1 are within the limit and offer Start; week 3 is beyond it, yet can still be
  // selected.
  level_->unlockedWeek = 1;
  OpenStoryOn(1);
  for (const auto& [week, unlocked] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {3, false}}) {
    SCOPED_TRACE(week);
    panel().SelectWeek(week);
    EXPECT_EQ(level_->currentWeek, week);
    EXPECT_EQ(shows(panel().gStartGame), unlocked);
    EXPECT_EQ(shows(panel().gLockWeek), !unlocked);
  }
  EXPECT_EQ(title(), "SINGER DELTA");
  // The loop left the panel on locked week 3, where the start control is hidden, so the handler is
  // called directly. The steps after it give a wrongly started load time to change the scene.
  mode().OnClickStartStoryMode();
  Step(30);
  EXPECT_EQ(active(), "ModeSelect2") << "a locked week does not start";
  panel().SelectWeek(1);
  Press("Start");
  // Ends as soon as the scene changes; the bound turns a start that never happens into a failure
  // instead of a hang.
  for (int i = 0; i < 400 && active() == "ModeSelect2"; ++i) Step();
  EXPECT_EQ(active(), "Game");
  EXPECT_EQ(level_->GetCurrentSong()->id, "alpha") << "the week's first song";
}

// A current week of 0 counts as none chosen and falls to the unlocked week, held to the last week
// with songs: 9 becomes 3. A current week without songs, 2, moves on to 3.
TEST_F(WeekSelectTest, OpensOnTheCurrentWeekOrTheUnlockedOneAndPassesOverAnEmptyWeek) {
  struct Case {
    const char* name;
    int current, unlocked, shown;
    const char* title;
  } cases[] = {{"the current week", 1, 3, 1, "SINGER ALPHA"},
               {"week 0: the unlocked week", 0, 1, 1, "SINGER ALPHA"},
               {"unlocked past the last week: clamped", 0, 9, 3, "SINGER DELTA"},
               {"an empty week: the next one", 2, 3, 3, "SINGER DELTA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level_->unlockedWeek = c.unlocked;
    OpenStoryOn(c.current);
    EXPECT_EQ(level_->currentWeek, c.shown);
    EXPECT_EQ(title(), c.title);
  }
}

TEST_F(WeekSelectTest, TheBestWeekScoreReadsTheWeekKey) {
  game::ProgressPrefs::TrySetHighScore(game::GameMode::StoryMode, "week-1", 1234);
  OpenStoryOn(1);
  game::HighScore* score = panel().highScore.get();
  EXPECT_EQ(score->id, "week-1");
  EXPECT_TRUE(score->gameObject().activeSelf());
  panel().SelectWeek(3);
  EXPECT_EQ(score->id, "week-3");
  EXPECT_FALSE(score->gameObject().activeSelf()) << "no score yet";
}

TEST_F(WeekSelectTest, EachShownWeekHasItsMapPreloadedAndTracksNamed) {
  OpenStoryOn(1);
  panel().NextWeek();
  panel().PrevWeek();
  // Coming back to week 1 asks for its map again: one entry per showing, repeats included.
  EXPECT_EQ(level_->weekMapPreloads, (std::vector<int>{1, 3, 1}));
  std::vector<std::string> tracks;
  for (const auto& t : panel().listTracks)
    if (t.get()->gameObject().activeSelf()) tracks.push_back(t.get()->text());
  EXPECT_EQ(tracks, (std::vector<std::string>{"Song alpha", "Song beta"})) << "one line per song, the rest hidden";
}

// Items from a stand-in maker: only the ids in `art` have art of their own.
class WeekItemsTest : public WeekSelectTest {
 protected:
  void BeforeStory() override {
    // Counts every request, even those refused. Null means the id has no item of its own, and the
    // panel then turns to the id "Default".
    panel().makeItem = [this](engine::GameObject& holder, const std::string& id) -> WeekSelectItem* {
      ++made[id];
      if (!art.count(id)) return nullptr;
      auto& item = engine::ui::CreateRect(holder, "Item " + id).gameObject().AddComponent<WeekSelectItem>();
      item.listTrack.emplace_back(&engine::ui::CreateText(item.gameObject(), "Track", "", 20));
      return &item;
    };
  }
  std::set<std::string> art;
  std::map<std::string, int> made;
};

TEST_F(WeekItemsTest, AWeekWithoutArtUsesTheDefaultItemWhichIsHiddenNotDestroyed) {
  // Weeks 0 and 3 share an id without art, so both fall back to the default item; only week 1 gets
  // its own.
  for (auto& song : level_->listSong) song->weekId = song->week == 1 ? "w1" : "plain";
  art = {"w1", "Default"};
  OpenStoryOn(3);
  panel().SelectWeek(0);
  WeekSelectItem* fallback = panel().defaultItem.get();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(panel().currentItem.get(), fallback);
  panel().SelectWeek(1);
  ASSERT_NE(panel().currentItem.get(), fallback);
  EXPECT_EQ(panel().currentItem.get()->listTrack.front().get()->text(), "Song alpha");
  ASSERT_NE(panel().defaultItem.get(), nullptr) << "kept";
  EXPECT_FALSE(fallback->gameObject().activeSelf());
  // A handle reads null once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<WeekSelectItem> own = panel().currentItem;
  panel().SelectWeek(3);
  Step(1);
  EXPECT_EQ(own.get(), nullptr) << "a week's own item goes when replaced";
  EXPECT_TRUE(fallback->gameObject().activeSelf());
  EXPECT_EQ(made["Default"], 1) << "the default item is made once";
}

// The art set stays empty, so even "Default" is refused. Three weeks are shown, and the message
// still appears once.
TEST_F(WeekItemsTest, NoItemAtAllLogsOnceAndTheWeekStillShows) {
  testsupport::LogCapture log;
  OpenStoryOn(3);
  panel().SelectWeek(1);
  panel().SelectWeek(0);
  EXPECT_EQ(log.Count("no default item"), 1);
  EXPECT_EQ(title(), "SINGER OPENING");
  EXPECT_TRUE(shows(panel().gStartGame));
  ASSERT_FALSE(panel().listTracks.empty()) << "the panel's own track lines";
  EXPECT_EQ(panel().listTracks.front().get()->text(), "Song opening");
  EXPECT_TRUE(panel().listTracks.front().get()->gameObject().activeInHierarchy());
}

}  // namespace
