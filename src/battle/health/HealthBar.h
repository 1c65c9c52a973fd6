// HealthBar: the shared health bar of the lane battle, a tug of war between the player's
// character and the opponent. `currentHealth` runs from 0 to MAX_HEALTH; the more the player
// holds, the further the player's side reaches.
//
// Drawing: `fillImage` (a filled image) shows the opponent's share
// (MAX_HEALTH - currentHealth) / MAX_HEALTH, `iconSlider` (0..1) the player's share and carries
// the two character icons at the border, `txtHealth` the whole part of the health. A redraw
// tweens fill and slider over kBarTweenSeconds with the engine's default ease and kills the
// tweens of the previous redraw, so the bar always heads for the latest value.
//
// Reporting: `onDie` is raised when a decrease reaches 0; that decrease does not redraw.
// SetPlayerHealth and RefillFull never raise it.
//
// An icon image that is disabled (the built-in bar's, until a character gives it a sprite) is
// enabled once it has a sprite.
//
// Bad values: a maximum of 0 or below falls back to kFallbackMaxHealth (logged once per bar);
// a non-finite amount is ignored with a log line. Missing images, icons or text are skipped.
// Main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "frame/views/characters/Character.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

/// What the bar reads from the loaded map: its maximum and the two characters whose icons it
/// shows. `maxHealth` below 1 means "not set".
struct HealthBarMap {
  int maxHealth = 0;
  engine::Handle<Character> myPlayer{};
  engine::Handle<Character> opPlayer{};
};

/// Which sprite each icon shows for a health value.
enum class HealthIconPose { Normal, Die };
struct HealthIcons {
  HealthIconPose player = HealthIconPose::Normal;
  HealthIconPose opponent = HealthIconPose::Normal;
};
/// Player's die icon at or below 25 % of `maxHealth`, the opponent's at or above 75 %.
HealthIcons PickHealthIcons(float currentHealth, float maxHealth);

class HealthBar : public engine::Component {
 public:
  static constexpr float kBarTweenSeconds = 0.5f;
  static constexpr float kFallbackMaxHealth = 30.0f;

  float currentHealth = 30;
  engine::Handle<engine::ui::Image> fillImage{};
  engine::Handle<engine::ui::Slider> iconSlider{};
  engine::Handle<engine::ui::Image> myIcon{};
  engine::Handle<engine::ui::Image> opIcon{};
  engine::Handle<engine::ui::Text> txtHealth{};
  engine::Event<> onDie;
  float MAX_HEALTH = 30;
  /// The two halves characters may tint (optional).
  engine::Handle<engine::ui::Image> myHealthImage{};
  engine::Handle<engine::ui::Image> opHealthImage{};
  float healthIncreaseRatio = 1;

  /// The map of the running song (set by Reset).
  HealthBarMap map{};
  /// Runs at the end of every redraw with the map's player and opponent: the controller's
  /// LoadCustomCharacterHealthBar. Unset: nothing.
  std::function<void(Character*, Character*)> onRedrawn;

  /// healthIncreaseRatio = "HINSAM".
  void Awake() override;

  /// currentHealth = clamp(currentHealth - amount, 0, MAX); onDie at 0, else a redraw.
  virtual void Decrease(float amount);
  /// currentHealth = clamp(currentHealth + healthIncreaseRatio x count, 0, MAX); always redraws.
  virtual void Increase(float count);
  virtual void UpdateBar();
  /// As Decrease(amount) with the lower bound min(trunc(health before), floor): damage alone
  /// never takes the player below the floor, nor below the whole health already held. A
  /// negative amount (a gain) is bounded the same way and so can only raise the health.
  virtual void Decrease(float amount, float floor);

  /// MAX = the controller's maximum when > 0, else the map's when >= 1, else "MAXHEL"; times
  /// the health-boost factor. The song starts at half, redrawn.
  void Reset(const HealthBarMap& songMap, float controllerMaxHealth);
  /// currentHealth = clamp(value, 0, MAX), redrawn; never raises onDie.
  void SetPlayerHealth(float value);
  void RefillFull();
  /// Takes the health and maximum of `other`, redrawn.
  void Copy(const HealthBar& other);
  void ChangeHealthIncreaseRatio(float ratio) { healthIncreaseRatio = ratio; }
  /// Back to "HINSAM".
  void ResetHealthIncreaseRatio();

  /// The player's share 0..1 the bar is heading for (what the slider shows after its tween).
  float TargetPlayerShare() const;

 private:
  void ApplyDecrease(float amount, float lowerBound);
  bool Finite(float value, const char* what) const;
  void EnsureMax();
  void ChooseIcons();
  engine::TweenHandle fillTween_{};
  engine::TweenHandle sliderTween_{};
  bool loggedBadMax_ = false;
};

}  // namespace game
