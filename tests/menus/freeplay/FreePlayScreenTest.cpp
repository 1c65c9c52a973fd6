// The free-play screen around its list: the row of tab headers and what each header opens,
// the fixed headers that selectListSong switches, the remembered "search_" sub-screen, the
// screen's start, Back and Escape, the unlock popup with its queue and the queue kept in the
// preferences, the number on the popup's cell, the row while a search filters the list, and
// the icon fit of a header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frame/loading/SceneLoading.h"
#include "menus/freeplay/FreePlayTabHeader.h"
#include "menus/freeplay/FreePlayTabHeaderController.h"
#include "menus/freeplay/UnlockSongAnnouncements.h"
#include "FreePlayFixture.h"

namespace {

using freeplaytest::FreePlayTest;
using freeplaytest::MakeSong;
using game::GameMode;
using game::freeplay::FreePlayController;
using game::freeplay::FreePlayTabHeader;
using game::freeplay::FreePlayTabHeaderController;
using game::freeplay::ListSongController;
using game::freeplay::UnlockSongAnnouncements;
using Labels = std::vector<std::string>;

// Drives the free-play screen through the fixture's headless world and checks what the header row,
// the list and the unlock popup show together. A test puts its catalogue, favourites, queue or
// remembered sub-screen in place first and then opens the screen, because the screen picks these
// up as it starts. The helpers look up the controller, the row and the headers again on each call,
// so they follow the screen that OpenList opened last; a reference taken before a reopening must
// not be used after it. Clicks and searches go through the real button and input field, and the
// tests then compare the lit headers with the list's current tab and its songs.
class FreePlayScreenTest : public FreePlayTest {
 protected:
  // Missing controllers are recorded with EXPECT, since gtest's ASSERT macros need a function that
  // returns void.
  FreePlayController& Controller() {
    auto* c = world().FindObjectOfType<FreePlayController>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  FreePlayTabHeaderController& Row() { return *Controller().headerRow.get(); }

  /// The row's children in order: each header's label, "search" for the search box.
  Labels RowLabels() {
    // A child that is neither a search box nor a header adds no label, so the result can be
    // shorter than the child count.
    Labels labels;
    engine::GameObject& row = Row().gameObject();
    for (std::size_t i = 0; i < row.childCount(); ++i) {
      engine::GameObject& child = *row.GetChild(i);
      if (child.GetComponent<engine::ui::InputField>()) labels.push_back("search");
      else if (auto* h = child.GetComponent<FreePlayTabHeader>()) labels.push_back(TextOf(h->text));
    }
    return labels;
  }

  std::vector<FreePlayTabHeader*> Headers() {
    std::vector<FreePlayTabHeader*> headers;
    // A tab that is not a FreePlayTabHeader becomes a null entry instead of being left out, so
    // positions still match the row. Callers that may meet one check for null.
    for (const auto& tab : Row().tabs) headers.push_back(dynamic_cast<FreePlayTabHeader*>(tab.get()));
    return headers;
  }

  /// Which headers of the row are active, in order.
  std::vector<bool> ActiveHeaders() {
    std::vector<bool> on;
    for (FreePlayTabHeader* h : Headers()) on.push_back(h && h->active);
    return on;
  }

  // Week headers are labelled with a singer's name, so the first match wins if two weeks share a
  // label. An unknown label fails the test but still returns the first header, which keeps the
  // reference valid while the test runs on.
  FreePlayTabHeader& HeaderLabelled(const std::string& label) {
    for (FreePlayTabHeader* h : Headers())
      if (h && TextOf(h->text) == label) return *h;
    ADD_FAILURE() << "no header " << label;
    return *Headers().front();
  }

  void Click(FreePlayTabHeader& header) {
    // Pressing the button takes the same way as a tap, so the header's own click handling is
    // tested and not just setActive.
    header.gameObject().GetComponent<engine::ui::Button>()->Press();
    Step(1);
  }

  /// Replaces the catalogue and opens the screen again.
  void Reopen(std::vector<game::SongPtr> songs, std::vector<std::string> newIds) {
    game::SongData data;
    data.listSong = std::move(songs);
    data.listNewSongsID = std::move(newIds);
    // The level gets a copy here before the next line moves the data away; the other order would
    // leave songData with a moved-from catalogue.
    level_->songData = data;
    level_->SetCatalogue(std::move(data));
    OpenList();
  }

  /// Steps frames until one more physics step has run.
  void StepOnePhysicsStep() {
    // A frame need not contain a physics step, so the counter is compared instead of stepping one
    // frame. The limit of 10 frames ends the loop if the counter never moves.
    const uint64_t before = engine::RoutineFixedStep();
    for (int i = 0; i < 10 && engine::RoutineFixedStep() == before; ++i) Step(1);
  }

  std::string SearchField() { return list_->searchInputField.get()->text(); }
  std::string StoredSubScreen() { return prefs_.GetString("LevelSelect2subScene"); }
};

// Each row swaps in a catalogue and compares the whole row of headers. In the second one, "d"
// exists and gives NEW its song while "gone" names none, "c" is the favourite, and week 1 has no
// songs. That leaves weeks 0 and 2, labelled by the singer of their first song: "Opal" from "a"
// and "Rico" from "c", although "d" by Vela is in week 2 too.
TEST_F(FreePlayScreenTest, TheRowHoldsOnlyHeadersThatListSomething) {
  struct Row {
    const char* name;
    std::vector<game::SongPtr> songs;
    std::vector<std::string> newIds;
    // Id of the song marked as favourite for this row only; "" marks none.
    const char* favourite;
    Labels labels;
    // Weeks of the headers that own an icon, in row order.
    std::vector<int> weeks;
  };
  const Row rows[] = {
      {"plain catalogue",
       {MakeSong("a", "A", "Opal", 0), MakeSong("b", "B", "Opal", 0), MakeSong("c", "C", "Rico", 1)},
       {},
       "",
       {"ALL", "Opal", "Rico", "search"},
       {0, 1}},
      {"new songs, a favourite, week 1 empty",
       {MakeSong("a", "A", "Opal", 0), MakeSong("c", "C", "Rico", 2), MakeSong("d", "D", "Vela", 2)},
       {"d", "gone"},
       "c",
       {"ALL", "NEW", "Favorite", "Opal", "Rico", "search"},
       {0, 2}},
      {"new ids without songs", {MakeSong("a", "A", "Opal", 0)}, {"gone"}, "", {"ALL", "Opal", "search"}, {0}},
      {"empty catalogue", {}, {"gone"}, "", {"ALL", "search"}, {}},
  };
  // The fixture's favourite is dropped first, so a Favorite header can come only from the row's
  // own song.
  game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlay, "duong-xa", 0);
  game::ProgressPrefs::SetFavoriteSong(GameMode::TwoJamber, "a", 1);  // another mode's favourite counts not
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Stored before the screen is reopened, so the new header row already sees it.
    if (*r.favourite) game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlay, r.favourite, 1);
    Reopen(r.songs, r.newIds);
    EXPECT_EQ(RowLabels(), r.labels);
    std::vector<int> weeks;
    // Owning an icon tells the week headers from ALL, NEW and Favorite. The icon object is there
    // even when the songs name no picture, so these catalogues still count.
    for (FreePlayTabHeader* h : Headers())
      if (h->icon) weeks.push_back(h->week);
    EXPECT_EQ(weeks, r.weeks);
    // ALL is the first header in each catalogue, even the empty one, and is lit at the start.
    std::vector<bool> onlyAll(Headers().size(), false);
    onlyAll[0] = true;
    EXPECT_EQ(ActiveHeaders(), onlyAll);
    EXPECT_EQ(list_->currentTab, ListSongController::ALL_SONGS);
    EXPECT_EQ(ShownIds().size(), r.songs.size());
    // Taken back so that the next row starts without a favourite.
    if (*r.favourite) game::ProgressPrefs::SetFavoriteSong(GameMode::FreePlay, r.favourite, 0);
  }
}

TEST_F(FreePlayScreenTest, AWeekWithoutAnOpponentIconHasAHeaderWithoutIcon) {
  // The fixture's songs name no icons.
  FreePlayTabHeader& week = HeaderLabelled("Vela");
  // The icon object must exist although it has no picture: it is hidden, not left out. ASSERT
  // stops the test here before the next lines use it.
  ASSERT_NE(week.icon.get(), nullptr);
  EXPECT_EQ(week.icon.get()->sprite, nullptr);
  EXPECT_FALSE(week.icon.get()->gameObject().activeSelf());
}

// The rows run on one screen, each starting from the header the row before left lit. ALL comes
// last because it is lit at the start, so clicking it then is a real change.
TEST_F(FreePlayScreenTest, EachHeaderBecomesTheOnlyActiveOneAndOpensItsTab) {
  // The fixture's row: ALL, NEW, Favorite, Vela (week 1), Dương Ca (week 2), Rico (week 3).
  struct Row {
    const char* label;
    // Expected currentTab. The weeks share WEEK_SONGS, so selectedWeek is compared as well to tell
    // them apart.
    int tab;
    Labels ids;
  };
  const Row rows[] = {
      {"NEW", ListSongController::NEWS_SONGS, {"night-rail", "free-roam"}},
      {"Favorite", ListSongController::FAVOURITE_SONGS, {"duong-xa"}},
      {"Dương Ca", ListSongController::WEEK_SONGS, {"duong-ve", "night-rail", "free-roam"}},
      {"Rico", ListSongController::WEEK_SONGS, {"pack-song"}},
      {"ALL", ListSongController::ALL_SONGS,
       {"first-light", "duong-xa", "brass-step", "duong-ve", "night-rail", "free-roam", "pack-song"}},
  };
  ASSERT_EQ(RowLabels(), (Labels{"ALL", "NEW", "Favorite", "Vela", "Dương Ca", "Rico", "search"}));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    FreePlayTabHeader& header = HeaderLabelled(r.label);
    Click(header);
    // Compares addresses, so exactly the clicked header may be lit and the one before must have
    // gone dark.
    for (FreePlayTabHeader* h : Headers()) EXPECT_EQ(h->active, h == &header) << TextOf(h->text);
    EXPECT_EQ(list_->currentTab, r.tab);
    EXPECT_EQ(ShownIds(), r.ids);
    if (r.tab == ListSongController::WEEK_SONGS) {
      // The week comes from the header itself: 2 for "Dương Ca" and 3 for "Rico".
      EXPECT_EQ(list_->selectedWeek, header.week);
    }
  }
  // Activating the active header leaves the others as they are.
  FreePlayTabHeader& all = HeaderLabelled("ALL");
  // Writing the field goes around setActive and leaves two headers lit. ALL is already active from
  // the last click, so setActive(true) must change nothing; if it told the row again, NEW would go
  // dark.
  HeaderLabelled("NEW").active = true;
  all.setActive(true);
  EXPECT_TRUE(HeaderLabelled("NEW").active);
}

// The rows build on one another: the headers and the list keep what the last effective call left.
// Tab 5 lights NEW, tab 1 then opens all songs but leaves NEW lit, and tabs 3 and 7 change nothing
// except the remembered number.
TEST_F(FreePlayScreenTest, SelectListSongSwitchesTheFixedHeadersOnce) {
  FreePlayController& c = Controller();
  // A call with the tab already selected is ignored, so the first row only means something if the
  // screen did not start on 2.
  ASSERT_EQ(c.selectedListTab, 1);
  struct Row {
    int tab;
    std::vector<bool> allNewFavoriteOnline;
    // The list's currentTab after the call, which stays as it was for tabs 3 and 7.
    int listTab;
  };
  const Row rows[] = {
      {2, {false, false, true, false}, ListSongController::FAVOURITE_SONGS},
      {4, {false, false, false, true}, ListSongController::YOUTUBE_SONGS},
      {5, {false, true, false, false}, ListSongController::NEWS_SONGS},
      {1, {false, true, false, false}, ListSongController::ALL_SONGS},  // leaves the headers alone
      {3, {false, true, false, false}, ListSongController::ALL_SONGS},  // nothing more
      {7, {false, true, false, false}, ListSongController::ALL_SONGS},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("tab " + std::to_string(r.tab));
    c.selectListSong(r.tab);
    // The number is stored even when it opens no list, so going from 7 back to 5 below counts as a
    // change.
    EXPECT_EQ(c.selectedListTab, r.tab);
    const std::vector<bool> on = {c.tabAllSongs.get()->active, c.tabNewsSongs.get()->active,
                                  c.tabFavoriteSongs.get()->active, c.tabYoutubeSongs.get()->active};
    EXPECT_EQ(on, r.allNewFavoriteOnline);
    EXPECT_EQ(list_->currentTab, r.listTab);
  }
  // The header's active flag and its object's visibility are separate: tab 4 set the flag above
  // while the object stayed off.
  EXPECT_FALSE(c.tabYoutubeSongs.get()->gameObject().activeSelf()) << "the online header never shows";
  EXPECT_TRUE(Toasted(ListSongController::kOnlineToast));

  // The same tab again does nothing, even after a header opened another list.
  c.selectListSong(5);
  // A header click changes the list but not selectedListTab, which is still 5. The next call
  // therefore returns early and Favorite stays open.
  Click(HeaderLabelled("Favorite"));
  c.selectListSong(5);
  EXPECT_EQ(list_->currentTab, ListSongController::FAVOURITE_SONGS);
  EXPECT_TRUE(HeaderLabelled("Favorite").active);
}

TEST_F(FreePlayScreenTest, ASearchLightsNoHeaderAndClearingItLightsTheOneBefore) {
  // The fixture's row: ALL, NEW, Favorite, Vela (week 1), Dương Ca (week 2), Rico (week 3).
  struct Row {
    const char* before;  // the header clicked first ("" leaves ALL, lit at the start)
    const char* during;  // a header clicked while searching ("" none)
    const char* after;   // lit once the search is cleared
  };
  const Row rows[] = {{"", "", "ALL"}, {"Dương Ca", "", "Dương Ca"}, {"Favorite", "", "Favorite"},
                      {"", "NEW", "NEW"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.before) + " / " + r.during);
    // Every row needs a fresh screen with ALL lit; otherwise the header left by the row before
    // would be the one remembered.
    OpenList();
    // Fetched after OpenList, because the reopened screen has its own list and search box.
    engine::ui::InputField& box = *list_->searchInputField.get();
    if (*r.before) Click(HeaderLabelled(r.before));
    box.SetText("duo");
    // The row is already dark at this second text. If the lit header were noted again here, none
    // would be found and clearing the box could not light the earlier one.
    box.SetText("duong");  // a narrowing search keeps the row dark
    // Two songs match by name and come first; "brass-step" follows through its singer, Dương Band.
    EXPECT_EQ(ShownIds(), (Labels{"duong-xa", "duong-ve", "brass-step"}));
    EXPECT_EQ(ActiveHeaders(), std::vector<bool>(Headers().size(), false));
    // A click while searching replaces the remembered header, so clearing the box lights NEW and
    // not ALL.
    if (*r.during) Click(HeaderLabelled(r.during));
    box.SetText("");
    for (FreePlayTabHeader* h : Headers()) EXPECT_EQ(h->active, TextOf(h->text) == r.after) << TextOf(h->text);
  }
  // The search remembered by the screen darkens the row as well.
  Controller().OpenSubScreen("search_rail");
  // OpenSubScreen leaves the search to the next physics step, so the box and the row change only
  // after this.
  StepOnePhysicsStep();
  EXPECT_EQ(ShownIds(), (Labels{"night-rail"}));
  EXPECT_EQ(ActiveHeaders(), std::vector<bool>(Headers().size(), false));
}

TEST_F(FreePlayScreenTest, ARememberedSearchRunsOnePhysicsStepLaterAndIsForgotten) {
  FreePlayController& c = Controller();
  c.OpenSubScreen("search_duong");
  EXPECT_EQ(StoredSubScreen(), "") << "forgotten at once";
  // The search has not run yet: the stored name is cleared at once, but the box is filled one
  // physics step later.
  EXPECT_EQ(SearchField(), "");
  StepOnePhysicsStep();
  EXPECT_EQ(SearchField(), "duong");
  EXPECT_EQ(ShownIds(), (Labels{"duong-xa", "duong-ve", "brass-step"}));

  // From the preferences when the screen starts, as the achievement screens leave it.
  prefs_.SetString("LevelSelect2subScene", "search_rail");
  // The checks below rely on the delayed search running within the three frames that OpenList
  // steps.
  OpenList();
  EXPECT_EQ(SearchField(), "rail");
  EXPECT_EQ(ShownIds(), (Labels{"night-rail"}));
  EXPECT_EQ(StoredSubScreen(), "");

  // Nothing after the prefix: the current tab stays.
  prefs_.SetString("LevelSelect2subScene", "search_");
  OpenList();
  EXPECT_EQ(list_->currentTab, ListSongController::ALL_SONGS);
  // Eight songs less "far-shore", whose week 9 is above the cap of 3.
  EXPECT_EQ(ShownIds().size(), 7u);
  EXPECT_EQ(StoredSubScreen(), "");

  // Another name is remembered; the empty name brings it back.
  FreePlayController& again = Controller();
  // Without the "search_" prefix the name is stored and kept, unlike the searches above.
  again.OpenSubScreen("records");
  EXPECT_EQ(StoredSubScreen(), "records");
  // Emptied by hand so that "records" can only come back from the preferences.
  again.currentSubScreen.clear();
  again.OpenSubScreen("");
  EXPECT_EQ(again.currentSubScreen, "records");
}

TEST_F(FreePlayScreenTest, TheStartSetsTheModeAndOpensTheDefaultTab) {
  // An event and story mode stand for what another screen left behind; the start has to replace
  // both.
  level_->eventId = "spring";
  level_->gameMode = GameMode::StoryMode;
  OpenList();
  EXPECT_EQ(level_->eventId, "");
  EXPECT_EQ(level_->gameMode, GameMode::FreePlay);
  EXPECT_EQ(Controller().selectedListTab, 1);
  EXPECT_EQ(list_->currentTab, ListSongController::ALL_SONGS);
  // The loading overlay may be absent or merely hidden, and either will do as long as it does not
  // cover the screen.
  const game::SceneLoading* overlay = game::SceneLoading::Existing();
  EXPECT_TRUE(overlay == nullptr || !overlay->showing());
}

TEST_F(FreePlayScreenTest, BackAndEscapeGoToModeSelect) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Back");
    // Reopened for each way out, because the first pass ends in the mode-select scene.
    OpenList();
    if (escape) engine::Engine::Get().app().backPressed.Invoke();
    else Controller().OnBackButtonClick();
    // The scene change takes a number of frames, so the test steps well past it before asking for
    // the active scene.
    Step(180);
    EXPECT_EQ(Active(), game::scenes::SCENE_MODE_SELECT);
  }
}

TEST_F(FreePlayScreenTest, ThePopupShowsTheQueueOneSongAtATime) {
  // Announced before opening, since the screen takes the stored queue when it starts. The unknown
  // id sits in the middle to show that it does not hold up the songs behind it.
  for (const char* id : {"duong-ve", "no-such-song", "night-rail", "free-roam"}) UnlockSongAnnouncements::Announce(id);
  OpenList();
  FreePlayController& c = Controller();
  EXPECT_TRUE(UnlockSongAnnouncements::Pending().empty()) << "the screen took the queue";
  ASSERT_TRUE(c.unlockSongShown());
  EXPECT_EQ(c.unlockSongID, "duong-ve");
  EXPECT_EQ(c.unlockSongUI.get()->songID, "duong-ve");
  EXPECT_EQ(TextOf(c.unlockSongUI.get()->songNameTxt), "Đường Về");

  // It grows from 0 to 1 over half a second (the fixture has already run a few frames).
  engine::Transform& t = c.unlockSongScreen.get()->transform();
  EXPECT_GT(t.localScale().x, 0.0f);
  EXPECT_LT(t.localScale().x, 1.0f);
  // Forty more frames carry the popup past its half second, and the scale has to stop at 1.
  Step(40);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);

  c.checkAndShowUnlockSong();
  EXPECT_EQ(c.unlockSongID, "duong-ve");
  // The unknown id is still in the queue: ids are looked up when their turn comes, not when the
  // queue is taken.
  EXPECT_EQ(c.unlockSongList, (std::deque<std::string>{"no-such-song", "night-rail", "free-roam"}))
      << "a check while a popup shows keeps the queue";

  // Hiding the popup opens the next one in the same call, with no frame in between.
  c.hideUnlockSongScreen();
  EXPECT_EQ(c.unlockSongID, "night-rail") << "the unknown id is skipped";
  EXPECT_EQ(c.unlockSongUI.get()->songID, "night-rail");
  // No frame has run since the popup reopened, so this is the exact starting scale and not an
  // early step of the growth.
  EXPECT_EQ(t.localScale().x, 0.0f) << "each song's popup grows again";

  // A tap closes it; Escape too.
  c.unlockSongScreen.get()->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(c.unlockSongID, "free-roam");
  // While a popup is open the back press belongs to it; the screen would otherwise leave for mode
  // select.
  engine::Engine::Get().app().backPressed.Invoke();
  EXPECT_FALSE(c.unlockSongShown());
  EXPECT_EQ(c.unlockSongID, "");
  EXPECT_TRUE(c.unlockSongList.empty());
  Step(30);
  EXPECT_EQ(Active(), game::scenes::SCENE_LEVEL_SELECT) << "Escape only closed the popup";
}

// With no ads needed the list has no notice entry, so the numbers are plain positions counted from
// 1: "duong-ve" is 4, "first-light" 1 and "pack-song" 7.
TEST_F(FreePlayScreenTest, ThePopupsCellShowsTheNumberOfTheSongsCellInTheList) {
  for (const char* id : {"duong-ve", "first-light", "pack-song"}) {
    SCOPED_TRACE(id);
    UnlockSongAnnouncements::Announce(id);
    OpenList();
    FreePlayController& c = Controller();
    ASSERT_TRUE(c.unlockSongShown());
    const std::string inList = TextOf(CellOf(id).indexTxt);
    // Without this check two empty texts would pass as equal.
    EXPECT_FALSE(inList.empty());
    EXPECT_EQ(TextOf(c.unlockSongUI.get()->indexTxt), inList);
    const engine::ui::Text* plate = c.unlockSongUI.get()->indexTxt.get();
    // activeInHierarchy also covers the parents, so a plate inside a hidden group would fail.
    EXPECT_TRUE(plate->gameObject().activeInHierarchy()) << "the number's plate shows";
    c.hideUnlockSongScreen();
  }
  EXPECT_EQ(list_->CellNumber("far-shore"), "") << "above the week cap: not in the list";
}

TEST_F(FreePlayScreenTest, SongsNotShownYetWaitForTheNextVisit) {
  for (const char* id : {"duong-ve", "night-rail", "free-roam"}) UnlockSongAnnouncements::Announce(id);
  // Opening moves the stored queue into the screen, so the song announced next is alone in the
  // preferences until the screen gives its rest back.
  OpenList();
  EXPECT_EQ(Controller().unlockSongID, "duong-ve");
  UnlockSongAnnouncements::Announce("brass-step");  // granted while the screen is up
  Controller().OnBackButtonClick();
  Step(180);
  ASSERT_EQ(Active(), game::scenes::SCENE_MODE_SELECT);
  EXPECT_EQ(UnlockSongAnnouncements::Pending(), (Labels{"night-rail", "free-roam", "brass-step"}))
      << "the shown song is done; the rest come back first";
}

TEST(UnlockSongAnnouncementsTest, KeepsIdsInOrderAndSkipsOnesThatCannotBeStored) {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install(prefs);
  // The ids are stored as one text joined by commas, so an empty id or one with a comma could not
  // be read back as it was.
  for (const char* id : {"a", "", "b,c", "d"}) UnlockSongAnnouncements::Announce(id);
  EXPECT_EQ(prefs.GetString(UnlockSongAnnouncements::kKey), "a,d");
  // Ids given back go in front of the stored "a,d", and the empty one is skipped here too.
  UnlockSongAnnouncements::GiveBack({"x", "", "y"});
  EXPECT_EQ(UnlockSongAnnouncements::Take(), (Labels{"x", "y", "a", "d"}));
  EXPECT_TRUE(UnlockSongAnnouncements::Pending().empty());
  // Taking the queue removes the key itself instead of storing an empty text.
  EXPECT_FALSE(prefs.HasKey(UnlockSongAnnouncements::kKey));
}

// The width stays at 100 and the height follows the picture's shape: 100 x 100 / 200 = 50. A
// picture without width gives no ratio, so the height stays at 80; without a picture the icon is
// hidden as well.
TEST_F(FreePlayScreenTest, SetIconFitsTheIconsHeightToThePicture) {
  struct Row {
    const char* name;
    float pictureWidth, pictureHeight;
    // Tells a picture of width 0 from no picture at all, which gets a null sprite.
    bool picture;
    float height;
    bool shown;
  };
  const Row rows[] = {
      {"200 x 100 picture", 200, 100, true, 50, true},
      {"picture without width", 0, 100, true, 80, true},
      {"no picture", 0, 0, false, 80, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    engine::GameObject& go = world().activeScene().Create("Header");
    auto& header = go.AddComponent<FreePlayTabHeader>();
    engine::ui::Image& icon = engine::ui::CreatePanel(go, "Icon", engine::Color::white(), 0);
    // Each icon starts at 100 x 80, so a height of 80 afterwards means it was left alone.
    icon.rectTransform().Place({0.5f, 0.5f}, {100, 80});
    header.icon = &icon;
    // The sprite has no texture; its rectangle alone gives the size the fit works from.
    header.SetIcon(r.picture ? engine::Sprite::Create(nullptr, {0, 0, r.pictureWidth, r.pictureHeight}) : nullptr);
    EXPECT_FLOAT_EQ(icon.rectTransform().size().x, 100);
    EXPECT_FLOAT_EQ(icon.rectTransform().size().y, r.height);
    EXPECT_EQ(icon.gameObject().activeSelf(), r.shown);
  }
}

}  // namespace
