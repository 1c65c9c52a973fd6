// The characters panel of mode select: the button, the tabs over their pickers, the shared
// name / description / button slot following the page on show, Use filling the slot the
// battle reads, the ad and event-only cells, and the ways out (back button, back key).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "characters/pickers/CharacterResourceCollectionController.h"
#include "characters/screens/CharacterPanel.h"
#include "characters/screens/CharacterPanelScreen.h"
#include "characters/screens/CharacterPanelTabs.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/SceneChangeUpkeep.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/scenes/SceneController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/screens/ScreensFixture.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

namespace {

using game::CharacterPanel;
using game::CharacterResourceCollectionController;
using game::CharacterSelect;
using game::SelectedCharacterResource;
using platform::AdKind;
using platform::AdScript;

// A small cast in the collection's own format. Ana, first among the heroes, stands behind the
// default hero slot; Bo can be unlocked by an ad; Cy has no ad offer and so comes from events
// only.
constexpr const char* kCast = R"({
  "heroes": [{"id": "ana", "name": "Ana", "description": "Ana hums along"},
             {"id": "bo", "name": "Bo", "description": "Bo drums on anything"},
             {"id": "cy", "name": "Cy", "canUnlockByAds": false}],
  "partners": [{"id": "pia", "name": "Pia"}, {"id": "pix", "name": "Pix"}],
  "opponents": [{"id": "oz", "name": "Oz"}]
})";

// Builds the real mode select scene and adds the characters panel over the small cast. Most tests
// load it, press the button and work through the panel's pages, then check what is shown, the
// static slots the battle reads and the stored preferences.
class CharacterPanelTest : public screenstest::ScreensTest {
 protected:
  // The cast is a member because the scene extension below hands out a pointer to it each time the
  // scene is loaded.
  CharacterPanelTest() : cast_(game::ResourceManager::FromCollectionJson(kCast, "test cast")) {
    // Both slots are static, so they are emptied before and after each test; the switch for the
    // button is saved for the same reason.
    SelectedCharacterResource::Hero.reset();
    SelectedCharacterResource::Partner.reset();
    saved_ = game::GameConfig::showCharacterSelect;
    game::RegisterCharacterPanelCell(eng().templates());
    // Every character of the cast gets a bare model, so an owned one has something to show without
    // any art.
    for (const auto& r : cast_.allCharacters)
      eng().templates().Register(r->TemplateName(), [](engine::GameObject& o) { o.AddComponent<game::Character>(); });
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<game::ModeSelectController>);
    // Loading the scene first builds mode select and then runs this, which puts the button and the
    // panel on it.
    eng().scenes().Extend("ModeSelect2", [this](engine::Scene& s) { game::DressModeSelectCharacters(s, &cast_); });
  }
  ~CharacterPanelTest() override {
    game::GameConfig::showCharacterSelect = saved_;
    SelectedCharacterResource::Hero.reset();
    SelectedCharacterResource::Partner.reset();
  }

  void Load() {
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
  // Looked up on each call, since loading the scene again replaces the panel. Throws when there is
  // none.
  CharacterPanel& panel() {
    engine::GameObject* o = world().activeScene().Find("CharactersPanel");
    if (!o) throw std::runtime_error("no panel");
    return *o->GetComponent<CharacterPanel>();
  }
  void OpenPanel() {
    Load();
    Press("Characters");
    Step(4);
  }
  // Page 0 holds the heroes and page 1 the partners, in the order of the tabs.
  CharacterSelect& picker(int page) { return *panel().pages[static_cast<std::size_t>(page)].picker.get(); }
  game::CharacterSelectCell& Cell(int page, const std::string& id) {
    for (game::CharacterSelectCell* c : picker(page).Cells())
      if (c->characterModel == id) return *c;
    throw std::runtime_error("no cell " + id);
  }
  // Goes straight to the picker's handler, then gives the preview four frames to appear.
  void Click(int page, const std::string& id) {
    picker(page).OnCellClick(Cell(page, id));
    Step(4);
  }
  // Throws for an unknown name, so a false from Shown means that the object exists but is hidden,
  // never that the name was misspelt.
  engine::GameObject& Part(const std::string& name) {
    engine::GameObject* o = world().activeScene().Find(name);
    if (!o) throw std::runtime_error("no " + name);
    return *o;
  }
  // Counts the parents too: a visible button inside a closed panel is not shown.
  bool Shown(const std::string& name) { return Part(name).activeInHierarchy(); }
  std::string SlotId(const std::optional<game::CharacterResourceBinder>& slot) const {
    return slot && slot->resource ? slot->resource->id : "<none>";
  }

  game::ResourceManager cast_;
  int saved_ = 1;
};

TEST_F(CharacterPanelTest, ButtonFollowsTheRemoteSwitch) {
  for (int on : {1, 0}) {
    SCOPED_TRACE(on);
    // Set before the load, as the button's visibility is checked on a freshly built scene.
    game::GameConfig::showCharacterSelect = on;
    Load();
    EXPECT_EQ(Shown("Characters"), on > 0);
  }
}

TEST_F(CharacterPanelTest, ButtonOpensTheHeroTabWithTheInUseHeroShownAndBackReturns) {
  OpenPanel();
  ASSERT_TRUE(panel().isOpen());
  EXPECT_EQ(panel().shownPage(), 0);
  EXPECT_FALSE(Shown("ArtColumn")) << "the mode grid is hidden behind the panel";
  // The default slot stands first; the character it stands for is not listed twice.
  ASSERT_EQ(picker(0).Cells().size(), 3u);
  // Three heroes plus the default slot would make four cells; Ana goes as the twin of the slot,
  // which leaves three. The slot's cell has its own id but shows Ana's name and text.
  EXPECT_TRUE(Cell(0, "default-hero").isInUse);
  ASSERT_NE(picker(0).preview.get(), nullptr);
  EXPECT_NE(picker(0).preview->GetComponent<game::Character>(), nullptr);
  EXPECT_EQ(panel().pages[0].stand->activeSelf(), true);
  EXPECT_EQ(picker(0).tName->text(), "Ana");
  EXPECT_EQ(picker(0).tDescription->text(), "Ana hums along");
  EXPECT_TRUE(Shown("InUsePlate")) << "the hero in use wears the plate, not a Use button";
  EXPECT_FALSE(Shown("Use"));

  // Leaving must bring back the mode grid and also hide the world objects that carry the models,
  // which do not sit on the panel itself.
  Press("Back");
  Step(2);
  EXPECT_FALSE(panel().gameObject().activeSelf());
  EXPECT_TRUE(Shown("ArtColumn"));
  EXPECT_FALSE(Shown("CharacterWorld"));
}

TEST_F(CharacterPanelTest, EachTabShowsOnlyItsPickerItsStandAndItsHeader) {
  OpenPanel();
  const auto rows = game::CharacterPanelTabs();
  ASSERT_EQ(panel().pages.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].label);
    panel().ShowPage(static_cast<int>(i));
    Step(2);
    EXPECT_EQ(picker(static_cast<int>(i)).selectId, rows[i].selectId);
    // For each page on show, all pages are checked: exactly one tab may be active and one picker
    // switched on. A stand left standing by another page would show through.
    for (std::size_t j = 0; j < rows.size(); ++j) {
      const CharacterPanel::Page& page = panel().pages[j];
      EXPECT_EQ(page.tab->active, i == j) << "tab " << rows[j].label;
      EXPECT_EQ(page.picker->gameObject().activeSelf(), i == j) << "picker " << rows[j].label;
      if (i != j) {
        EXPECT_FALSE(page.stand->activeSelf()) << "stand " << rows[j].label;
      }
    }
  }
}

TEST_F(CharacterPanelTest, UseOnThePartnerTabFillsThePartnerSlotOnly) {
  OpenPanel();
  // Stored before the page is first shown, so pix is already owned when it is clicked and Use can
  // appear.
  game::ProgressPrefs::SetEventCharacterUnlocked("PT-", "pix", 1);
  panel().ShowPage(1);
  Step(4);
  EXPECT_EQ(picker(1).gameObject().name(), CharacterResourceCollectionController::kPartnerPicker);
  Click(1, "pix");
  // The slot was filled with the default partner when the page opened; the click on pix must leave
  // it so.
  EXPECT_EQ(SlotId(SelectedCharacterResource::Partner), "default-partner") << "a click only previews";
  ASSERT_TRUE(Shown("Use"));
  Press("Use");
  Step(2);
  EXPECT_EQ(SlotId(SelectedCharacterResource::Partner), "pix");
  // The partner's key has the PT- prefix and the hero's has none, so using a partner cannot
  // overwrite the hero.
  EXPECT_EQ(prefs_.GetString("PT-InUseCharacter", ""), "pix");
  EXPECT_EQ(prefs_.GetString("InUseCharacter", ""), "default-hero") << "the hero stays";
  EXPECT_FALSE(Shown("Use"));
  EXPECT_TRUE(Shown("InUsePlate"));
  EXPECT_TRUE(Sent("Game:PT-CharacterSelect:pix"));
}

TEST_F(CharacterPanelTest, WatchedAdUnlocksUsesAndShowsTheLockedHero) {
  OpenPanel();
  Click(0, "bo");
  ASSERT_TRUE(Shown("Unlock"));
  EXPECT_EQ(Part("Unlock").GetComponentInChildren<engine::ui::Text>(true)->text(), "FREE");
  EXPECT_TRUE(Shown("Avatar")) << "a locked hero shows its icon";
  EXPECT_EQ(picker(0).preview.get(), nullptr);

  // The ad is scripted to load and to be watched to the end before the manager is made afresh, so
  // an ad is ready when Unlock is pressed.
  primary_.Release(AdKind::Rewarded);
  primary_.Script(AdKind::Rewarded, AdScript{.outcome = platform::AdShowEnd::Completed});
  testsupport::FreshAdsManager([this](int n) { Step(n); });
  Press("Unlock");
  // Gives the ad time to end and the reward to be carried out. One watched ad does three things:
  // it unlocks bo, puts bo in use and swaps the icon for the model.
  Step(12);
  EXPECT_TRUE(picker(0).IsUnlocked("bo"));
  EXPECT_EQ(prefs_.GetString("InUseCharacter", ""), "bo");
  EXPECT_EQ(SlotId(SelectedCharacterResource::Hero), "bo");
  ASSERT_NE(picker(0).preview.get(), nullptr) << "now owned, the model replaces the icon";
  EXPECT_EQ(picker(0).preview->GetComponent<game::Character>() != nullptr, true);
  EXPECT_FALSE(Shown("Avatar"));
  EXPECT_FALSE(Shown("Unlock"));
}

TEST_F(CharacterPanelTest, EventOnlyHeroShowsTheGuideAndNoButton) {
  OpenPanel();
  Click(0, "cy");
  EXPECT_EQ(picker(0).tName->text(), "Cy");
  auto* guide = Part("Guide").GetComponent<engine::ui::Text>();
  // With no ad and no ownership, the guide stands where a button would be, and all three buttons
  // and plates stay hidden.
  EXPECT_EQ(guide->text(), CharacterResourceCollectionController::kEventOnlyGuide);
  EXPECT_FALSE(Shown("Unlock"));
  EXPECT_FALSE(Shown("Use"));
  EXPECT_FALSE(Shown("InUsePlate"));
}

TEST_F(CharacterPanelTest, SharedSlotFollowsThePageOnShow) {
  OpenPanel();
  Click(0, "bo");  // locked: icon and FREE
  // The avatar, the texts and the buttons are shared by the pages, so what the locked hero left
  // there must go when the partners come up.
  panel().ShowPage(1);
  Step(4);
  EXPECT_FALSE(Shown("Avatar")) << "the partner in use is a model";
  EXPECT_FALSE(Shown("Unlock"));
  EXPECT_EQ(picker(1).tName->text(), "Pia");
  // Coming back restores the hero that was last clicked, still locked, and not the one in use.
  panel().ShowPage(0);
  Step(4);
  EXPECT_EQ(picker(0).tName->text(), "Bo");
  EXPECT_TRUE(Shown("Avatar"));
  EXPECT_TRUE(Shown("Unlock"));
}

TEST_F(CharacterPanelTest, BackKeyClosesThePanelWithoutAskingToQuit) {
  OpenPanel();
  // The first press of the key is taken by the open panel. The second finds it closed and reaches
  // the question about quitting.
  eng().app().backPressed.Invoke();
  Step(2);
  EXPECT_FALSE(panel().gameObject().activeSelf());
  auto* exit = world().FindObjectOfType<game::ExitGamePopup>();
  ASSERT_NE(exit, nullptr);
  EXPECT_FALSE(exit->shown());
  eng().app().backPressed.Invoke();
  Step(1);
  EXPECT_TRUE(exit->shown()) << "with the panel closed the key asks again";
}

// No scene was loaded here, so the active one lacks the parts the panel needs. The result is null
// and one log line, not a half-built panel.
TEST_F(CharacterPanelTest, ScreenWithoutModeSelectPartsGetsNoPanel) {
  engine::Scene& scene = world().activeScene();
  testsupport::LogCapture log;
  EXPECT_EQ(game::DressModeSelectCharacters(scene, &cast_), nullptr);
  EXPECT_EQ(log.Count("not a mode-select screen"), 1);
}

// The default slot already stands for the first hero, so listing that hero again would show the
// same character twice. A list without the slot has no twin and keeps "ana".
TEST(PanelCollectionTest, DropsOnlyTheTwinOfTheDefaultSlot) {
  const auto withSlot = game::ResourceManager::FromCollectionJson(kCast, "cast").HeroCollection();
  struct Row {
    const char* name;
    game::CharacterResourceCollectionPtr in;
    std::vector<std::string> ids;
  };
  auto plain = std::make_shared<game::CharacterResourceCollection>();
  for (const char* id : {"ana", "bo"}) {
    auto r = std::make_shared<game::CharacterResource>();
    r->id = id;
    plain->characterResources.push_back(r);
  }
  const Row rows[] = {{"default slot first", withSlot, {"default-hero", "bo", "cy"}},
                      {"no default slot", plain, {"ana", "bo"}},
                      {"no collection", nullptr, {}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> ids;
    // Used without a null check: even a null collection must come back as an empty one.
    const game::CharacterResourceCollectionPtr out = game::PanelCollection(r.in);
    for (const auto& res : out->characterResources) ids.push_back(res->id);
    EXPECT_EQ(ids, r.ids);
  }
}

// The panel over the generated cast and art, drawn on a software canvas: the hero page's
// icons are frames of each hero's sheet, big pictures that mode select fetches ahead.
const std::filesystem::path kGenerated = [] {
  // The environment variable names the art folder; when unset or empty, the build's generated
  // folder is used.
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return std::filesystem::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

// Uses real pictures and a real texture cache, so the test can count decodes and see which sheets
// are held in memory.
class CharacterPanelArtTest : public screenstest::ScreensTest {
 protected:
  // The render system draws on the canvas's device, so the canvas is declared first and outlives
  // it.
  CharacterPanelArtTest() : canvas_(540, 960), rs_(canvas_.device(), {kGenerated}) {
    // Made here in the body, once the render system it points at exists, and destroyed before that
    // system.
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
    // Draws a frame in each step's render phase, so the texture work tied to drawing moves on as
    // the test steps.
    render_ = eng().AddHook(engine::Phase::Render, [this] { rs_.RenderFrame(); });
    SelectedCharacterResource::Hero.reset();
    game::RegisterCharacterPanelCell(eng().templates());
    game::RegisterCharacterTemplates(eng().templates(), game::ResourceManager::Generated());
    // An empty scene to go to, so that each row can enter mode select anew.
    eng().scenes().Register("Other", [](engine::Scene&) {});
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<game::ModeSelectController>);
    eng().scenes().Extend("ModeSelect2", [](engine::Scene& s) { game::DressModeSelectCharacters(s); });
  }
  ~CharacterPanelArtTest() override {
    // The test may leave the budget at 0, so the normal one is put back.
    rs_.textures().SetUploadBudget(engine::UploadBudget::kBytesPerFrame);
    SelectedCharacterResource::Hero.reset();
  }
  void SetUp() override {
    // Without the generated art there is nothing to measure. Skipping in SetUp keeps the test body
    // from running.
    if (!std::filesystem::exists(kGenerated / "chars" / "collection.json")) GTEST_SKIP() << "no generated cast";
  }
  CharacterPanel& panel() {
    engine::GameObject* o = world().activeScene().Find("CharactersPanel");
    if (!o) throw std::runtime_error("no panel");
    return *o->GetComponent<CharacterPanel>();
  }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  std::optional<engine::ui::UiSystem> ui_;
  engine::Connection render_;
};

// Each row comes from another scene whose load let every sheet go (the upkeep releases what
// nothing holds), so opening the panel would decode the heroes' sheets in its frame. Opened
// before the sheets are up (one upload step a frame), the cells show their icons all the same:
// what is not up yet goes up at once.
TEST_F(CharacterPanelArtTest, TheHeroPagesSheetsAreFetchedWithModeSelectAndItsFirstFrameShowsEveryIcon) {
  engine::SceneChangeUpkeep upkeep(eng(), &rs_.textures());
  struct Case {
    const char* what;
    bool settled;  // every fetch in before the panel opens
  };
  for (const Case& c : {Case{"the sheets in before the panel opens", true},
                        Case{"opened while the sheets are on their way", false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(eng().scenes().LoadScene("Other"));
    Step(2);
    // What the last row's panel held goes with its scene (and the slot its page filled).
    SelectedCharacterResource::Hero.reset();
    // Runs after the slot is emptied, as a hero still held there could keep its picture in the
    // cache.
    rs_.textures().ReleaseUnused();
    const game::CharacterResourceCollectionPtr heroes =
        game::PanelCollection(game::ResourceManager::Generated().HeroCollection());
    // The first hero is left out of the last sheet check, so a single hero would make that check
    // pass without looking at anything.
    ASSERT_GE(heroes->characterResources.size(), 2u);
    // Makes sure that each row starts without the sheets; one left over would hide a decode or a
    // missing fetch.
    for (const auto& hero : heroes->characterResources)
      ASSERT_FALSE(rs_.textures().Contains(game::CharacterSheetPicture(hero->ArtId()))) << hero->id << " let go";
    // With 0 the uploads crawl, which keeps some sheets on their way when the panel opens in the
    // second row.
    rs_.textures().SetUploadBudget(c.settled ? engine::UploadBudget::kBytesPerFrame : 0);
    ASSERT_TRUE(eng().scenes().LoadScene("ModeSelect2"));
    Step(1);
    // Runs for the settled row only. The short sleep gives the fetches real time, and the limit of
    // 5000 rounds turns a stuck fetch into a failed check below and not an endless test.
    for (int i = 0; c.settled && i < 5000 && rs_.textures().prefetching() != 0; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Confirms that the row really is in the state it claims before the panel is opened.
    if (c.settled) ASSERT_EQ(rs_.textures().prefetching(), 0u);
    else ASSERT_NE(rs_.textures().prefetching(), 0u) << "some sheets still on their way";

    // Taken right before the press, so any decode made by opening the panel shows up as a
    // difference.
    const std::size_t before = rs_.textures().decodeCount();
    Press("Characters");
    ASSERT_TRUE(panel().isOpen());
    ASSERT_EQ(panel().shownPage(), 0);
    // Read with no step after the press, so these checks see the cells just as the panel's first
    // frame has them.
    const std::vector<game::CharacterSelectCell*> cells = panel().pages[0].picker->Cells();
    ASSERT_EQ(cells.size(), heroes->characterResources.size());
    for (game::CharacterSelectCell* cell : cells) {
      SCOPED_TRACE(cell->characterModel);
      ASSERT_NE(cell->sprite, nullptr) << "every cell has its icon on the panel's first frame";
      ASSERT_NE(cell->sprite->texture, nullptr);
      EXPECT_FALSE(cell->sprite->texture->placeholder());
    }
    // Only the settled row promises this; in the other, opening may have to finish what the
    // fetches had not.
    if (c.settled) {
      EXPECT_EQ(rs_.textures().decodeCount(), before) << "no sheet decoded as the panel opened";
    }
    // After one frame the image on each cell must carry the same sprite as the cell itself.
    Step(1);
    for (game::CharacterSelectCell* cell : cells) {
      auto* icon = dynamic_cast<engine::ui::Image*>(cell->image.get());
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->sprite, cell->sprite) << cell->characterModel << "'s icon drawn in its cell";
    }
    // The icons are cut from the sheets, which neither mode select nor the panel holds whole:
    // a cell's texture is its icon with a small margin, not a sheet.
    for (const auto& hero : heroes->characterResources) {
      SCOPED_TRACE(hero->id);
      if (hero == heroes->characterResources.front()) continue;  // chosen: the show window animates it
      EXPECT_FALSE(rs_.textures().Contains(game::CharacterSheetPicture(hero->ArtId()))) << "whole sheet held";
    }
    for (game::CharacterSelectCell* cell : cells) {
      SCOPED_TRACE(cell->characterModel);
      const engine::Sprite& icon = *cell->sprite;
      // The texture may exceed the icon by at most 80 pixels each way: a 100 pixel wide icon
      // allows 180. A whole sheet with many frames would be far larger.
      EXPECT_LE(icon.texture->width(), icon.rect.width + 80);
      EXPECT_LE(icon.texture->height(), icon.rect.height + 80);
    }
  }
}

}  // namespace
