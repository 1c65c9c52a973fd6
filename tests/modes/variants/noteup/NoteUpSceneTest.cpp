// The scene "GameDownToUp" as the installer builds it: the note-up controller with its touch
// handling, the world upside down, and both tap areas from the default template when neither
// the map nor the note skin brings one.
#include <gtest/gtest.h>

#include "battle/input/BattleTouch.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "modes/variants/noteup/DTUGameController.h"
#include "modes/variants/noteup/DTUGameScene.h"
#include "modes/variants/noteup/DTUTouch.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

// Each test builds the whole scene with BuildDTUGameScene and then looks at the controller it
// returns, instead of placing objects by hand. The first checks what stands right after the build;
// the second also runs the tap area routine over a few frames. The preferences live in memory and
// are declared before their installation, which refers to them and so must be destroyed first.
class NoteUpSceneTest : public testsupport::EngineTest {
 protected:
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
};

TEST_F(NoteUpSceneTest, TheWorldIsUpsideDownWithTheLanesBelowAndTheExitAbove) {
  game::DTUGameController& c = game::BuildDTUGameScene(scene());
  EXPECT_TRUE(c.isNoteDownToUp);
  EXPECT_NE(dynamic_cast<game::DTUTouch*>(&game::BattleTouch::For(c)), nullptr);
  // Asserted before the loop, which would check nothing if there were no anchors.
  ASSERT_EQ(c.defaulBoxPos.size(), 4u);
  // orthographicSize is half the height of the view, so anchors below -viewHalf and an exit above
  // +viewHalf are out of sight for a camera centred on y 0.
  const float viewHalf = c.mainCamera->orthographicSize;
  for (const auto& anchor : c.defaulBoxPos) {
    const float y = anchor->transform().position().y;
    EXPECT_LT(y, -viewHalf) << "notes start below the view";
  }
  EXPECT_GT(c.bottom1Transform->transform().position().y, viewHalf) << "notes leave above the view";
}

TEST_F(NoteUpSceneTest, WithoutAMapBothTapAreasComeFromTheDefaultTemplateAtTheirLines) {
  game::DTUGameController& c = game::BuildDTUGameScene(scene());
  // Called before the routine starts, so that what it sets is in place when the tap areas are put
  // on their lines.
  c.ApplySpeedSettings();
  c.StartRoutine(c.LoadTapArea());
  // LoadTapArea is a routine, so its result is there only after some frames have run.
  Step(3);
  ASSERT_TRUE(c.tTapArea);
  ASSERT_TRUE(c.tTapArea2);
  EXPECT_FLOAT_EQ(c.tTapArea->transform().position().y, game::GameConfig::bottomLineY);
  EXPECT_FLOAT_EQ(c.tTapArea2->transform().position().y, game::GameConfig::perfectLineY);
  EXPECT_EQ(c.GetPerfectArea(true), &c.tTapArea2->transform());
  for (const auto& tap : {c.tTapArea, c.tTapArea2}) {
    const auto* controller = tap->GetComponent<game::TapAreaController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(controller->sNotesLayer1.empty());
    // The test does not call OnTapAreaChanged itself, so loading has to bring the sprites to this
    // order.
    EXPECT_EQ(controller->sNotesLayer1[0]->sortingOrder, 106);
    EXPECT_EQ(controller->sNotesLayer2[0]->sortingOrder, 105);
  }
}

}  // namespace
