/*
 * Changes which theme colour is in use and eases the registered scene parts over to it.
 * RandomTheme picks an index and hands it to SetTheme, which looks the colour up, stops the
 * previous fade and starts new tweens for the parts. Tweens started here go into tweens_, so that
 * the next theme or ForgetScene can stop them together. The lists have to be filled before
 * SetTheme runs, since it walks them once and a part added later keeps its colour until the next
 * call.
 */
#include "modes/action/ball/theme/GameTheme.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/Boosts.h"

namespace game {

engine::Color GameTheme::GetColor(const GameColor& color, float alpha) {
  return {color.r, color.g, color.b, alpha >= 0 ? alpha : color.a};
}

GameColor GameTheme::ThemeColor(int index) {
  const auto& colors = DnbGameConfig::themeColors;
  if (index < 0 || index >= static_cast<int>(colors.size())) return {};
  const engine::Color& c = colors[static_cast<std::size_t>(index)];
  return {c.r, c.g, c.b, c.a};
}

void GameTheme::RandomTheme() {
  const int count = static_cast<int>(DnbGameConfig::themeColors.size());
  if (count < 2) {
    engine::Log().warn("GameTheme: {} theme colour(s); keeping colour 0", count);
    SetTheme(0);
    return;
  }
  // With at least two colours another index exists, so the redraw ends: with currentIndex 1 of 3
  // colours, a drawn 1 is thrown away and a 2 is kept.
  int index = currentIndex;
  while (index == currentIndex) index = engine::Rng().Range(0, count);
  SetTheme(index);
}

void GameTheme::SetTheme(int index) {
  currentIndex = index;
  const GameColor theme = ThemeColor(index);
  const engine::Color color = GetColor(theme, -1);
  currentGameColor = theme;
  engine::Log().info("GameTheme: colour {} ({:.0f}, {:.0f}, {:.0f})", index, theme.r * 255, theme.g * 255, theme.b * 255);
  // Old fades are stopped first, or two tweens would write the same property at once.
  for (engine::TweenHandle& t : tweens_) t.Kill();
  tweens_.clear();
  for (const auto& handle : bgList)
    if (engine::GameObject* o = handle.get()) SetColor(*o, color);
  auto tweenMaterial = [this](const ThemeMaterial& m, engine::Color to) {
    if (!m.get || !m.set) return;
    tweens_.push_back(engine::tween::To(m.get, m.set, to, tweenTime));
  };
  for (const ThemeMaterial& m : roadShaderList) tweenMaterial(m, GetColor(theme, roadAlpha));
  for (const ThemeMaterial& m : platformShaderList) tweenMaterial(m, theme.Scale(platformColorFactor).ToColor());
}

void GameTheme::SetColor(engine::GameObject& object, engine::Color color) {
  if (auto* image = object.GetComponent<engine::ui::Image>())
    tweens_.push_back(engine::tween::ColorTo(*image, color, tweenTime));
  if (auto* text = object.GetComponent<engine::ui::Text>())
    tweens_.push_back(engine::tween::ColorTo(*text, color, tweenTime));
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
    tweens_.push_back(engine::tween::ColorTo(*sprite, color, tweenTime));
  // The world's flat pieces (backdrop, bars) are quads: tinted the same way.
  if (auto* quad = object.GetComponent<engine::QuadRenderer>())
    tweens_.push_back(engine::tween::ColorTo(*quad, color, tweenTime));
  if (auto* particles = object.GetComponent<engine::ParticleSystem>()) {
    particles->startColorA = color;
    particles->startColorB = engine::Color::white();
  }
}

void GameTheme::ForgetScene() {
  // Killed before the lists go, because the tweens read and write scene content. currentIndex
  // stays, which lets RandomTheme avoid it in the next scene.
  for (engine::TweenHandle& t : tweens_) t.Kill();
  tweens_.clear();
  bgList.clear();
  roadShaderList.clear();
  platformShaderList.clear();
}

}  // namespace game
