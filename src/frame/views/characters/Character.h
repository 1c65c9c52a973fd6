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
#include "engine/render/Sprite.h"
#include "frame/views/ITickListener.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
struct AnimationClip;
}  // namespace engine

namespace game {

enum class CharacterType { Hero = 0, Opponent = 1, Partner = 2 };

/// The character's normal tint and how long a tint change takes.
struct ZorbColor {
  float r = 1, g = 1, b = 1, a = 1;
  float time = 0;
  engine::Color color() const { return {r, g, b, a}; }
};

class Character : public engine::Component, public ITickListener {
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

  /// Finds the sprite renderer (own, else first in children, else the child "sprite"),
  /// applies the normal tint and hides the sprite when "ISSHOWCHAR" is 0.
  void Awake() override;
  /// Ends a PlayAnimation hold.
  void OnDisable() override;

  // Protocol. `lane` is the note id (0..7); other values sing lane & 3 when above 3.
  virtual void Sing(int lane);
  virtual void SingLongStart(int lane);
  virtual void SingLongEnd(int lane);
  virtual void MissNote(int lane);
  /// Sets "Idle", then SetBeatSpeed(bpm), then restores the normal tint.
  virtual void Idle(int bpm);
  /// Beat ticker entry point: Idle(bpm).
  void Tick(int bpm) override { Idle(bpm); }
  /// Plays idle and long-note clips once a beat at this tempo. A bpm of 0 or less (or one
  /// equal to the last) changes nothing.
  virtual void SetBeatSpeed(float bpm);
  virtual int MapLane(int lane) const;

  // Appearance.
  /// Plays the state named like `clip` (else the first state showing that clip) and holds the
  /// protocol for the clip's length. Only while the character is active.
  void PlayAnimation(const std::shared_ptr<const engine::AnimationClip>& clip);
  /// Plays the clips named exactly `name`, else those whose name contains it.
  void PlayAnimationByName(std::string_view name);
  virtual void SetColor(const ZorbColor& c);
  void ChangeColorWhenMiss(engine::Color c) { colorChangeWhenMiss = c; }
  /// The sprite's alpha; 1 without a sprite renderer.
  virtual float GetAlpha() const;
  virtual void SetAlpha(float alpha);
  /// The sprite's sorting order; 0 without a sprite renderer.
  virtual int GetSortingOrder() const;
  virtual void SetSortingOrder(int order);

  // Geometry (world space). Without a sprite renderer the bounds are the object's position.
  virtual engine::Vec3 GetFootPosition() const;
  /// Moves the object so that its foot point lands on `position`.
  virtual void SetPosition(engine::Vec3 position);
  virtual engine::Vec3 GetCenterPosition() const;
  virtual engine::Vec3 GetLeftPosition() const;
  virtual engine::Vec3 GetRightPosition() const;
  virtual engine::Vec3 GetTopPosition() const;
  virtual engine::Vec3 GetBottomPosition() const;
  /// The focus transform, or null.
  virtual engine::Transform* GetFocusTransform() const;
  void SetFocusTransform(engine::GameObject* focus);

  /// Lower-cased and trimmed (ASCII).
  static std::string GetCharacterName(std::string_view text);
  /// "pt"/"partner" -> Partner, "op"/"opponent" -> Opponent (any case, blanks around
  /// ignored), else the text read as a whole integer, else Hero.
  static CharacterType GetCharacterType(std::string_view text);

 protected:
  bool HasParameter(std::string_view name) const;
  void SetTrigger(std::string_view name) const;
  void RestoreColor();
  void ResetLongTriggers();

 private:
  // Sets prefix + MapLane(lane), else recurses with lane & 3 for lanes above 3.
  void SingWith(std::string_view prefix, int lane);
  engine::Routine EndHoldAfter(float seconds);
  engine::RoutineHandle hold_;
};

}  // namespace game
