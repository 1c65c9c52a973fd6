// LoadTapArea: the tap areas and note templates from the map and the note skin in use.
#include <gtest/gtest.h>

#include "battle/taparea/TapAreaFixture.h"
#include "engine/core/Engine.h"
#include "frame/progress/ProgressPrefs.h"
#include "support/LogCapture.h"

namespace {

using taptest::TapAreaTest;

// Checks how LoadTapArea picks the tap area and note templates from the stored skin, the map and
// the controller's default. A test stores the skin id and colour and may place a map tap area; all
// of this must happen before Load, which runs the routine for a few frames. The results are then
// read from the controller: its tap areas, template names, effect lists and the beat list. A skin
// that cannot be used falls back to the map's or the default parts.
engine::SpriteRenderer& Sprite(game::TapAreaController& tap, int layer, int lane) {
  return *(layer == 1 ? tap.sNotesLayer1 : tap.sNotesLayer2)[static_cast<std::size_t>(lane)].get();
}

TEST_F(TapAreaTest, DefaultSkinKeepsTheMapsLookWithoutColour) {
  struct Row {
    const char* skin;  // stored skin id ("" stores nothing)
    bool mapTapArea;
  };
  // The rows share one controller and the same preferences, so the row that stores nothing has to
  // come first.
  for (const Row r : {Row{"", false}, Row{"default-note", false}, Row{"default-note", true}}) {
    SCOPED_TRACE(testing::Message() << "skin '" << r.skin << "' map tap area " << r.mapTapArea);
    if (*r.skin) UseSkin(r.skin);
    // A colour is stored on purpose: the white sprites below then prove that it is ignored for
    // this skin, not merely absent.
    game::ProgressPrefs::SetNoteColor("default-note", {0.1f, 0.2f, 0.3f, 1});
    engine::GameObject* placed = r.mapTapArea ? &PlaceMapTapArea(4) : nullptr;
    Load();
    engine::GameObject* first = gc->tTapArea.get();
    ASSERT_NE(first, nullptr);
    if (placed) {
      EXPECT_EQ(first, placed) << "a placed tap area is used itself";
      // Loading moves the placed object from under the map to under the controller.
      EXPECT_EQ(first->parent(), &gc->gameObject());
      // PlaceMapTapArea builds it at scale 2, so 1 shows that loading resets the scale.
      EXPECT_EQ(first->transform().localScale().x, 1);
    } else {
      EXPECT_EQ(first->name(), "test/TapArea");
    }
    EXPECT_FLOAT_EQ(first->transform().position().y, gc->tapAreaPosY);
    EXPECT_FALSE(first->activeSelf()) << "hidden until the HUD drops it in";
    EXPECT_EQ(gc->boxSquarePrefab, "map/Short");
    EXPECT_EQ(gc->boxSquareLongPrefab, "map/Long");
    const engine::Color c = Sprite(*FirstTap(), 1, 0).color;
    EXPECT_EQ(c, (engine::Color{1, 1, 1, 0.5f})) << "no colour on the built-in skin";
    EXPECT_EQ(gc->listTouchEffect.size(), 4u);
    EXPECT_EQ(TapAreasOnBeatList(), 1);
    // Clears the way for the next row: the object is destroyed, the map's reference dropped, and a
    // frame run so the destruction completes.
    engine::Destroy(first);
    map->tapArea = {};
    Step();
  }
}

TEST_F(TapAreaTest, LoadedSkinIsCopiedLaneByLaneOntoTheMapsTapArea) {
  UseSkin("test-skin");
  // Twice the skin's four lanes, to show what happens to lanes the skin has no sprites for.
  engine::GameObject& placed = PlaceMapTapArea(8);
  const std::vector<engine::SpritePtr> before = mapBuilt.layer1;
  Load();
  ASSERT_EQ(gc->tTapArea.get(), &placed);
  game::TapAreaController& live = *mapTap;
  for (int lane = 0; lane < 8; ++lane) {
    SCOPED_TRACE(lane);
    // Lane 2 must show the skin's picture 2 at scale 0.5, while lane 6 keeps the map's own picture
    // at scale 1.
    const bool skinned = lane < 4;
    const std::size_t i = static_cast<std::size_t>(lane);
    EXPECT_EQ(Sprite(live, 1, lane).sprite, skinned ? skin.layer1[i] : before[i]);
    EXPECT_EQ(Sprite(live, 2, lane).sprite, skinned ? skin.layer2[i] : mapBuilt.layer2[i]);
    EXPECT_FLOAT_EQ(Sprite(live, 1, lane).transform().localScale().x, skinned ? 0.5f : 1.0f);
    EXPECT_FLOAT_EQ(Sprite(live, 2, lane).transform().localScale().x, skinned ? 0.5f : 1.0f);
  }
  // A press plays these frames; if they were not copied along with the sprite, it would flash the
  // map's old pictures.
  const auto* frames = Sprite(live, 1, 0).gameObject().GetComponent<game::ImageAnimate>();
  EXPECT_EQ(frames->spriteList, skin.frames) << "the frame list follows the skin";
  EXPECT_EQ(placed.transform().localScale().x, 1) << "the tap area itself is at scale 1";
  // No colour is stored in this test, yet a loaded skin still goes through the tinted templates.
  EXPECT_EQ(gc->boxSquarePrefab, "test-skin/Short/Tinted");
  EXPECT_EQ(gc->boxSquareLongPrefab, "test-skin/Long/Tinted");
  // The map's own note name is replaced as well, with the plain template rather than the tinted
  // one.
  EXPECT_EQ(map->shortNote, "test-skin/Short");
}

TEST_F(TapAreaTest, LoadedSkinWithoutAMapTapAreaBringsItsOwn) {
  UseSkin("test-skin");
  Load();
  engine::GameObject* first = gc->tTapArea.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "test-skin/TapArea");
  EXPECT_EQ(first->parent(), &gc->gameObject());
  EXPECT_FLOAT_EQ(first->transform().position().y, gc->tapAreaPosY);
  EXPECT_EQ(Sprite(*FirstTap(), 1, 2).sprite, skin.layer1[2]);
  EXPECT_EQ(TapAreasOnBeatList(), 1) << "the skin's own copy never joins the beat list";
  Step();
  EXPECT_EQ(gc->gameObject().Find("NoteSkin"), nullptr) << "the loaded skin copy is gone";
  // Inactive objects are searched too, so a copy that was merely hidden would be found.
  EXPECT_EQ(gc->gameObject().GetComponentsInChildren<game::NoteThemeData>(true).size(), 0u);
}

TEST_F(TapAreaTest, SkinColourTintsTemplatesAndLayerOneKeepingAlpha) {
  struct Row {
    engine::Color stored, expected;
  };
  // The sprites are built with alpha 0.5 and the stored colours have alpha 1, so the layer checks
  // below can tell a tint from a full colour replacement.
  const Row rows[] = {{{0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}},
                      {{2.0f, -1.0f, 0.5f, 1}, {1.0f, 0.0f, 0.5f, 1}}};  // clamped into 0..1
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.stored.r << " " << r.stored.g << " " << r.stored.b);
    UseSkin("test-skin");
    game::ProgressPrefs::SetNoteColor("test-skin", r.stored);
    Load();
    game::TapAreaController& tap = *FirstTap();
    for (int lane = 0; lane < 4; ++lane) {
      EXPECT_EQ(Sprite(tap, 1, lane).color, r.expected.withAlpha(0.5f)) << "layer 1, lane " << lane;
      EXPECT_EQ(Sprite(tap, 2, lane).color.r, 1) << "layer 2 keeps its colour";
    }
    // The tint belongs to the template, so it is checked on a note made from it. The second row
    // uses the same skin with another colour, so a tint left from the first would fail here.
    for (const std::string& name : {gc->boxSquarePrefab, gc->boxSquareLongPrefab}) {
      engine::GameObject* note = eng().templates().Instantiate(name);
      ASSERT_NE(note, nullptr) << name;
      EXPECT_EQ(note->GetComponent<game::BoxBase>()->customColor, r.expected) << name;
      engine::Destroy(note);
    }
    engine::Destroy(gc->tTapArea.get());
    Step();
  }
}

TEST_F(TapAreaTest, MissingSkinLogsOnceAndFallsBack) {
  UseSkin("no-such-skin");
  PlaceMapTapArea(4);
  testsupport::LogCapture logs;
  Load();
  EXPECT_EQ(logs.Count("no-such-skin khong ton tai"), 1);
  EXPECT_EQ(gc->tTapArea.get(), map->tapArea.get()) << "the map's placed tap area itself, no second row";
  // A skin that is not found still leads to tinted map notes, unlike a skin with missing parts,
  // which gives the plain ones.
  EXPECT_EQ(gc->boxSquarePrefab, "map/Short/Tinted");
  EXPECT_EQ(gc->boxSquareLongPrefab, "map/Long/Tinted");
  Step();
  EXPECT_EQ(gc->gameObject().GetComponentsInChildren<game::TapAreaController>(true).size(), 1u);
  // The tap area must have been moved, not copied, or the map would keep a second row.
  EXPECT_EQ(mapObject->GetComponentsInChildren<game::TapAreaController>(true).size(), 0u) << "nothing left in the map";
}

TEST_F(TapAreaTest, MissingSkinWithoutMapTapAreaUsesTheDefault) {
  UseSkin("no-such-skin");
  Load();
  ASSERT_NE(gc->tTapArea.get(), nullptr);
  EXPECT_EQ(gc->tTapArea.get()->name(), "test/TapArea");
}

TEST_F(TapAreaTest, SkinLackingPartsGivesTheBuiltInLook) {
  UseSkin("broken-skin");
  // Black makes any tint visible: the red channel checked at the end would be 0 instead of 1.
  game::ProgressPrefs::SetNoteColor("broken-skin", {0, 0, 0, 1});
  testsupport::LogCapture logs;
  Load();
  EXPECT_EQ(logs.Count("broken-skin cannot be used"), 1);
  ASSERT_NE(gc->tTapArea.get(), nullptr);
  EXPECT_EQ(gc->tTapArea.get()->name(), "test/TapArea");
  EXPECT_EQ(gc->boxSquarePrefab, "map/Short") << "no tint on the fallback";
  EXPECT_EQ(Sprite(*FirstTap(), 1, 0).color.r, 1);
}

TEST_F(TapAreaTest, FewerLaneEffectsThanLanesLeaveTheRestWithoutAFlash) {
  // The animated layer-1 sprites carry ImageAnimate as well, so collecting that component without
  // a filter would find 6 instead of 2.
  eng().templates().Register("test/TwoEffects", [](engine::GameObject& o) { taptest::FillTapArea(o, 4, 2, 1, true); });
  gc->defaultTapAreaTemplate = "test/TwoEffects";
  Load();
  ASSERT_EQ(gc->listTouchEffect.size(), 2u) << "animated layer sprites are not lane effects";
  // Lanes 2 and 3 lie past the end of the two-entry effect list; these calls must do nothing.
  gc->PlayTouchAnim(3, false);
  gc->StartLoopTouchAnim(2, false);
  gc->StopLoopTouchAnime(3, false);
  EXPECT_FALSE(gc->listTouchEffect[0].get()->playing());
  // Lane 1 has an effect, so this shows that the quiet calls above were not quiet for some other
  // reason.
  gc->PlayTouchAnim(1, false);
  EXPECT_TRUE(gc->listTouchEffect[1].get()->playing());
}

TEST_F(TapAreaTest, MirroredModesGetASecondTapArea) {
  // Set before Load, because loading decides then whether to build the second tap area.
  gc->isNoteDownToUp = true;
  UseSkin("test-skin");
  game::ProgressPrefs::SetNoteColor("test-skin", {0.5f, 0.5f, 0.5f, 1});
  Load();
  engine::GameObject* second = gc->tTapArea2.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, gc->tTapArea.get());
  EXPECT_FLOAT_EQ(second->transform().position().y, gc->tapArea2PosY);
  EXPECT_FALSE(second->activeSelf());
  // These are the second tap area's lane effects; listTouchEffect keeps those of the first.
  EXPECT_EQ(gc->listNoteTargetEffect.size(), 4u);
  EXPECT_EQ(TapAreasOnBeatList(), 2);
  EXPECT_EQ(Sprite(*second->GetComponent<game::TapAreaController>(), 1, 0).color.r, 0.5f);
}

}  // namespace
