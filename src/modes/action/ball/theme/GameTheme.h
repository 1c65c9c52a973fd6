// GameTheme: the colour a bouncing-ball run is dressed in, one of DnbGameConfig::themeColors,
// kept across scenes (a Singleton) so that the next run never repeats the colour in use.
// SetTheme tweens the scene's themed parts to the colour over `tweenTime`:
//   bgList              backdrop objects: their image, text, sprite renderer and quad tween to
//                       the colour; a particle system starts its sparks between it and white
//   roadShaderList      the road's tint ("_TintColor"), at alpha `roadAlpha`
//   platformShaderList  the platforms' colour ("_Color"), red, green and blue x
//                       `platformColorFactor`, not clamped (the renderer saturates)
// A "material" here is a colour property of scene content reached through a getter and a
// setter, so that one entry can stand for every platform of a pool. The lists are scene
// content: each game scene fills them again when it is built. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skins/GameColor.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "frame/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

struct ThemeMaterial {
  std::string property;  // "_TintColor", "_Color"
  std::function<engine::Color()> get;
  std::function<void(engine::Color)> set;
};

class GameTheme : public Singleton<GameTheme> {
 public:
  static constexpr std::string_view kTypeName = "GameTheme";

  std::vector<engine::Handle<engine::GameObject>> bgList;
  std::vector<ThemeMaterial> roadShaderList;
  std::vector<ThemeMaterial> platformShaderList;
  float roadAlpha = 0.4f;
  float platformColorFactor = 1.3f;
  float tweenTime = 2;
  int currentIndex = 0;
  GameColor currentGameColor;

  /// The record's red, green and blue with `alpha` when it is 0 or more, else its own alpha.
  static engine::Color GetColor(const GameColor& color, float alpha);
  /// Theme colour `index` of DnbGameConfig::themeColors (white outside the list).
  static GameColor ThemeColor(int index);

  /// A random theme colour other than the current one (the engine's random numbers). With
  /// fewer than two colours there is no other: index 0 is kept.
  void RandomTheme();
  void SetTheme(int index);
  /// Tweens what `object` shows (image, text, sprite renderer, quad) to `color`; a particle
  /// system's start colour becomes the range from `color` to white at once.
  void SetColor(engine::GameObject& object, engine::Color color);
  /// Empties the scene's lists (the scene that filled them is going) and stops the tweens.
  void ForgetScene();

 private:
  std::vector<engine::TweenHandle> tweens_;
};

}  // namespace game
