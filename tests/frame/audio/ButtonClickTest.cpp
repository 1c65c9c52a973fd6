// A real click, through injected touches and the UI system, reaches the button's sound.
#include "AudioFixture.h"
#include "engine/core/EventPump.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/UiSystem.h"
#include "frame/audio/AudioManager2.h"
#include "frame/audio/ButtonSound.h"
#include "frame/storage/AudioPrefsKeys.h"
#include "frame/ui/popups/PopupViews.h"
#include "frame/ui/popups/SomethingWentWrong.h"

namespace {

// The fixture drives a whole click: an injected touch goes into the input system, the UI system
// finds the button under it, and the button's sound component starts an effect. The 540 x 960
// override fixes the screen, so its centre is always (270, 480).
class ButtonClickTest : public audiomgrtest::AudioManagerTest {
 protected:
  ButtonClickTest() {
    ui_.SetScreenSizeOverride(engine::Vec2{540, 960});
    auto& canvas = engine::CreateObject("Canvas").AddComponent<engine::ui::Canvas>();
    engine::ui::RectOf(canvas.gameObject());
    root_ = &canvas.gameObject();
  }

  // Press and release go in separate frames, so the UI sees the touch held before it ends. The
  // release names touch 1 and gives no position, so its id must match the one used for the press.
  void Tap(engine::Vec2 screen) {
    input_.Inject(engine::InputAction::TouchDown(1, screen));
    Step();
    input_.Inject(engine::InputAction::TouchUp(1));
    Step(2);
  }

  // Declaration order matters: the input system holds a pointer to the pump, and the UI system
  // points to both. Members are built top down and destroyed bottom up, so each outlives its user.
  engine::EventPump pump_{eng()};
  engine::InputSystem input_{eng(), &pump_};
  engine::ui::UiSystem ui_{eng(), &input_, nullptr, &pump_};
  engine::GameObject* root_ = nullptr;
};

TEST_F(ButtonClickTest, ATappedOkButtonPutsItsSoundInTheMixAtTheStoredEffectVolume) {
  prefs.SetFloat(game::AudioPrefsKeys::SFX_VOLUME_KEY, 0.6f);
  auto& button = engine::ui::CreateButton(*root_, "ok", "ok");
  engine::ui::RectOf(button.gameObject()).Place({0.5f, 0.5f}, {200, 100}, {0, 0});
  button.gameObject().AddComponent<game::ButtonSound>(game::ButtonSoundType::se_bt_ok);
  Step();
  // The 200 x 100 button centred on the screen covers x 170 to 370 and y 430 to 530, so (400, 100)
  // misses it on both axes.
  Tap({400, 100});  // beside the button: nothing
  EXPECT_EQ(Level(), 0.0f);
  Tap({270, 480});  // its centre
  auto* audio = game::AudioManager2::Instance();
  ASSERT_EQ(audio->sfxPool().size(), 1u);
  EXPECT_NE(audio->sfxPool().front().clip()->name().find("se_bt_ok"), std::string::npos);
  // 0.5 times the stored 0.6 gives 0.3, so a preference that was ignored would show up as a
  // different level.
  EXPECT_NEAR(Level(), 0.5f * 0.6f, 1e-4f);
}

TEST_F(ButtonClickTest, ADialogsOkButtonSoundsAsAConfirmation) {
  game::SomethingWentWrong& warning = game::CreateSomethingWentWrong();
  warning.ShowWarning("The song could not be loaded");
  Step();
  engine::ui::Button* ok = warning.gameObject().GetComponentInChildren<engine::ui::Button>();
  ASSERT_TRUE(ok);
  ASSERT_EQ(ok->gameObject().name(), "OK");
  // Press is called directly, so this case leaves out touches and hit testing and checks just what
  // the dialog wired to its button.
  ok->Press();
  auto* audio = game::AudioManager2::Instance();
  ASSERT_EQ(audio->sfxPool().size(), 1u) << "one sound for one click";
  EXPECT_NE(audio->sfxPool().front().clip()->name().find("se_bt_ok"), std::string::npos)
      << audio->sfxPool().front().clip()->name();
}

}  // namespace
