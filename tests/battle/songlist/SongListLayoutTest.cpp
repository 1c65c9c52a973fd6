// The song list screen as built: every row keeps its badges (the up direction's ad mark, the
// download badge) inside the row, and long names stay on one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/songlist/StandInSongList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/SongRow.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

// Loads the song list scene with three songs and measures the rows it builds. The fixture installs
// in-memory preferences, registers a level with a fixed list and then loads the scene, in that
// order, because the rows come from that level and those preferences. The songs cover an ordinary
// row, a name too long for its row and a song outside the build. The test then walks the rows and
// compares screen rectangles and text lines.
class FixedLevel final : public game::LevelController {
 public:
  // Left empty so that a rebuild request keeps the three songs the fixture writes straight into
  // listSong.
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 3; }
};

game::SongPtr MakeSong(const std::string& id, const std::string& name, const std::string& singer, bool built) {
  auto song = std::make_shared<game::Song>();
  song->id = id;
  song->songName = name;
  song->singer = singer;
  song->isIncludeInBuild = built;
  return song;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}

class SongListLayoutTest : public testsupport::PopupTest {
 protected:
  SongListLayoutTest() : install_(prefs_) {
    // The level lives in the persistent scene so that loading the list scene does not take it
    // away.
    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<FixedLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    level_->listSong = {MakeSong("static-crush", "Static Crush", "Vela / Brightwire", true),
                        MakeSong("long", "A Song Whose Name Is Far Too Long For Any Row", "Rico and Vela", true),
                        MakeSong("far", "Riptide Circuit", "Brightwire", false)};
    eng().scenes().Register("List", game::BuildStandInSongList);
    eng().scenes().LoadScene("List");
    Step(4);
  }
  ~SongListLayoutTest() override { game::LevelController::ins = {}; }

  // Declared before install_, so the store exists when the installation is built from it and is
  // destroyed after it.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  FixedLevel* level_ = nullptr;
};

TEST_F(SongListLayoutTest, RowsKeepTheirBadgesInsideAndTheirNamesOnOneLine) {
  const auto rows = world().FindObjectsOfType<game::screens::SongRow>();
  ASSERT_EQ(rows.size(), 3u);
  // Gathered over the rows, since a badge needs to show on at least one row, not on each.
  bool sawAdMark = false, sawDownload = false;
  for (game::screens::SongRow* row : rows) {
    SCOPED_TRACE(row->gameObject().name());
    const engine::Rect outer = engine::ui::RectOf(row->gameObject()).screenRect();
    for (engine::ui::Graphic* g : row->gameObject().GetComponentsInChildren<engine::ui::Graphic>()) {
      // The row's own graphic is skipped; the check is about what lies within it.
      if (&g->gameObject() == &row->gameObject()) continue;
      EXPECT_TRUE(Inside(g->rectTransform().screenRect(), outer)) << g->gameObject().name();
      // The name alone is not enough: the parent must be the up direction's object for this to be
      // its ad mark.
      if (g->gameObject().name() == "Lock" && g->gameObject().parent()->name() == "Up") sawAdMark = true;
    }
    if (row->downloadBadge->activeInHierarchy()) sawDownload = true;
    // Counts the lines of the laid-out text, so a long name that wrapped would give 2 here.
    for (game::OneLineText* fit : {row->songName.get(), row->singer.get()})
      EXPECT_EQ(fit->gameObject().GetComponent<engine::ui::Text>()->block().lines.size(), 1u) << fit->fullText();
  }
  EXPECT_TRUE(sawAdMark) << "the up direction is locked on a new save: its ad mark shows";
  EXPECT_TRUE(sawDownload) << "the pack song shows that it must be downloaded";
}

}  // namespace
