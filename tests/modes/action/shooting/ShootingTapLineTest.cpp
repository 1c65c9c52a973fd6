// The shooting mode's tap line and note templates (its LoadTapArea).
#include <gtest/gtest.h>

#include <string>

#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"
#include "ShootingFixture.h"

namespace {

using shootingtest::kLine;
using shootingtest::ShootingTest;

// The least a note needs here is a renderer and a BoxBase. Skin and map templates share this
// builder, so the cases tell them apart by name alone.
void NoteTemplate(engine::GameObject& o) {
  o.AddComponent<engine::SpriteRenderer>();
  o.AddComponent<game::BoxBase>();
}

class ShootingTapLineTest : public ShootingTest {
 protected:
  ShootingTapLineTest() {
    engine::Templates& t = eng().templates();
    t.Register("test/TapArea", [](engine::GameObject& o) {
      o.AddComponent<game::TapAreaController>();
      o.scene().Create("Line", &o).AddComponent<engine::SpriteRenderer>();
    });
    for (const char* name : {"skin/Short", "skin/Long", "map/Short", "map/Long"}) t.Register(name, NoteTemplate);
    t.Register("notes/test-skin", [](engine::GameObject& o) { game::BuildNoteSkin(o, "test/TapArea", "skin/Short", "skin/Long"); });
    gc->defaultTapAreaTemplate = "test/TapArea";
    // Neither of these two names is registered or expected by a case, so a load that leaves the
    // controller's own templates in place fails.
    gc->boxSquarePrefab = "controller/Short";
    gc->boxSquareLongPrefab = "controller/Long";
    engine::GameObject& mapObject = scene().Create("Map");
    map = &mapObject.AddComponent<game::MapData>();
    map->shortNote = "map/Short";
    map->longNote = "map/Long";
    gc->mapData = map;
    music = &scene().Create("Music").AddComponent<game::MusicController>();
    gc->musicController = music;
    gc->ApplySpeedSettings();
  }
  // The skin key lives in the preferences, not in the fixture, so it is removed here to keep it
  // from the next test.
  ~ShootingTapLineTest() override { platform::Prefs().DeleteKey(game::GameController::kNoteSkinKey); }

  void Load(const std::string& skin) {
    if (skin.empty()) platform::Prefs().DeleteKey(game::GameController::kNoteSkinKey);
    else platform::Prefs().SetString(game::GameController::kNoteSkinKey, skin);
    // LoadTapArea runs as a routine over frames; the three steps let it set up the line before a
    // case looks at the result.
    gc->StartRoutine(gc->LoadTapArea());
    Step(3);
  }

  game::MapData* map = nullptr;
  game::MusicController* music = nullptr;
};

TEST_F(ShootingTapLineTest, TheSkinDecidesTheNoteTemplatesAndOnlyAChosenOneIsColoured) {
  struct Row {
    const char* skin;
    const char* shortNote;
    const char* longNote;
    // True just for the unknown skin: it falls back to the map's notes, still takes the tinted
    // variants, and logs the error.
    bool error;
  } rows[] = {
      {"", "map/Short", "map/Long", false},
      {"default-note", "map/Short", "map/Long", false},
      {"no-such-skin", "map/Short/Tinted", "map/Long/Tinted", true},
      {"test-skin", "skin/Short/Tinted", "skin/Long/Tinted", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.skin);
    // A fresh capture per row keeps the error logged for one skin from counting against the next.
    testsupport::LogCapture log;
    Load(r.skin);
    EXPECT_EQ(gc->boxSquarePrefab, r.shortNote);
    EXPECT_EQ(gc->boxSquareLongPrefab, r.longNote);
    EXPECT_EQ(log.Contains(game::ShottingGameController::kMissingSkinError), r.error);
    // The old line goes before the next row loads its own, and the step gives the destruction a
    // frame.
    engine::Destroy(gc->tTapArea.get());
    Step();
  }
}

TEST_F(ShootingTapLineTest, TheLineIsAtTheModesHeightHiddenFadingAndOnTheBeat) {
  // A tap area already placed under the map: the load must build its own from the template and
  // switch this one off.
  engine::GameObject& placed = scene().Create("MapTapArea", &map->gameObject());
  map->tapArea = &placed;
  Load("");
  engine::GameObject* line = gc->tTapArea.get();
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line, &placed);
  EXPECT_FALSE(placed.activeSelf()) << "the map's own line is not drawn";
  EXPECT_FLOAT_EQ(line->transform().position().y, kLine);
  EXPECT_FALSE(line->activeSelf());
  ASSERT_NE(gc->tapLineRenderer.get(), nullptr);
  Step(30);  // half a second: fading down
  const float alpha = gc->tapLineRenderer->alpha();
  EXPECT_LT(alpha, 1.0f);
  EXPECT_GT(alpha, game::ShottingGameController::kLineLowAlpha);
  bool onBeat = false;
  // The list holds handles, so the line is looked for by the object each one points to.
  for (const auto& h : music->listTick) onBeat = onBeat || h.get() == line;
  EXPECT_TRUE(onBeat);
}

}  // namespace
