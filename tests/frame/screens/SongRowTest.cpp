// The art kit's song row: a name never wraps or breaks mid-word, every badge stays inside the
// row, and what a row reads for a song (stars, lock, ads left, download need).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/screens/SongRow.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/views/Song.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

using game::screens::SongRow;
using game::screens::SongRowInfo;

// The ellipsis takes three bytes in UTF-8, which is why the cut checks below compare and strip
// exactly three chars.
constexpr const char* kEllipsis = "\xE2\x80\xA6";
constexpr float kRowWidth = 568;

// Allows half a unit of layout rounding on each of the four sides. With an outer right edge at
// 568, an inner edge at 568.4 still counts as inside and one at 568.6 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}

class SongRowTest : public testsupport::PopupTest {
 protected:
  // The rows' parent is built on a canvas of its own. The column gets the width of a real row,
  // because where a name is cut and where a badge lands both depend on that width.
  SongRowTest() : install_(prefs_) {
    column_ = &engine::ui::CreateRect(engine::ui::CreateCanvas("Rows").gameObject(), "Column").gameObject();
    // As wide as the rows of the song list (the canvas here is narrower: only rectangles count).
    engine::ui::RectOf(*column_).Place({0.5f, 0.5f}, {kRowWidth, 600});
  }

  // Makes a row under the shared column and gives it a fixed size, so the rectangles read later
  // have known bounds. The row stays in the column until the caller destroys it.
  SongRow& Row(float controlsWidth, float y = 0) {
    SongRow& row = game::screens::MakeSongRow(*column_, "Row", art_, controlsWidth);
    engine::ui::RectOf(row.gameObject()).Place({0.5f, 1}, {kRowWidth, game::screens::kSongRowHeight}, {0, y - 70});
    return row;
  }

  // Must stay declared before install_, which is built from it and is destroyed first.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  game::screens::ScreenArt art_;
  engine::GameObject* column_ = nullptr;
};

TEST_F(SongRowTest, ANameStaysOnOneLineAndIsCutOnlyAfterAWholeWord) {
  struct Case {
    const char* name;
    bool multiWord;
  };
  // One short word, two names with spaces and one long word without a space, so that the uncut,
  // cut-at-a-word and nowhere-to-cut paths can each be met.
  const Case cases[] = {{"Crush", false},
                        {"Static Crush - Vela / Brightwire", true},
                        {"A Very Long Song Name That Goes On And On", true},
                        {"Supercalifragilisticexpialidocious", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SongRow& row = Row(128);
    SongRowInfo info;
    info.index = "1";
    info.name = c.name;
    info.singer = "Vela / Brightwire and the Long Singer Names";
    row.Show(info, "song");
    // Text and rectangles are read only after these frames, once the row has been laid out with
    // the new strings.
    Step(3);
    // The same rules are checked for the name and the singer. The singer text is long in each
    // case, so it puts the row under pressure even beside a short name.
    for (game::OneLineText* fit : {row.songName.get(), row.singer.get()}) {
      ASSERT_NE(fit, nullptr);
      auto* label = fit->gameObject().GetComponent<engine::ui::Text>();
      ASSERT_EQ(label->block().lines.size(), 1u) << label->text();
      EXPECT_LE(label->block().width, label->rectTransform().screenRect().width + 1) << label->text();
      const std::string shown = label->text(), full = fit->fullText();
      if (shown == full) continue;
      // Guards the substr below: with fewer than three chars, size() - 3 would wrap around to a
      // huge unsigned position and throw.
      ASSERT_GE(shown.size(), 3u);
      ASSERT_EQ(shown.substr(shown.size() - 3), kEllipsis) << shown;
      const std::string head = shown.substr(0, shown.size() - 3);
      // What stands before the ellipsis must be an unchanged beginning of the full text, so its
      // length can serve as an index into that text below.
      ASSERT_EQ(full.compare(0, head.size(), head), 0) << shown;
      // A text with spaces is cut where a word ends (the next letter of the full text is a
      // space or a separator that was trimmed).
      if (full.find(' ') != std::string::npos && head.find(' ') != std::string::npos) {
        // For the singer, a head of "Vela / Brightwire" has 17 chars and full[17] is a space, so
        // it passes. "Vela / Brightwir" has 16 and full[16] is 'e', so it fails. A head without a
        // space is let through, since a single long first word may have to be cut inside.
        EXPECT_TRUE(full[head.size()] == ' ' || full[head.size()] == '-' || full[head.size()] == '/') << shown;
      }
    }
    // Clears the column before the next case adds another row of the same name, and gives the
    // engine a frame to do it.
    engine::Destroy(&row.gameObject());
    Step(1);
  }
}

// Turns on stars, lock, ads left and download need together, the most crowded state a row can
// show, and then compares rectangles. 125 seconds must read as 2 minutes and 5 seconds.
TEST_F(SongRowTest, EveryBadgeOfARowStaysInsideIt) {
  SongRow& row = Row(128);
  SongRowInfo info;
  info.index = "12";
  info.name = "Static Crush";
  info.singer = "Vela / Brightwire";
  info.seconds = 125;
  info.stars = 2;
  info.needsDownload = true;
  info.locked = true;
  info.adsRemaining = 3;
  row.Show(info, "static-crush");
  Step(3);
  ASSERT_TRUE(row.downloadBadge->activeInHierarchy());
  ASSERT_TRUE(row.lockBadge->activeInHierarchy());
  EXPECT_EQ(row.adsRemainText->text(), "x3");
  EXPECT_EQ(row.lengthText->text(), "2:05");
  EXPECT_EQ(row.litStars(), 2);
  EXPECT_FALSE(row.highScore->gameObject().activeInHierarchy()) << "no best score on a locked row";
  const engine::Rect outer = engine::ui::RectOf(row.gameObject()).screenRect();
  int checked = 0;
  for (engine::ui::Graphic* g : row.gameObject().GetComponentsInChildren<engine::ui::Graphic>()) {
    // The row's own graphic is the outer rectangle itself, so comparing it would prove nothing.
    if (&g->gameObject() == &row.gameObject()) continue;
    EXPECT_TRUE(Inside(g->rectTransform().screenRect(), outer)) << g->gameObject().name();
    ++checked;
  }
  // Keeps the loop from passing on an empty list: at least nine graphics besides the row's own
  // must have been compared.
  EXPECT_GT(checked, 8);
  // The singer makes room for the download badge instead of running under it.
  const engine::Rect name = row.singer->gameObject().GetComponent<engine::ui::Text>()->rectTransform().screenRect();
  // Despite its name, the rectangle called name above belongs to the singer label. Its right edge
  // may pass the badge's left edge by at most half a unit.
  const engine::Rect badge = engine::ui::RectOf(*row.downloadBadge).screenRect();
  EXPECT_LE(name.x + name.width, badge.x + 0.5f);

  // Shown on the same row, so this also covers a second Show replacing the text "x3" left by the
  // first.
  info.adsRemaining = -1;  // more ads watched than the song now costs
  row.Show(info, "static-crush");
  EXPECT_EQ(row.adsRemainText->text(), "x0");
}

TEST_F(SongRowTest, ReadsStarsLockAdsLeftAndDownloadNeedFromTheSong) {
  // adsToUnlockSong is a global that other tests read too, so it is put back at the end. The
  // checks in between are EXPECTs, which do not leave the test when they fail, so the restore is
  // still reached.
  const int savedAds = game::GameConfig::adsToUnlockSong;
  game::GameConfig::adsToUnlockSong = 2;
  game::Song song;
  song.id = "far-song";
  song.singer = "Brightwire";
  song.isIncludeInBuild = false;
  platform::Prefs().SetInt("high_score_star_far-song", 5);
  // Three ads watched against a price of two would leave 2 - 3 = -1, and the info must report 0.
  // The song still counts as locked, because watching ads does not by itself set the unlocked flag
  // read here.
  game::ProgressPrefs::SetAdsWatchedForSong(game::GameMode::FreePlay, "far-song", 3);
  const SongRowInfo info = SongRowInfo::For(song, "4", game::GameMode::FreePlay);
  EXPECT_EQ(info.index, "4");
  EXPECT_EQ(info.name, "far-song") << "a song without a name shows its id";
  EXPECT_EQ(info.stars, SongRow::kMaxStars);
  EXPECT_TRUE(info.locked);
  EXPECT_EQ(info.adsRemaining, 0);
  EXPECT_TRUE(info.needsDownload) << "outside the build, pack not on the device";

  song.isIncludeInBuild = true;
  game::ProgressPrefs::SetSongUnlocked(game::GameMode::FreePlay, "far-song", 1);
  // The info is a plain value taken when For is called, so the changed song and preferences need a
  // second call.
  const SongRowInfo built = SongRowInfo::For(song, "4", game::GameMode::FreePlay);
  EXPECT_FALSE(built.needsDownload);
  EXPECT_FALSE(built.locked);
  game::GameConfig::adsToUnlockSong = savedAds;
}

}  // namespace
