#include "modes/variants/twoplayer/TwoJamberHealthBar.h"

#include <fmt/format.h>

#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/util/UiHelpers.h"
#include "modes/variants/twoplayer/scoring/ITwoPlayerMatch.h"

namespace game {

float TwoJamberHealthBar::ScoreShare(int first, int second) {
  const int total = first + second;
  return total < 1 ? 0.5f : static_cast<float>(first) / static_cast<float>(total);
}

void TwoJamberHealthBar::UpdateScoreRatioText(float player, float opponent) {
  playerRatio = player;
  opponentRatio = opponent;
}

void TwoJamberHealthBar::UpdateBar(const ITwoPlayerMatch& match) {
  const int a = match.First().Score(), b = match.Second().Score();
  const float x = ScoreShare(a, b);
  fill_.Kill();
  slider_.Kill();
  if (auto* fill = fillImage.get()) fill_ = engine::tween::FillAmount(*fill, 1 - x, kBarTweenSeconds);
  if (auto* s = iconSlider.get()) slider_ = engine::tween::SliderValue(*s, x, kBarTweenSeconds);
  auto show = [](engine::ui::Image* image, const Character* who, bool defeated) {
    if (!image || !who) return;
    const engine::SpritePtr& chosen = defeated ? who->iconDie : who->icon;
    if (chosen) image->sprite = chosen;
    if (image->sprite && !image->enabled()) image->SetEnabled(true);
    UiHelpers::FitHeightToSprite(image);
  };
  show(myIcon.get(), map.myPlayer.get(), x <= 0.25f);
  show(opIcon.get(), map.opPlayer.get(), x >= 0.75f);
  if (auto* text = txtHealth.get()) text->SetText(fmt::format("{}  -  {}", a, b));
}

}  // namespace game
