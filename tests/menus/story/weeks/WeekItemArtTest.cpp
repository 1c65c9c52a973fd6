// The week panel over the generated art: week items built from their templates with the
// week's character bopping on the panel's beat ticker, the ticker's tempo, and banner weeks
// with and without a picture. Item templates read from text, whatever the art.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/SceneChangeUpkeep.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/ScreensFixture.h"
#include "frame/views/BPMTick.h"
#include "frame/views/OnlineViews.h"
#include "frame/views/characters/CharacterArt.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/story/weeks/WeekItemTemplate.h"
#include "menus/story/weeks/WeekProgressionUI.h"
#include "menus/story/weeks/WeekSelect.h"
#include "menus/story/weeks/WeekSelectScreen.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::WeekItemTemplate;
using game::WeekSelect;
using screenstest::MakeSong;

const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

TEST(WeekItemTemplateTest, ReadsArtCharacterAndTracksOrGivesNoneForText) {
  struct Case {
    const char* text;
    bool read;
    const char* art;
    const char* character;
    int tracks;
  } cases[] = {
      {R"({"art": "weekselect/week1.png", "character": "vela", "tracks": 3})", true, "weekselect/week1.png", "vela", 3},
      {R"({"art": "a.png"})", true, "a.png", "", 4},
      {R"({"character": 7, "tracks": "four"})", true, "", "", 4},
      {R"({"tracks": 99})", true, "", "", WeekItemTemplate::kMaxTracks},
      {R"({"tracks": 0})", true, "", "", 1},
      {"[1, 2]", false, "", "", 0},
      {"{art: oops", false, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::LogCapture log;
    const auto item = WeekItemTemplate::Parse(c.text, "weekselect/x");
    ASSERT_EQ(item.has_value(), c.read);
    if (!item) {
      EXPECT_TRUE(log.Contains("weekselect/x is not a JSON object"));
      continue;
    }
    EXPECT_EQ(item->art, c.art);
    EXPECT_EQ(item->character, c.character);
    EXPECT_EQ(item->tracks, c.tracks);
  }
}

// The week panel in mode select with a software canvas over the generated assets.
class WeekArtTest : public screenstest::ScreensTest {
 protected:
  WeekArtTest() : canvas_(540, 960), rs_(canvas_.device(), {kGenerated}) {
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
    render_ = eng().AddHook(engine::Phase::Render, [this] { rs_.RenderFrame(); });
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<game::ModeSelectController>);
    game::RegisterWeekSelect(eng().scenes());
    level_->listSong = {MakeSong("opening", 0), MakeSong("alpha", 1), MakeSong("beta", 1), MakeSong("delta", 3)};
    for (auto& song : level_->listSong) song->singer = "singer " + song->id;
    level_->listSong[0]->weekId = "no-such-week";
    level_->listSong[1]->weekId = level_->listSong[2]->weekId = "week1";
    level_->listSong[3]->weekId = "week3";
    level_->listSong[1]->singer = level_->listSong[2]->singer = "Vela Brightwire";
    level_->unlockedWeek = 3;
  }
  ~WeekArtTest() override { game::BannerAds::listWeekBanner.clear(); }

  void SetUp() override {
    if (!fs::exists(kGenerated / "weekselect" / "week1.json")) GTEST_SKIP() << "no generated week items";
  }
  WeekSelect& OpenStoryOn(int week) {
    level_->currentWeek = week;
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
    auto& mode = *dynamic_cast<game::ModeSelectController*>(game::SceneController::ins.get());
    auto& panel = *dynamic_cast<WeekSelect*>(mode.weekSelect.get());
    panel.songBpm = [](const game::Song& song) { return song.id == "alpha" ? 150 : 0; };
    Press("Mode Story");
    Step(1);
    return panel;
  }
  static bool Listed(const game::BPMTick& ticker, engine::GameObject* object) {
    for (const auto& h : ticker.listTick)
      if (h.get() == object) return true;
    return false;
  }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  std::optional<engine::ui::UiSystem> ui_;
  engine::Connection render_;
};

TEST_F(WeekArtTest, TheWeeksCharacterStandsInItsItemAndBopsOnTheBeatOfItsTempo) {
  WeekSelect& panel = OpenStoryOn(1);
  game::WeekSelectItem* item = panel.currentItem.get();
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isDefault);
  engine::GameObject* character = item->character.get();
  ASSERT_NE(character, nullptr) << "week1's template names its opponent";
  EXPECT_EQ(character->name(), "Character vela");
  game::BPMTick& ticker = *panel.bPMTick.get();
  EXPECT_TRUE(Listed(ticker, character));
  EXPECT_EQ(ticker.bpm, 150) << "the tempo of the week's first song";
  // 150 bpm: a beat each 0.4 s; the bop squashes the character and lets it go again.
  float lowest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, character->transform().localScale().y);
  }
  EXPECT_LT(lowest, 0.96f) << "bopped";
  Step(30);
  EXPECT_GT(ticker.beatIndex, 2);

  panel.SelectWeek(3);
  EXPECT_EQ(ticker.bpm, WeekSelect::kDefaultBpm) << "a week whose tempo is unknown";
  EXPECT_LE(ticker.beatIndex, 1) << "another week's beats count from its start";
  ASSERT_NE(panel.currentItem.get()->character.get(), nullptr);
  EXPECT_EQ(panel.currentItem.get()->character.get()->name(), "Character duke");
}

TEST_F(WeekArtTest, ABackgroundLoadOfModeSelectFetchesTheItemTheStoryPanelOpensOn) {
  // Each row's character is new to the run, so opening the panel would decode its sheet.
  struct Case {
    const char* what;
    int currentWeek;
    const char* character;
  };
  for (const Case& c : {Case{"the current week", 1, "Character vela"},
                        Case{"no week yet: the highest unlocked", 0, "Character duke"}}) {
    SCOPED_TRACE(c.what);
    eng().scenes().Register("Other", [](engine::Scene&) {});
    ASSERT_TRUE(eng().scenes().LoadScene("Other"));
    Step(2);
    level_->currentWeek = c.currentWeek;
    auto op = eng().scenes().LoadSceneAsync("ModeSelect2");
    for (int i = 0; i < 5000 && !op->isDone(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(op->isDone());
    Step(2);
    auto& mode = *dynamic_cast<game::ModeSelectController*>(game::SceneController::ins.get());
    auto& panel = *dynamic_cast<WeekSelect*>(mode.weekSelect.get());
    const std::size_t before = rs_.textures().decodeCount();
    Press("Mode Story");
    Step(1);
    // The item with its character shows on the panel's first frame, its pictures already in.
    game::WeekSelectItem* item = panel.currentItem.get();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->character.get(), nullptr);
    EXPECT_EQ(item->character.get()->name(), c.character);
    EXPECT_EQ(rs_.textures().decodeCount(), before) << "nothing decoded as the panel opened";
  }
}

// Note Up opens the panel on a week of its own (its own unlocked week): that week's item is
// fetched on the picture workers once mode select is built, with no scene load waiting for it
// (the app's upkeep takes it in), so the Note Up tile's panel shows it decoding nothing.
TEST_F(WeekArtTest, NoteUpsPanelFindsTheItemItOpensOnFetchedWhileModeSelectIsUp) {
  engine::SceneChangeUpkeep upkeep(eng(), &rs_.textures());
  level_->unlockedWeek = 1;
  level_->noteUpUnlockedWeek = 3;
  level_->currentWeek = 0;
  ASSERT_TRUE(eng().scenes().LoadScene("ModeSelect2"));
  Step(1);
  for (int i = 0; i < 5000 && rs_.textures().prefetching() != 0; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(rs_.textures().prefetching(), 0u);
  auto& mode = *dynamic_cast<game::ModeSelectController*>(game::SceneController::ins.get());
  auto& panel = *dynamic_cast<WeekSelect*>(mode.weekSelect.get());
  EXPECT_EQ(level_->gameMode, game::GameMode::StoryMode) << "the look-up left the mode as it was";
  const std::size_t before = rs_.textures().decodeCount();
  Press("Mode NoteUp");
  Step(1);
  ASSERT_EQ(level_->gameMode, game::GameMode::StoryModeNoteUp);
  EXPECT_EQ(level_->currentWeek, 3);
  game::WeekSelectItem* item = panel.currentItem.get();
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->character.get(), nullptr);
  EXPECT_EQ(item->character.get()->name(), "Character duke");
  EXPECT_EQ(rs_.textures().decodeCount(), before) << "nothing decoded as the panel opened";
  // The figure is a still cut from the character's sheet; the sheet is never held whole.
  auto* figure = item->character.get()->GetComponent<engine::ui::Image>();
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(figure->sprite, nullptr);
  EXPECT_FALSE(figure->sprite->texture->placeholder());
  EXPECT_EQ(figure->sprite->texture, rs_.textures().Find(panel.itemPictures("week3").back())) << "the item's fetched still";
  EXPECT_FALSE(rs_.textures().Contains(game::CharacterSheetPicture("duke")));
}

// While a week shows, the items of the weeks a page either way shows are decoded on the
// picture workers, with no scene load to drive them (the app's upkeep does, every frame): the
// page shows the next item with its character without decoding anything in its frame. Paged
// to before its pictures are in (the upload budget lets one step through a frame, so they are
// still on their way), the item shows whole all the same: what is not up yet goes up at once.
TEST_F(WeekArtTest, APageFindsTheNextWeeksItemDecodedOnAWorker) {
  engine::SceneChangeUpkeep upkeep(eng(), &rs_.textures());
  struct Case {
    const char* what;
    int openOn;
    int step;
    const char* character;
    bool fetchedFirst;  // every fetch in before the page
  };
  // Each row's character was let go by the scene load that opens the row (the upkeep
  // releases what nothing holds), so showing it would decode its sheet.
  for (const Case& c : {Case{"forward past a week without songs", 1, 1, "Character duke", true},
                        Case{"back", 3, -1, "Character vela", true},
                        Case{"forward with its pictures on their way", 1, 1, "Character duke", false},
                        Case{"back with its pictures on their way", 3, -1, "Character vela", false}}) {
    SCOPED_TRACE(c.what);
    rs_.textures().SetUploadBudget(c.fetchedFirst ? engine::UploadBudget::kBytesPerFrame : 0);
    WeekSelect& panel = OpenStoryOn(c.openOn);
    for (int i = 0; c.fetchedFirst && i < 2000 && rs_.textures().prefetching() != 0; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (c.fetchedFirst) ASSERT_EQ(rs_.textures().prefetching(), 0u);
    else ASSERT_NE(rs_.textures().prefetching(), 0u) << "some of the next items' pictures not up yet";
    const std::size_t before = rs_.textures().decodeCount();
    if (c.step > 0) panel.NextWeek();
    else panel.PrevWeek();
    game::WeekSelectItem* item = panel.currentItem.get();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->character.get(), nullptr);
    EXPECT_EQ(item->character.get()->name(), c.character);
    const std::string weekId = c.step > 0 ? "week3" : "week1";
    const auto pictures = panel.itemPictures(weekId);
    ASSERT_FALSE(pictures.empty());
    for (const std::string& picture : pictures) {
      EXPECT_TRUE(rs_.textures().Contains(picture)) << picture << " taken by the item";
      EXPECT_FALSE(rs_.textures().Get(picture)->placeholder()) << picture;
    }
    if (c.fetchedFirst) {
      EXPECT_EQ(rs_.textures().decodeCount(), before) << "nothing decoded as the page showed";
    }
  }
  rs_.textures().SetUploadBudget(engine::UploadBudget::kBytesPerFrame);
}

TEST_F(WeekArtTest, AWeekWithoutATemplateShowsTheDefaultItemWithoutACharacter) {
  WeekSelect& panel = OpenStoryOn(1);
  panel.SelectWeek(0);
  game::WeekSelectItem* item = panel.currentItem.get();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isDefault);
  EXPECT_EQ(item->character.get(), nullptr);
  ASSERT_FALSE(item->listTrack.empty());
  EXPECT_EQ(item->listTrack.front().get()->text(), "Song opening");
}

TEST_F(WeekArtTest, BannerWeeksShowTheirPictureOrTheirTextAlone) {
  game::BannerAds::listWeekBanner = game::BannerAds::LoadWeekBannerFile(kGenerated / "promo" / "week_banners.json");
  ASSERT_EQ(game::BannerAds::listWeekBanner.size(), 2u);
  game::BannerData textOnly;
  textOnly.week = "Quiet Week";
  textOnly.text = "Words only";
  game::BannerAds::listWeekBanner.push_back(textOnly);
  WeekSelect& panel = OpenStoryOn(3);
  game::BannerAds& slot = *panel.bannerAds.get();
  engine::ui::RawImage& picture = *slot.image.get();
  panel.NextWeek();
  EXPECT_EQ(panel.currentWeek.get()->text(), "RING RUNNER");
  EXPECT_TRUE(picture.gameObject().activeSelf());
  EXPECT_NE(picture.texture, nullptr);
  const auto first = picture.texture;
  panel.NextWeek();
  EXPECT_EQ(panel.currentWeek.get()->text(), "LANTERN LANE");
  EXPECT_NE(picture.texture, first) << "each record its own picture";
  panel.NextWeek();
  EXPECT_EQ(panel.currentWeek.get()->text(), "QUIET WEEK");
  EXPECT_FALSE(picture.gameObject().activeSelf()) << "the last record's picture does not stay";
  EXPECT_EQ(slot.text.get()->text(), "Words only");
  EXPECT_TRUE(slot.text.get()->gameObject().activeInHierarchy());
}

TEST_F(WeekArtTest, TheStripsClearPulseStaysInsideItsClippingBox) {
  OpenStoryOn(3);
  Step(2);
  game::WeekProgressionUI& strip = *game::WeekProgressionUI::ins.get();
  const engine::ui::RectTransform& clip = *strip.scrollRect.get()->viewport;
  // The first and the last item sit against the box's ends.
  for (const int week : {0, 3}) {
    SCOPED_TRACE(week);
    strip.ScrollToWeek(week, 0);
    Step(2);
    game::WeekProgressionItem& item = *strip.ItemOf(week);
    strip.PlayAnimClearWeek(week);
    Step(12);
    ASSERT_FLOAT_EQ(item.container.get()->transform().localScale().x, 1.5f);
    const engine::Rect peak = engine::ui::RectOf(*item.container.get()).screenRect();
    const engine::Rect box = clip.screenRect();
    ASSERT_GT(peak.width, 0) << "laid out";
    EXPECT_GE(peak.x, box.x);
    EXPECT_GE(peak.y, box.y);
    EXPECT_LE(peak.x + peak.width, box.x + box.width);
    EXPECT_LE(peak.y + peak.height, box.y + box.height);
    Step(14);
  }
}

TEST_F(WeekArtTest, AStripNameTooLongForOneLineKeepsEveryWord) {
  OpenStoryOn(3);
  Step(2);
  game::WeekProgressionItem& item = *game::WeekProgressionUI::ins.get()->ItemOf(1);
  EXPECT_EQ(item.weekName.get()->text(), "Vela Brightwire");
}

}  // namespace
