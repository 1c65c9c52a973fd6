// The note-skin picker over a small skin list: cells, the guide line, the colour picker and
// the tinted preview.
#include <gtest/gtest.h>

#include <memory>

#include "battle/notes/BoxBase.h"
#include "battle/skins/ListNoteSelect.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

constexpr engine::Color kHalf{1, 1, 1, 0.5f};

// The half alpha lets a test see whether tinting kept a sprite's own alpha or overwrote it with
// the colour's.
void HalfSprite(engine::GameObject& o) { o.AddComponent<engine::SpriteRenderer>().color = kHalf; }

// The constructor registers small templates for the tap area, notes, skins, cells and the picker,
// then builds the widgets the picker is wired to. No picker exists until a test calls Open(), so
// stored preferences and replaced templates can be set up first.
class ListNoteSelectTest : public testsupport::EngineTest {
 protected:
  ListNoteSelectTest() {
    engine::Templates& t = eng().templates();
    t.Register("part/TapArea", [](engine::GameObject& o) {
      auto& tap = o.AddComponent<game::TapAreaController>();
      // Each of the four lanes gets one sprite in layer 1 and one in layer 2. Only layer 1 is
      // expected to take the tint, which is why the two lists are kept apart.
      for (int lane = 0; lane < 4; ++lane) {
        engine::GameObject& s = o.scene().Create("target", &o);
        HalfSprite(s);
        tap.sNotesLayer1.emplace_back(s.GetComponent<engine::SpriteRenderer>());
        engine::GameObject& b = o.scene().Create("backing", &o);
        HalfSprite(b);
        tap.sNotesLayer2.emplace_back(b.GetComponent<engine::SpriteRenderer>());
      }
    });
    // A note has two sprites, one on itself and one on a child, so a tint that reached only the
    // root object would be noticed.
    t.Register("part/Note", [](engine::GameObject& o) {
      o.AddComponent<game::BoxBase>();
      HalfSprite(o);
      HalfSprite(o.scene().Create("child", &o));
    });
    // All three skins share the same parts: one tap area with 4 + 4 sprites and two notes with 2
    // each, 12 sprites per preview. Tests that count tinted sprites depend on these numbers.
    for (const char* id : {"default-note", "gem-note", "event-note"})
      t.Register(std::string("notes/") + id,
                 [](engine::GameObject& o) { game::BuildNoteSkin(o, "part/TapArea", "part/Note", "part/Note"); });
    t.Register("cell", [](engine::GameObject& o) { o.AddComponent<game::CharacterSelectCell>(); });

    engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
    guide = &engine::ui::CreateText(canvas, "Guide", "old text");
    engine::GameObject& pickerObject = scene().Create("ColorPicker");
    colours = &pickerObject.AddComponent<game::ColorPicker>();
    // The sliders run from 0 to 1 and start at 0, so a white reading has to come from the picker
    // setting them.
    for (auto* slider : {&colours->rSlider, &colours->gSlider, &colours->bSlider})
      *slider = &engine::ui::CreateSlider(canvas, "slider", 0, 1, 0);
    cells = &scene().Create("Cells");
    stand = &scene().Create("Stand");

    // The builder runs at Instantiate and reads the fixture's pointers then, so they must be
    // filled before Open().
    t.Register("picker", [this](engine::GameObject& o) {
      auto& p = o.AddComponent<game::ListNoteSelect>();
      p.tParentIcon = cells;
      p.previewParent = stand;
      p.colorPicker = colours;
      p.guideText = guide;
      p.noteResourcePrefab = "cell";
      // The list comes from memory instead of a file, and each load is counted so that a test can
      // prove the cells are not rebuilt.
      p.collectionSource = [this] {
        ++collectionLoads;
        game::ListNoteResourceCollection c;
        // Only event-note has false as its last value, and it is the one skin for which a guide
        // text is expected.
        c.listNotesThemeData = {{"default-note", nullptr, true}, {"gem-note", nullptr, true}, {"event-note", nullptr, false}};
        return c;
      };
    });
  }

  void Open() {
    picker = eng().templates().Instantiate("picker")->GetComponent<game::ListNoteSelect>();
    // The picker builds its cells and first preview over the following frames, so tests read them
    // only after these steps.
    Step(4);
  }
  game::CharacterSelectCell& Cell(const std::string& id) {
    for (auto* c : picker->Cells())
      if (c->characterModel == id) return *c;
    // An unknown id throws, which fails the test at once instead of handing back an invalid
    // reference.
    throw std::runtime_error("no cell " + id);
  }
  void Click(const std::string& id) {
    picker->OnCellClick(Cell(id));
    Step(3);
  }
  // The picker has no alpha slider here, so alpha is filled in as 1 to allow comparing whole
  // colours.
  engine::Color Sliders() const {
    return {colours->rSlider.get()->value(), colours->gSlider.get()->value(), colours->bSlider.get()->value(), 1};
  }
  std::vector<engine::SpriteRenderer*> PreviewSprites() const {
    return picker->preview.get()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  }

  // The store is declared before its installation because members are destroyed in reverse order:
  // the installation must go before the store it was given.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  engine::ui::Text* guide;
  game::ColorPicker* colours;
  engine::GameObject* cells;
  engine::GameObject* stand;
  game::ListNoteSelect* picker = nullptr;
  int collectionLoads = 0;
};

TEST_F(ListNoteSelectTest, OpensOnTheSkinInUseWithItsCellsBuiltOnce) {
  Open();
  ASSERT_EQ(picker->Cells().size(), 3u);
  EXPECT_EQ(picker->SelectedId(), "default-note") << "nothing stored: the built-in skin";
  // Opening the picker with empty preferences also marks the built-in skin as owned, while the
  // others stay locked.
  EXPECT_TRUE(game::ProgressPrefs::IsEventCharacterUnlocked("NOTE-", "default-note"));
  EXPECT_FALSE(game::ProgressPrefs::IsEventCharacterUnlocked("NOTE-", "gem-note"));
  ASSERT_NE(picker->previewTheme.get(), nullptr);
  EXPECT_EQ(Cell("gem-note").characterName, "Gem Note") << "the panel names a skin by its id in words";
  // A second selection pass must reuse the cells: still three of them, not six, and still one load
  // of the list.
  picker->InitSelection();
  Step(4);
  EXPECT_EQ(picker->Cells().size(), 3u);
  EXPECT_EQ(collectionLoads, 1) << "cells are built once per picker";
}

TEST_F(ListNoteSelectTest, ColourPickerFollowsTheSelectedSkin) {
  game::ProgressPrefs::SetNoteColor("event-note", {0.3f, 0.6f, 0.9f, 1});
  struct Row {
    const char* id;
    bool pickerShown;
    engine::Color sliders;
    const char* guide;
  };
  const Row rows[] = {{"gem-note", true, engine::Color::white(), ""},
                      {"default-note", false, engine::Color::white(), ""},
                      {"event-note", true, {0.3f, 0.6f, 0.9f, 1}, "This note theme is received from event only!"}};
  Open();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // Blackening the picker first means the expected colour can only come from the click, not from
    // the previous row.
    colours->SetDefaultColor({0, 0, 0, 1});
    Click(r.id);
    EXPECT_EQ(colours->gameObject().activeSelf(), r.pickerShown);
    // The slider colour is compared only while the picker is shown, so the white in the
    // default-note row is never checked.
    if (r.pickerShown) {
      EXPECT_EQ(Sliders(), r.sliders);
    }
    EXPECT_EQ(guide->text(), r.guide);
  }
}

TEST_F(ListNoteSelectTest, ColourChangeStoresTheSkinsColourAndTintsThePreviewKeepingAlpha) {
  Open();
  Click("gem-note");
  // Red and blue stay at 1 because gem-note has no stored colour and its sliders were set to white
  // by the click.
  colours->gSlider.get()->SetValue(0.25f);  // a slider change reports (1, 0.25, 1, 1)
  EXPECT_EQ(game::ProgressPrefs::GetNoteColor("gem-note"), (engine::Color{1, 0.25f, 1, 1}));
  EXPECT_FALSE(prefs.HasKey("NOTE-Color-A-gem-note")) << "alpha is not stored";
  EXPECT_EQ(game::ProgressPrefs::GetNoteColor("default-note"), engine::Color::white()) << "only the selected skin";
  // The new green of 0.25 marks a tinted sprite, since the untinted ones keep a green of 1.
  int tinted = 0, untouched = 0;
  for (engine::SpriteRenderer* s : PreviewSprites()) {
    EXPECT_FLOAT_EQ(s->color.a, 0.5f);
    (s->color.g == 0.25f ? tinted : untouched) += 1;
  }
  EXPECT_EQ(tinted, 4 + 2 + 2) << "layer 1 of the tap area and every sprite of both notes";
  EXPECT_EQ(untouched, 4) << "layer 2 keeps its colour";
}

TEST_F(ListNoteSelectTest, StoredColourTintsANewPreviewAndOwnedSkinsBecomeTheOneInUse) {
  // The colour is stored before the picker opens, so the tint must be applied while the preview is
  // built, with no slider change.
  game::ProgressPrefs::SetNoteColor("gem-note", {0.5f, 0.5f, 0.5f, 1});
  Open();
  Click("gem-note");
  EXPECT_EQ(prefs.GetString("NOTE-InUseCharacter", ""), "default-note") << "a locked skin is previewed, not used";
  int grey = 0;
  for (engine::SpriteRenderer* s : PreviewSprites()) grey += s->color.r == 0.5f ? 1 : 0;
  // The same 4 + 2 + 2 sprites as after a colour change: layer 1 and both notes.
  EXPECT_EQ(grey, 8);
  // Ownership alone changes nothing in use; the stored skin moves only on OnPreviewUse().
  game::ProgressPrefs::SetEventCharacterUnlocked("NOTE-", "gem-note", 1);
  Click("gem-note");
  EXPECT_EQ(prefs.GetString("NOTE-InUseCharacter", ""), "default-note") << "a click previews an owned skin";
  picker->OnPreviewUse();
  EXPECT_EQ(prefs.GetString("NOTE-InUseCharacter", ""), "gem-note");
  Click("default-note");
  picker->OnPreviewUse();
  EXPECT_EQ(prefs.GetString("NOTE-InUseCharacter", ""), "default-note");
  // Comparing with the full starting colour covers every sprite, and also shows that the grey of
  // gem-note did not carry over.
  for (engine::SpriteRenderer* s : PreviewSprites()) EXPECT_EQ(s->color, kHalf) << "the built-in skin is never tinted";
}

TEST_F(ListNoteSelectTest, WithoutAPreviewAColourChangeStoresNothing) {
  // This takes the place of the fixture's template of the same name, so it must come before the
  // click that instantiates it.
  eng().templates().Register("notes/gem-note", [](engine::GameObject&) {});  // a skin object without its record
  Open();
  Click("gem-note");
  EXPECT_EQ(picker->previewTheme.get(), nullptr);
  // The handler is called directly with gem-note selected but no preview theme, and must return
  // without writing a colour.
  picker->OnNoteColorChanged({0.1f, 0.1f, 0.1f, 1});
  EXPECT_FALSE(prefs.HasKey("NOTE-Color-R-gem-note"));
}

}  // namespace
