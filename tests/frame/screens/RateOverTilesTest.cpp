// The review question over mode select's tiles, tapped through injected touches on the real
// screen at the menu walk's window size: a tap on either answer closes (or moves on) the
// question and opens no tile's screen under it, wherever on the button it lands and however
// short the tap is.
#include <gtest/gtest.h>

#include "engine/core/EventPump.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/ui/popups/RatePopup.h"
#include "ScreensFixture.h"

namespace {

class RateOverTilesTest : public screenstest::ScreensTest {
 protected:
  RateOverTilesTest() : pump_(eng()), input_(eng(), &pump_), ui_(eng(), &input_, nullptr, &pump_) {
    ui_.SetScreenSizeOverride(engine::Vec2{270, 480});
    prefs_.SetInt(game::RatePopup::kRatedKey, 1);  // asked for below, not at random
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectScene);
    for (const char* name : {"Home", "LevelSelect2", "LevelSelectTwoJamber", "LevelSelectGlimber",
                             "LevelSelectShottingGame", "CharacterSelect", "LevelSelectCharTestSimulatorV2",
                             "Challenge", "Game", "GameDownToUp", "GameFood"})
      RegisterPlain(name);
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }

  game::RatePopup& Rate() {
    auto* mode = dynamic_cast<game::ModeSelectController*>(game::SceneController::ins.get());
    return *mode->ratePopup.get();
  }

  /// A tap at `across` (0 left edge, 1 right edge) of `button`'s middle line, held `frames`
  /// frames (0: down and up within one frame).
  void TapAcross(engine::ui::Button& button, float across, int frames) {
    ui_.Layout();
    const engine::Rect r = engine::ui::RectOf(button.gameObject()).screenRect();
    const engine::Vec2 at{r.x + r.width * across, r.y + r.height / 2};
    input_.Inject(engine::InputAction::TouchDown(1, at));
    Step(frames);
    input_.Inject(engine::InputAction::TouchUp(1));
    Step(2);
  }

  engine::EventPump pump_;
  engine::InputSystem input_;
  engine::ui::UiSystem ui_;
};

TEST_F(RateOverTilesTest, AnAnswerTappedOverATileOpensNoScreen) {
  struct Tap {
    bool no;  // else "Yes", which moves on to the second question
    float across;
    int frames;
  };
  const Tap taps[] = {{true, 0.1f, 2}, {true, 0.5f, 2}, {true, 0.75f, 2}, {true, 0.95f, 2},
                      {true, 0.75f, 0}, {true, 0.75f, 30}, {false, 0.25f, 2}, {false, 0.9f, 0}};
  for (const Tap& t : taps) {
    SCOPED_TRACE(testing::Message() << (t.no ? "No" : "Yes") << " at " << t.across << ", held " << t.frames);
    game::RatePopup& rate = Rate();
    rate.ShowLikeQuestion();
    rate.showPopup();
    Step(1);
    TapAcross(t.no ? *rate.btnNo.get() : *rate.btnYes.get(), t.across, t.frames);
    if (t.no) EXPECT_FALSE(rate.isShow());
    else EXPECT_EQ(rate.status->text(), game::RatePopup::like);
    Step(120);  // a tile's scene change would be done by now
    EXPECT_EQ(active(), "ModeSelect2");
    EXPECT_TRUE(built_.empty()) << "opened " << built_.front();
    rate.hidePopup();
    Step(20);
  }
}

}  // namespace
