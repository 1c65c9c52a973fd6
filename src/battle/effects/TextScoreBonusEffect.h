// TextScoreBonusEffect: the floating rating text of a rated press: the rating picture, the
// running hit count in digit sprites and the timing offset. Each shown text is a pooled scene
// object: the game controller takes one, plays it, and the object gives itself back to its
// pool when its animation ends.
//
// Full layout (with a `container`): the rating picture and the digits rise 0.3, settle to 0.2
// above where they started while fading out with the timing text (1 s in all: 0.5 s up, 0.5 s of fading), then
// everything is put back in place, opaque, and the object returns to its pool. Playing again
// while the animation runs restarts it from where the parts are at that moment.
// Fallback layout (no `container`): the picture and "x" + combo in `mainText`, tinted with
// the rating colour (opaque), pop to full size, wait and fade (1 s); then the picture is
// hidden and the object returns to its pool too.
//
// Which parts show follows the player's settings (rating, combo, HUD) unless `showOptions` is
// set. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/notes/BonusState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GlyphText;
class ObjectPool;

/// Which parts of a rating text show.
struct RatingTextOptions {
  bool rating = true;
  bool combo = true;
  bool hud = true;
  /// The player's settings now.
  static RatingTextOptions FromSettings();
};

/// The digit value shown in slot `slot` for `combo`, or -1 when the slot is hidden: an empty
/// text or "0" hides every slot; one or two characters are read as padded with leading zeros
/// to three; slots past the (padded) text, and characters that are not digits, are hidden.
int ComboDigitAt(std::string_view combo, std::size_t slot);

class TextScoreBonusEffect final : public engine::Component {
 public:
  using BonusState = game::BonusState;

  engine::Color colorEffectBad = engine::Color::white();
  engine::Color colorEffectCool = engine::Color::white();
  engine::Color colorEffectGood = engine::Color::white();
  engine::Color colorEffectPerfect = engine::Color::white();
  /// The rating pictures (objects with a SpriteRenderer).
  engine::Handle<engine::GameObject> gTextBad, gTextCool, gTextGood, gTextPerfect;
  /// Root of the full layout; empty selects the fallback layout.
  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::GameObject> ratingContainer;
  engine::Handle<engine::GameObject> comboContainer;
  engine::Handle<GlyphText> mainText;
  /// Digit slots, left to right, and the digit pictures by value 0-9.
  std::vector<engine::Handle<engine::SpriteRenderer>> numSprites;
  std::vector<engine::SpritePtr> numSpritesSource;
  /// Null: the player's settings.
  std::function<RatingTextOptions()> showOptions;

  /// Plays the picture of `state` with its colour.
  void PlayEffectByState(BonusState state, std::string_view comboText, std::string_view timingText, int sortingOrder);
  /// The full layout, or the fallback one without a container. A null picture shows none.
  void PlayTextEffect(engine::GameObject* rating, std::string_view comboText, std::string_view timingText,
                      engine::Color color, int sortingOrder);
  /// The pool the object returns to when its animation ends (not owned; null: none).
  void SetObjectPool(ObjectPool* p) { pool_ = p; }
  ObjectPool* objectPool() const { return pool_; }

  /// The last sorting order given (newer texts draw above older ones).
  int sortingOrder() const { return sortingOrder_; }

 private:
  void PlayFull(engine::GameObject& rating, std::string_view comboText, std::string_view timingText,
                int sortingOrder);
  void PlayFallback(engine::GameObject* rating, std::string_view comboText, engine::Color color, int sortingOrder);
  void ShowOnly(engine::GameObject* rating, int sortingOrder);
  void LayOutDigits(std::string_view comboText, int sortingOrder);
  void StartRiseAndFade(engine::GameObject& rating);
  void FinishFull(engine::Handle<engine::GameObject> rating, float ratingY);
  void GiveBack();

  ObjectPool* pool_ = nullptr;
  // The running play's animation: playing again stops it through its handle (a kill by
  // identity would read every tween running).
  engine::SequenceHandle play_;
  int sortingOrder_ = 0;
  std::vector<float> digitHeights_;  // remembered at each play, reused
  engine::Handle<engine::GameObject> finishRating_;  // the picture the running play puts back
  float finishRatingY_ = 0;
  std::string fallbackText_;         // reused buffer for "x" + combo
};

}  // namespace game
