// SettingController: the settings screen, and (through SettingOptions) the one place the
// player's options are stored and read: SettingController::isSfxOn() and the like read the
// preferences on every call. The screen shows a check box per on/off option, the note delay
// ("150ms") and the sensitivity ("2.7"); RefreshView (run when it starts) fills them from the
// stored values. A toggle handler stores the negation of the stored value and leaves the check
// box alone (the box flips its own look when clicked). Fields left empty are skipped.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "frame/settings/SettingOptions.h"
#include "frame/widgets/CheckBoxAnimation.h"

namespace game {

class SettingController final : public engine::Component, public SettingOptions {
 public:
  using Box = engine::Handle<CheckBoxAnimation>;

  engine::Handle<engine::ui::Text> txtDelayTime;
  Box settingSFX, settingMusic, settingVibration, settingOpponentNote, settingShowRating, settingShowCombo,
      settingShowNoteSplash, settingShowFlashLight, settingShowFPS, settingShowSongLength, settingShowHUD,
      settingGunSFX;
  engine::Handle<engine::ui::Text> txtGlimberPlayerSensitivity;

  void Start() override { RefreshView(); }
  void RefreshView();

  /// Also switch the audio manager's effects / music (on: the default level, off: 0).
  void OnSfxClick();
  void OnBgMusicClick();
  /// Also switches HapticFeedback.
  void OnVibrationClick();
  void OnDisPlayOpNoteClick() { setIsDisplayOpNote(!isDisplayOpNote()); }
  void OnShowRatingClick() { setIsShowRating(!IsShowRating()); }
  void OnShowComboClick() { setIsShowCombo(!IsShowCombo()); }
  void OnShowNoteSplashClick() { setIsShowNoteSplash(!IsShowNoteSplash()); }
  void OnShowFlashLightClick() { setIsFlashLightEnable(!isFlashLightEnable()); }
  void OnShowFPSClick() { setIsShowFPS(!IsShowFPS()); }
  void OnShowSongLengthClick() { setIsShowSongLength(!IsShowSongLength()); }
  void OnShowHUDClick() { setIsShowHUD(!IsShowHUD()); }
  void OnGunSFXClick() { setIsGunSFXOn(!IsGunSFXOn()); }
  void OnNoteDirectionClick() { ToggleNoteDirection(); }
  void OnAddDelayTime() { ShowDelay(AddDelayTime()); }
  void OnMinusDelayTime() { ShowDelay(MinusDelayTime()); }
  void OnAddGlimberePlayerSensitivity() { ShowSensitivity(AddPlayerSensitivity()); }
  void OnMinusGlimberPlayerSensitivity() { ShowSensitivity(MinusPlayerSensitivity()); }

 private:
  void ShowDelay(float ms);
  void ShowSensitivity(float v);
};

}  // namespace game
