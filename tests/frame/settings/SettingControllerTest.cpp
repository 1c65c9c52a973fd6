/*
 * Runs the settings controller's click handlers on a hand-built set of labels and boxes and checks
 * what ends up in the store, on screen, in the audio manager and on the device. Make wires the
 * controller and steps the engine once, after which the labels and ticks mirror the stored
 * options. Handlers then write to the store, and the static getters read it back. Options that
 * should show from the start therefore have to be stored before Make. Preferences live in memory
 * and haptics go to a recorder, so a test sees only its own writes.
 */
#include "frame/settings/SettingController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/settings/HapticFeedback.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class SettingControllerTest : public testsupport::EngineTest {
 protected:
  SettingControllerTest() : install_(prefs_), device_(recorder_) {}

  // Builds a checkbox with its two looks as child objects. Each look gets two blank sprites and
  // does not loop, enough for the box to have something to play when its state changes.
  CheckBoxAnimation& Box(engine::GameObject& root) {
    auto& o = scene().Create("box", &root);
    auto& box = o.AddComponent<CheckBoxAnimation>();
    for (auto* look : {&box.enable, &box.disable}) {
      auto& anim = scene().Create("look", &o).AddComponent<ImageAnimate>();
      anim.isLoop = false;
      anim.spriteList = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
      *look = &anim;
    }
    return box;
  }

  SettingController& Make() {
    auto& root = scene().Create("settings");
    auto& s = root.AddComponent<SettingController>();
    s.txtDelayTime = &scene().Create("delay", &root).AddComponent<engine::ui::Text>();
    s.txtGlimberPlayerSensitivity = &scene().Create("sens", &root).AddComponent<engine::ui::Text>();
    // Boxes hands out the addresses of the controller's own fields, so this assignment fills in
    // the controller and not a copy.
    for (auto* b : Boxes(s)) *b = &Box(root);
    // Has to come after the wiring, because the tests read the filled labels and ticks as soon as
    // Make returns.
    Step();
    return s;
  }

  // The twelve box fields as pointers, for wiring and checking in a loop. They point into the
  // controller and are valid only while it lives.
  static std::vector<SettingController::Box*> Boxes(SettingController& s) {
    return {&s.settingSFX,          &s.settingMusic,          &s.settingVibration,      &s.settingOpponentNote,
            &s.settingShowRating,   &s.settingShowCombo,      &s.settingShowNoteSplash, &s.settingShowFlashLight,
            &s.settingShowFPS,      &s.settingShowSongLength, &s.settingShowHUD,        &s.settingGunSFX};
  }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  platform::DeviceRecorder recorder_;
  platform::DeviceInstallation device_;
};

// With nothing stored, a box must be ticked both in its flag and in its looks: the enable object
// active and the disable object inactive.
TEST_F(SettingControllerTest, FreshInstallShowsEveryBoxTickedNoDelayAndDefaultSensitivity) {
  auto& s = Make();
  for (auto* b : Boxes(s)) {
    EXPECT_TRUE(b->get()->isEnable);
    EXPECT_TRUE(b->get()->enable.get()->gameObject().activeSelf());
    EXPECT_FALSE(b->get()->disable.get()->gameObject().activeSelf());
  }
  EXPECT_EQ(s.txtDelayTime.get()->text(), "0ms");
  EXPECT_EQ(s.txtGlimberPlayerSensitivity.get()->text(), "2.7");
}

// The options are written before the controller exists, so what it shows can only come from the
// store. Whole numbers lose their decimals: 10.0 reads "10".
TEST_F(SettingControllerTest, RefreshViewShowsStoredValues) {
  SettingOptions::setIsShowCombo(false);
  SettingOptions::setTimeNoteDelay(-150.0f);
  SettingOptions::setPlayerSensitivity(10.0f);
  auto& s = Make();
  EXPECT_FALSE(s.settingShowCombo.get()->isEnable);
  EXPECT_TRUE(s.settingShowRating.get()->isEnable);
  EXPECT_EQ(s.txtDelayTime.get()->text(), "-150ms");
  EXPECT_EQ(s.txtGlimberPlayerSensitivity.get()->text(), "10");
}

// A delay step is 50 ms: three up give 150, and seven down give 150 - 350 = -200, so zero is no
// lower limit. A sensitivity step is 0.1: 2.7 goes to 2.6 and two steps up end at 2.8.
TEST_F(SettingControllerTest, StepButtonsStoreAndShow) {
  auto& s = Make();
  for (int i = 0; i < 3; ++i) s.OnAddDelayTime();
  EXPECT_EQ(s.txtDelayTime.get()->text(), "150ms");
  for (int i = 0; i < 7; ++i) s.OnMinusDelayTime();
  EXPECT_EQ(s.txtDelayTime.get()->text(), "-200ms");
  s.OnMinusGlimberPlayerSensitivity();
  EXPECT_EQ(s.txtGlimberPlayerSensitivity.get()->text(), "2.6");
  s.OnAddGlimberePlayerSensitivity();
  s.OnAddGlimberePlayerSensitivity();
  EXPECT_EQ(s.txtGlimberPlayerSensitivity.get()->text(), "2.8");
  EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), 2.8f);
}

TEST_F(SettingControllerTest, MusicOffSilencesAndOnRestoresTheDefaultLevel) {
  auto& s = Make();
  auto* audio = AudioManager2::Instance();
  ASSERT_NE(audio, nullptr);
  // A level other than the default, to show that it is not remembered: after off and on the music
  // is at 0.3, not 0.9.
  audio->ChangeBGMusicVolume(0.9f);
  s.OnBgMusicClick();
  EXPECT_FALSE(SettingController::isBgMusicOn());
  EXPECT_EQ(AudioManager2::musicVolume(), 0.0f);
  EXPECT_EQ(audio->music().volume(), 0.0f) << "the music source is silent at once";
  s.OnBgMusicClick();
  EXPECT_TRUE(SettingController::isBgMusicOn());
  EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
  s.OnSfxClick();
  EXPECT_EQ(AudioManager2::sfxVolume(), 0.0f);
  s.OnSfxClick();
  EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.5f);
}

// Silence must come from the stored switch and not from the state of one manager, so the first
// manager is destroyed and Instance is asked again.
TEST_F(SettingControllerTest, MusicSwitchedOffStaysSilentForTheNextAudioManager) {
  auto& s = Make();
  auto* first = AudioManager2::Instance();
  ASSERT_NE(first, nullptr);
  s.OnBgMusicClick();
  engine::Destroy(&first->gameObject());
  Step();
  auto* next = AudioManager2::Instance();  // as after a restart: a new manager reads the store
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->music().volume(), 0.0f);
  EXPECT_FALSE(SettingController::isBgMusicOn());
}

// The click alone must carry the switch through to HapticFeedback, as the test makes no separate
// call to apply it. The recorder's log shows whether a pulse got as far as the device.
TEST_F(SettingControllerTest, VibrationSwitchReachesTheHaptics) {
  auto& s = Make();
  s.OnVibrationClick();
  EXPECT_FALSE(SettingController::isVibration());
  EXPECT_FALSE(HapticFeedback::IsEnabled());
  HapticFeedback::Play(platform::HapticKind::Medium);
  EXPECT_TRUE(recorder_.hapticLog.empty());
  s.OnVibrationClick();
  EXPECT_TRUE(HapticFeedback::IsEnabled());
  HapticFeedback::Play(platform::HapticKind::Medium);
  EXPECT_EQ(recorder_.hapticLog.size(), 1u);
}

// Calls the handlers directly, without pressing the boxes. The rating status turns false although
// its own option was not touched, because switching the HUD off hides it.
TEST_F(SettingControllerTest, ToggleHandlersFlipTheStoredValueOnly) {
  auto& s = Make();
  s.OnShowHUDClick();
  s.OnShowFlashLightClick();
  s.OnGunSFXClick();
  s.OnDisPlayOpNoteClick();
  EXPECT_FALSE(SettingController::IsShowHUD());
  EXPECT_FALSE(SettingController::IsShowRatingStatus());
  EXPECT_FALSE(SettingController::isFlashLightEnable());
  EXPECT_FALSE(SettingController::IsGunSFXOn());
  EXPECT_FALSE(SettingController::isDisplayOpNote());
  EXPECT_TRUE(s.settingShowHUD.get()->isEnable) << "the box flips its own look";
  s.OnNoteDirectionClick();
  EXPECT_EQ(SettingController::CurrentNoteDirection(), 1);
}

}  // namespace
}  // namespace game
