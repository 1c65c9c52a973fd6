/*
 * Keeps the player's health within 0 and the maximum and shows it as a fill, a slider, two icons
 * and a number. The public changers reject non-finite input, make sure the maximum is usable,
 * clamp the new health and end in UpdateBar, which redraws everything from `currentHealth` and
 * `MAX_HEALTH`. The one exception is a decrease that reaches 0, which raises `onDie` instead.
 * Reset should come first for a song, as it supplies the characters whose icons are drawn.
 */
#include "battle/health/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/Boosts.h"

namespace game {

HealthIcons PickHealthIcons(float currentHealth, float maxHealth) {
  HealthIcons icons;
  // With a maximum of 30, health up to 7.5 gives the player's die icon and 22.5 or more the
  // opponent's; between them both stay normal.
  if (currentHealth <= 0.25f * maxHealth) icons.player = HealthIconPose::Die;
  else if (currentHealth >= 0.75f * maxHealth) icons.opponent = HealthIconPose::Die;
  return icons;
}

void HealthBar::Awake() { ResetHealthIncreaseRatio(); }

void HealthBar::ResetHealthIncreaseRatio() { healthIncreaseRatio = static_cast<float>(GameConfig::healthIncreaseRatio); }

// NaN compares false with everything, so it would pass through std::clamp and stay in the health
// for good.
bool HealthBar::Finite(float value, const char* what) const {
  if (std::isfinite(value)) return true;
  engine::Log().warn("Health bar: ignored a non-finite {} ({})", what, value);
  return false;
}

// Runs ahead of the clamps and divisions, which need a positive, finite maximum.
void HealthBar::EnsureMax() {
  if (MAX_HEALTH > 0 && std::isfinite(MAX_HEALTH)) return;
  if (!loggedBadMax_) {
    engine::Log().warn("Health bar: maximum health {} is not usable; using {}", MAX_HEALTH, kFallbackMaxHealth);
    loggedBadMax_ = true;
  }
  MAX_HEALTH = kFallbackMaxHealth;
}

void HealthBar::ApplyDecrease(float amount, float lowerBound) {
  EnsureMax();
  // The lower bound is capped at the maximum because std::clamp requires its bounds in order.
  currentHealth = std::clamp(currentHealth - amount, std::min(lowerBound, MAX_HEALTH), MAX_HEALTH);
  // A later decrease that still ends at 0 raises the event again, so listeners must cope with
  // repeats.
  if (currentHealth <= 0) {
    onDie.Invoke();
    return;
  }
  UpdateBar();
}

void HealthBar::Decrease(float amount) {
  if (!Finite(amount, "damage")) return;
  ApplyDecrease(amount, 0);
}

void HealthBar::Decrease(float amount, float floor) {
  if (!Finite(amount, "damage") || !Finite(floor, "health floor")) return;
  // With floor 10, health 12.7 and damage 5 the bound is 10 and the result 10. With health 8.6 the
  // bound is 8, so the result is 8.
  ApplyDecrease(amount, std::min(std::trunc(currentHealth), floor));
}

void HealthBar::Increase(float count) {
  if (!Finite(count, "gain")) return;
  EnsureMax();
  // Only gains are scaled by the ratio. A negative count lowers the health without raising
  // `onDie`.
  currentHealth = std::clamp(currentHealth + healthIncreaseRatio * count, 0.0f, MAX_HEALTH);
  UpdateBar();
}

void HealthBar::SetPlayerHealth(float value) {
  if (!Finite(value, "health")) return;
  EnsureMax();
  currentHealth = std::clamp(value, 0.0f, MAX_HEALTH);
  UpdateBar();
}

void HealthBar::RefillFull() {
  EnsureMax();
  currentHealth = MAX_HEALTH;
  UpdateBar();
}

// The gain ratio is not taken over; this bar keeps its own.
void HealthBar::Copy(const HealthBar& other) {
  currentHealth = other.currentHealth;
  MAX_HEALTH = other.MAX_HEALTH;
  map = other.map;
  UpdateBar();
}

void HealthBar::Reset(const HealthBarMap& songMap, float controllerMaxHealth) {
  map = songMap;
  float base = static_cast<float>(GameConfig::maxHealth);
  if (controllerMaxHealth > 0 && std::isfinite(controllerMaxHealth)) base = controllerMaxHealth;
  else if (songMap.maxHealth >= 1) base = static_cast<float>(songMap.maxHealth);
  MAX_HEALTH = base * ActiveBoosts::HealthMultiplier();
  // Checked after the multiplication, so an unusable product is replaced too, before half of it
  // becomes the starting health.
  EnsureMax();
  currentHealth = MAX_HEALTH * 0.5f;
  UpdateBar();
}

float HealthBar::TargetPlayerShare() const {
  return MAX_HEALTH > 0 ? 1 - (MAX_HEALTH - currentHealth) / MAX_HEALTH : 0;
}

void HealthBar::ChooseIcons() {
  const HealthIcons pose = PickHealthIcons(currentHealth, MAX_HEALTH);
  auto apply = [](engine::ui::Image* image, const Character* who, HealthIconPose p) {
    if (!image) return;
    // Without a character the icon keeps its present sprite.
    if (who) {
      const engine::SpritePtr& chosen = p == HealthIconPose::Die ? who->iconDie : who->icon;
      if (chosen) image->sprite = chosen;  // a missing sprite keeps the one it had
    }
    if (image->sprite && !image->enabled()) image->SetEnabled(true);
    UiHelpers::FitHeightToSprite(image);
  };
  apply(myIcon.get(), map.myPlayer.get(), pose.player);
  apply(opIcon.get(), map.opPlayer.get(), pose.opponent);
}

void HealthBar::UpdateBar() {
  EnsureMax();
  // Health 12 of 30 gives r = 0.6: the fill heads for 0.6 and the slider for 0.4.
  const float r = (MAX_HEALTH - currentHealth) / MAX_HEALTH;
  fillTween_.Kill();
  sliderTween_.Kill();
  // The bar tweens use the engine's default ease (kDefaultEase).
  if (auto* fill = fillImage.get()) fillTween_ = engine::tween::FillAmount(*fill, r, kBarTweenSeconds);
  if (auto* slider = iconSlider.get()) sliderTween_ = engine::tween::SliderValue(*slider, 1 - r, kBarTweenSeconds);
  ChooseIcons();
  // Cut, not rounded: a living player with 0.7 health reads "0".
  if (auto* text = txtHealth.get()) text->SetText(std::to_string(static_cast<long long>(std::trunc(currentHealth))));
  // Called after the icons are chosen, so the hook can replace them. It must not change the health
  // through this bar, as that would redraw and call it again.
  if (onRedrawn) onRedrawn(map.myPlayer.get(), map.opPlayer.get());
}

}  // namespace game
