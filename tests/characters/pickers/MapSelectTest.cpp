// The stage picker: the list of stages it builds, the ad offer of a stage, the small and the
// full preview, and a stage that waits for its pack or cannot be found.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/pickers/MapSelect.h"
#include "characters/pickers/StagePickerParts.h"
#include "engine/core/Templates.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/characters/Character.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

using game::MapSelect;
using game::MapSelectCell;
using game::SongPtr;

// The least a level controller needs. Its list update does nothing, so the songs a test sets stay
// as they are.
class Level final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

/// Packs arrive when the test says so; built-in maps are there at once.
class ScriptedDelivery final : public game::AssetDeliveryDownload {
 public:
  // One switch for all packs: setting it back to false makes them all missing again.
  bool arrived = false;
  // Counts only songs that need a pack; built-in ones return before it.
  int requests = 0;
  // A built-in song, or none, finishes at once. Any other is counted once and then waits until
  // arrived turns true. The wait condition is a local of the coroutine, so it lives across the
  // suspension.
  engine::Routine CheckAndDownloadMap(SongPtr song) override {
    if (!song || song->isIncludeInBuild) co_return;
    ++requests;
    engine::Until done([this] { return arrived; });
    co_await done;
  }
  bool IsLoaded(const game::Song& song) override { return song.isIncludeInBuild || arrived; }
  // Null until the song counts as loaded, then the template under maps/ with the song's id. A
  // built-in song passes this check even if no such template was registered, which is how the
  // missing stage is made.
  engine::ObjectTemplatePtr GetMap(const game::Song& song) override {
    return IsLoaded(song) ? engine::LoadResourceTemplate("maps/" + song.id) : nullptr;
  }
  // Unlike IsLoaded, this ignores the song: even a built-in one is not called downloaded before
  // the switch is set.
  bool IsDownloaded(const game::Song&) const override { return arrived; }
};

// The texts come from the id, so a cell for "city" reads "Singer of city", a dashed line, then
// "Name of city". A song outside the build also gets another week.
SongPtr MakeSong(const std::string& id, bool selectable, const std::string& icon = "", bool inBuild = true) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Name of " + id;
  s->singer = "Singer of " + id;
  s->isSelectBackground = selectable;
  s->opCharacterIcon = icon;
  s->isIncludeInBuild = inBuild;
  s->weekId = inBuild ? "week1" : "week3";
  return s;
}

// Runs the real stage picker on the popup fixture's canvas with a scripted level and delivery.
// SetSongs comes before Picker, and a dozen frames after it let the list build before a test looks
// for its cells.
class MapSelectTest : public testsupport::PopupTest {
 protected:
  MapSelectTest() {
    level = &scene().Create("Level").AddComponent<Level>();
    // The picker reaches the level and the delivery through these static pointers, so they are set
    // before a picker is made and cleared in the destructor, where their objects go too.
    game::LevelController::ins = level;
    delivery = &scene().Create("Delivery").AddComponent<ScriptedDelivery>();
    game::AssetDeliveryDownload::ins = delivery;
    game::RegisterStageCell(eng().templates());
    // Only these three stages can be shown. Songs such as "late" or "lost" can have a cell but no
    // stage behind it.
    for (const char* id : {"default-map", "city", "pack-stage"})
      eng().templates().Register(std::string("maps/") + id, [](engine::GameObject& o) {
        auto& map = o.AddComponent<game::MapData>();
        // Gives each stage a character, so a test can see that the preview hides it.
        map.myPlayer = &o.scene().Create("hero", &o).AddComponent<game::Character>();
      });
  }
  ~MapSelectTest() override {
    game::LevelController::ins = nullptr;
    game::AssetDeliveryDownload::ins = nullptr;
  }

  /// The picker on the canvas: the cell row, the show area, the Use and ad buttons and the
  /// small preview, as the panel gives them.
  MapSelect& Picker() {
    // Relies on the popup fixture having made an object named "Canvas".
    engine::GameObject& canvas = *scene().Find("Canvas");
    engine::GameObject& pages = scene().Create("Pages", &canvas);
    MapSelect& p = game::MakeStagePicker(pages);
    p.tParentIcon = &engine::ui::CreateRect(p.gameObject(), "Cells").gameObject();
    p.previewParent = &scene().Create("Show");
    p.gButtonUse = &engine::ui::CreateButton(p.gameObject(), "Use", "Use").gameObject();
    engine::ui::Button& ad = engine::ui::CreateButton(p.gameObject(), "Ad", "");
    p.gButtonUnlockAds = &ad.gameObject();
    // Comes last, when the row, the show area and both buttons are already set on the picker.
    game::FinishStagePage(p, engine::ui::CreateRect(canvas, "Window").gameObject(), game::screens::ScreenArt::Load());
    return p;
  }
  std::vector<MapSelectCell*> Cells(const MapSelect& p) const {
    std::vector<MapSelectCell*> out;
    // A cell of another type becomes null and keeps its place, so the list test can report it;
    // Cell skips such entries.
    for (game::CharacterSelectCell* c : p.Cells()) out.push_back(dynamic_cast<MapSelectCell*>(c));
    return out;
  }
  MapSelectCell& Cell(const MapSelect& p, const std::string& id) const {
    for (MapSelectCell* c : Cells(p))
      if (c && c->characterModel == id) return *c;
    throw std::runtime_error("no cell " + id);
  }
  /// The catalogue and the level state's list alike.
  void SetSongs(std::vector<SongPtr> songs) {
    // Copied first and moved second: the other way round, the catalogue would get an emptied list.
    level->songData.listSong = songs;
    level->listSong = std::move(songs);
  }
  // Looks at the object's own switch and leaves its parents out.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get()->activeSelf(); }
  // The name of the stage on show, such as "maps/city", or "none" without a preview.
  static std::string Shown(const MapSelect& p) {
    const engine::GameObject* shown = p.preview.get();
    return shown ? shown->name() : std::string("none");
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  Level* level;
  ScriptedDelivery* delivery;
};

TEST_F(MapSelectTest, TheListIsTheDefaultStageThenTheSelectableOfflineSongsInOrder) {
  struct Row {
    const char* name;
    std::vector<SongPtr> songs;
    std::vector<std::string> ids;
  };
  // Of the four songs in the first row, "plain" is not selectable and "pack-stage" has no pack
  // yet, so "city" and "late" follow the default stage. With no selectable song the default stage
  // stands alone.
  const Row rows[] = {
      {"selectable songs",
       {MakeSong("city", true, "chars/icons/none"), MakeSong("plain", false), MakeSong("pack-stage", true, "", false),
        MakeSong("late", true)},
       {"default-map", "city", "late"}},
      {"no selectable stage", {MakeSong("plain", false)}, {"default-map"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SetSongs(r.songs);
    MapSelect& p = Picker();
    Step(12);
    std::vector<std::string> ids;
    for (MapSelectCell* c : Cells(p)) ids.push_back(c ? c->characterModel : "not a stage cell");
    EXPECT_EQ(ids, r.ids) << "a song whose pack is not on the device is left out";
    const MapSelectCell& standard = *Cells(p).front();
    // The default stage has a title over the dashes and an empty line below, unlike a song's
    // singer and name.
    EXPECT_EQ(standard.text.get()->text(), "Default Map\n-----------\n");
    if (r.ids.size() > 1) {
      const MapSelectCell& city = Cell(p, "city");
      EXPECT_EQ(city.text.get()->text(), "Singer of city\n-----------\nName of city");
      EXPECT_FALSE(city.image.get()->gameObject().activeSelf()) << "an icon that cannot be read hides the picture";
    }
    EXPECT_EQ(p.InUseId(), "default-map");
    // Each row makes its own picker on the same canvas, so the old one goes before the next row
    // begins.
    engine::Destroy(&p.gameObject());
    Step();
  }
}

TEST_F(MapSelectTest, ALockedStageWithoutAPriceOffersTheAdWhateverItsAdsFlag) {
  SetSongs({MakeSong("city", true)});
  MapSelect& p = Picker();
  Step(12);
  struct Row {
    bool locked, adsFlag;
    int coin;
    bool offered;
  };
  // The first two rows differ only in the ads flag and both offer the ad. A price of 1 coin takes
  // the offer away, and so does owning the stage.
  const Row rows[] = {{true, true, 0, true}, {true, false, 0, true}, {true, false, 1, false}, {false, false, 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "locked " << r.locked << " flag " << r.adsFlag << " coin " << r.coin);
    // Writing 0 locks the stage again, so a row does not depend on the one before it.
    game::ProgressPrefs::SetEventCharacterUnlocked("MAP-", "city", r.locked ? 0 : 1);
    MapSelectCell& city = Cell(p, "city");
    // Changed on the cell itself, where the click that follows reads them.
    city.canUnlockByAds = r.adsFlag;
    city.coin = r.coin;
    p.OnCellClick(city);
    Step(2);
    EXPECT_EQ(Shown(p.gButtonUnlockAds), r.offered);
  }
}

TEST_F(MapSelectTest, TheDefaultStageShowsAtOnceAnotherWaitsForThePreviewButton) {
  SetSongs({MakeSong("city", true)});
  MapSelect& p = Picker();
  Step(12);
  EXPECT_EQ(Shown(p), "maps/default-map") << "the stage in use shows when the list is built";
  EXPECT_FALSE(Shown(p.previewContainer));

  p.OnCellClick(Cell(p, "city"));
  Step(4);
  EXPECT_EQ(Shown(p), "none") << "a click loads nothing";
  EXPECT_TRUE(Shown(p.previewContainer));
  EXPECT_TRUE(Shown(p.buttonPreview));
  EXPECT_EQ(p.textInfo.get()->text(), "Singer of city\n-----------\nName of city");

  // Only this call loads the stage; the click before it just filled the small preview with the
  // song's text.
  p.PreviewMap();
  Step(4);
  EXPECT_EQ(Shown(p), "maps/city");
  EXPECT_FALSE(Shown(p.previewContainer)) << "the full preview replaces the small one";
  const auto* stage = p.preview.get()->GetComponent<game::MapData>();
  EXPECT_FALSE(stage->myPlayer->gameObject().activeSelf()) << "a stage shows without its characters";
  EXPECT_EQ(prefs.GetString("MAP-InUseCharacter", ""), "default-map") << "previews use nothing";
}

TEST_F(MapSelectTest, APackStageWaitsForItsDownloadAndAClickStopsTheWait) {
  SetSongs({MakeSong("city", true)});
  MapSelect& p = Picker();
  Step(12);
  // A stage whose pack is still to come.
  const SongPtr packSong = MakeSong("pack-stage", true, "", false);
  // Added after the list was built, as the list leaves out packs that are not on the device. The
  // song joins the level's list and then gets a cell by hand.
  level->listSong.push_back(packSong);
  auto& cells = *p.tParentIcon.get()->GetComponent<game::MapSelectListLoad>();
  MapSelectCell& pack = *cells.AddMapCell(*packSong);
  p.OnCellClick(pack);
  Step(2);
  p.PreviewMap();
  // Ten frames of waiting must still make only one request.
  Step(10);
  EXPECT_EQ(delivery->requests, 1);
  EXPECT_TRUE(p.isMapPreviewRunning());
  EXPECT_EQ(Shown(p), "none");
  EXPECT_TRUE(Shown(p.previewContainer)) << "the small preview stays while the pack comes";
  delivery->arrived = true;
  Step(3);
  EXPECT_EQ(Shown(p), "maps/pack-stage");

  // Takes the pack away again, so that the next preview of this stage has to wait once more. The
  // built-in city is not affected.
  delivery->arrived = false;
  p.OnCellClick(Cell(p, "city"));
  Step(2);
  p.PreviewMap();  // built in: shows at once
  Step(2);
  EXPECT_EQ(Shown(p), "maps/city");
  p.OnCellClick(pack);
  Step(2);
  p.PreviewMap();
  Step(2);
  ASSERT_TRUE(p.isMapPreviewRunning());
  // The check follows with no frame between, so the click itself must stop the wait.
  p.OnCellClick(Cell(p, "city"));
  EXPECT_FALSE(p.isMapPreviewRunning()) << "a click stops the running stage preview";
  // This would have let the stopped preview finish; a few frames later there must still be no
  // stage.
  delivery->arrived = true;
  Step(4);
  EXPECT_EQ(Shown(p), "none") << "the stopped preview never shows";
}

TEST_F(MapSelectTest, AMissingStageIsLoggedAndLeavesTheSmallPreviewUp) {
  // The song counts as built in, so there is no download to wait for, but no template "maps/lost"
  // was registered.
  SetSongs({MakeSong("lost", true)});
  MapSelect& p = Picker();
  Step(12);
  // Starts before the click, so it catches whatever the click or the preview logs.
  testsupport::LogCapture log;
  p.OnCellClick(Cell(p, "lost"));
  Step(2);
  p.PreviewMap();
  Step(4);
  EXPECT_TRUE(log.Contains("Character selection khong ton tai trong Resources/maps: check the model id \"lost\""));
  EXPECT_FALSE(p.isMapPreviewRunning()) << "the preview ends";
  EXPECT_EQ(Shown(p), "none");
  EXPECT_TRUE(Shown(p.previewContainer));
}

}  // namespace
