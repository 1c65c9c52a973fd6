/*
 * Copies the stored options into the widgets and carries out the toggles that also act on a
 * running system. Those handlers store the new value first, then hand the same bool to the audio
 * manager or the haptics, so the change is heard or felt at once. ShowDelay and ShowSensitivity
 * format the numbers for RefreshView and the plus and minus handlers alike.
 */
#include "frame/settings/SettingController.h"

#include "frame/audio/AudioManager2.h"
#include "frame/settings/HapticFeedback.h"

namespace game {
namespace {

void InitBox(const SettingController::Box& box, bool on) {
  if (auto* b = box.get()) b->Init(on);
}

}  // namespace

void SettingController::RefreshView() {
  InitBox(settingSFX, isSfxOn());
  InitBox(settingMusic, isBgMusicOn());
  InitBox(settingVibration, isVibration());
  InitBox(settingOpponentNote, isDisplayOpNote());
  InitBox(settingShowRating, IsShowRating());
  InitBox(settingShowCombo, IsShowCombo());
  InitBox(settingShowNoteSplash, IsShowNoteSplash());
  InitBox(settingShowFlashLight, isFlashLightEnable());
  InitBox(settingShowFPS, IsShowFPS());
  InitBox(settingShowSongLength, IsShowSongLength());
  InitBox(settingShowHUD, IsShowHUD());
  InitBox(settingGunSFX, IsGunSFXOn());
  ShowDelay(timeNoteDelay());
  ShowSensitivity(PlayerSensitivity());
}

void SettingController::OnSfxClick() {
  // Computed once before the write; negating isSfxOn() again after the setter would give the
  // opposite value.
  const bool on = !isSfxOn();
  setIsSfxOn(on);
  if (auto* audio = AudioManager2::Instance()) audio->EffectOn(on);
}

void SettingController::OnBgMusicClick() {
  const bool on = !isBgMusicOn();
  setIsBgMusicOn(on);
  if (auto* audio = AudioManager2::Instance()) audio->MusicOn(on);
}

void SettingController::OnVibrationClick() {
  const bool on = !isVibration();
  setIsVibration(on);
  HapticFeedback::SetEnabled(on);
}

void SettingController::ShowDelay(float ms) {
  if (auto* t = txtDelayTime.get()) t->SetText(DelayText(ms));
}

void SettingController::ShowSensitivity(float v) {
  if (auto* t = txtGlimberPlayerSensitivity.get()) t->SetText(ShortNumberText(v));
}

}  // namespace game
