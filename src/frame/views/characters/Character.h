// Character: a stage character component. It decides which animator trigger to pull for a
// note (sing, long-note start and end, miss, idle on the beat), which tint the sprite
// carries, and answers the geometry the stage and the camera read (foot, centre, sides).
//
// Its look lives in the animator's controller: triggers "Sing0".."Sing7",
// "SingLongStart0".."7", "SingLongEnd0".."7", "MissNote0".."7", "Idle", floats "IdleSpeed"
// and "SingLongSpeed0".."7". A controller may hold any subset; a missing name is skipped
// (tested with HasParameter first, so nothing is logged).
//
// The lane given to the protocol calls is the note id of the chart entry (0..7). A mirrored
// character (`isSwapCharacter`) exchanges 0 with 3 and 4 with 7.
//
// The beat ticker lists it directly (it is an ITickListener): every beat idles it.
//
// Tints: a hit or a beat shows the normal tint `color`; a miss shows `colorChangeWhenMiss`
// with the normal tint's alpha (a see-through character stays see-through) until the next
// hit or beat. SetColor moves to a new normal tint over its `time`.
//
// While a clip started by PlayAnimation plays, the protocol calls do nothing; the hold ends
// after the clip's length or when the character is disabled. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/render/Sprite.h"
#include "frame/views/ITickListener.h"
#include "frame/views/characters/ISingingCharacter.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
struct AnimationClip;
class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;
}  // namespace engine

namespace game {

enum class CharacterType { Hero = 0, Opponent = 1, Partner = 2 };

/// The character's normal tint and how long a tint change takes.
struct ZorbColor {
  float r = 1, g = 1, b = 1, a = 1;
  float time = 0;
  /// The tint, each part clamped to 0..1 (a part that is not a number counts as 1).
  engine::Color color() const;
};

class Character : public engine::Component, public ITickListener, public ISingingCharacter {
 public:
  // Set by the character's template.
  engine::Handle<engine::Animator> animator;
  std::shared_ptr<const engine::AnimationClip> idleClip;
  /// Long-note clips by pose index 0..7; their lengths set "SingLongSpeed" + index.
  std::vector<std::shared_ptr<const engine::AnimationClip>> singLongClip;
  float idleSpeedScale = 1;
  engine::SpritePtr icon;     // may be null
  engine::SpritePtr iconDie;  // may be null
  float offsetShowCam = 1;
  /// Foot marker; the object itself is the foot when empty.
  engine::Handle<engine::GameObject> footTranform;
  /// Where the camera aims; empty when the character has none.
  engine::Handle<engine::GameObject> focusCameraTranform;
  bool isHeroTemplate = false;
  float characterSelectionScale = 1;
  ZorbColor color{};
  engine::Color colorChangeWhenMiss{85 / 255.0f, 40 / 255.0f, 193 / 255.0f, 1};
  /// The character plays the other side (mirrored lanes).
  bool isSwapCharacter = false;
  std::string tag;
  std::vector<std::string> tags;
  bool isCustomHealthBarColor = false;
  engine::Color healthBarColor = engine::Color::white();

  // Run-time state.
  float lastBpm = 0;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  bool isPlayingNamedAnimation = false;

  // The overridable steps, in the order the variants lay them out. The skeletal variant
  // overrides every one but SetBeatSpeed, Tick and MapLane.
  // Protocol calls take `lane`, the note id (0..7); 4..7 fall back to lane & 3 when the
  // controller lacks them; other values do nothing.
  void SingLongStart(int lane) override;
  /// The focus transform, or null.
  virtual engine::Transform* GetFocusTransform() const;
  /// Moves the object so that its foot point lands on `position`.
  virtual void SetPosition(engine::Vec3 position);
  // Geometry (world space). Without a sprite renderer the bounds are the object's position.
  virtual engine::Vec3 GetCenterPosition() const;
  /// Plays idle and long-note clips once a beat at this tempo. A bpm that is not a finite
  /// number above 0 (or one equal to the last) changes nothing.
  virtual void SetBeatSpeed(float bpm);
  /// The camera's zoom factor for this character: the unit scale.
  virtual engine::Vec3 GetFocusScale() const { return {1, 1, 1}; }
  /// Sets "Idle", then SetBeatSpeed(bpm), then restores the normal tint.
  virtual void Idle(int bpm);
  void SingLongEnd(int lane) override;
  /// The sprite's alpha; 1 without a sprite renderer.
  virtual float GetAlpha() const;
  void MissNote(int lane) override;
  virtual engine::Vec3 GetLeftPosition() const;
  virtual void SetSortingOrder(int order);
  virtual engine::Vec3 GetBottomPosition() const;
  /// Beat ticker entry point: Idle(bpm).
  void Tick(int bpm) override { Idle(bpm); }
  void Sing(int lane) override;
  /// Keeps `c` as the normal tint and moves the sprite's colour to it over `c.time` seconds
  /// (at once for 0, a negative or a non-finite time).
  virtual void SetColor(const ZorbColor& c);
  /// The sprite's sorting order; 0 without a sprite renderer.
  virtual int GetSortingOrder() const;
  virtual engine::Vec3 GetFootPosition() const;
  /// Set-up: finds the sprite renderer (own, else first in children, else the child
  /// "sprite"), applies the normal tint and hides the sprite when "ISSHOWCHAR" is 0.
  void Awake() override;
  virtual engine::Vec3 GetRightPosition() const;
  virtual void SetAlpha(float alpha);
  virtual int MapLane(int lane) const;

  /// Ends a PlayAnimation hold.
  void OnDisable() override;

  // Appearance.
  /// Plays the state named like `clip` (else the first state showing that clip) and holds the
  /// protocol for the clip's length. Only while the character is active.
  void PlayAnimation(const std::shared_ptr<const engine::AnimationClip>& clip);
  /// Plays the clips named exactly `name`, else those whose name contains it, in the
  /// controller's order.
  virtual void PlayAnimationByName(std::string_view name);
  /// Replaces the animator's controller; a null one is refused (logged) and the old one stays.
  void ChangeAnimator(engine::AnimatorControllerPtr controller);
  virtual void ChangeColorWhenMiss(engine::Color c) { colorChangeWhenMiss = c; }
  /// Local scale (s, s, 1) with s = characterSelectionScale, x negated when `flip`.
  void ResetScale(bool flip);
  /// The bounds' top centre; the foot point without a sprite renderer.
  virtual engine::Vec3 GetTopPosition() const;
  virtual void SetFocusTransform(engine::GameObject* focus);

  /// Lower-cased and trimmed (ASCII).
  static std::string GetCharacterName(std::string_view text);
  /// "pt"/"partner" -> Partner, "op"/"opponent" -> Opponent (any case, blanks around
  /// ignored), else the text read as a whole integer, else Hero.
  static CharacterType GetCharacterType(std::string_view text);

 protected:
  bool HasParameter(std::string_view name) const;
  /// True for a note id 0..7; anything else (bad chart data) is logged on the debug channel.
  bool IsNoteLane(int lane, std::string_view call) const;
  void SetTrigger(std::string_view name) const;
  void RestoreColor();
  void ResetLongTriggers();
  /// Sets prefix + MapLane(lane), else, for lanes above 3, prefix + MapLane(lane & 3).
  void SingWith(std::string_view prefix, int lane);
  /// The tint tween of SetColor, while it runs.
  engine::TweenHandle colorTween_;

 private:
  engine::Routine EndHoldAfter(float seconds);
  engine::RoutineHandle hold_;
};

}  // namespace game
