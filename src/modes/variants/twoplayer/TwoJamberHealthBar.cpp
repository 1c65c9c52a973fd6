/*
 * Turns the two scores of a match into one bar: the first counter's share sets the fill, the
 * slider and the character icons, and the scores themselves go into texts. Start writes zeros and
 * flips the whole bar once if player 1 has the player part; after that each UpdateBar(match)
 * replaces the running tweens with new ones. Parts of the bar that are not set are skipped.
 */
#include "modes/variants/twoplayer/TwoJamberHealthBar.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/LevelController.h"
#include "modes/variants/twoplayer/scoring/ITwoPlayerMatch.h"

namespace game {
namespace {

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->SetText(text);
}

}  // namespace

// Scores of 300 and 100 give 0.75. The check on the total also keeps 0 to 0 from dividing by zero
// and puts the border in the middle.
float TwoJamberHealthBar::ScoreShare(int first, int second) {
  const int total = first + second;
  return total < 1 ? 0.5f : static_cast<float>(first) / static_cast<float>(total);
}

void TwoJamberHealthBar::Start() {
  UpdateHealthText(0, 0);
  const LevelController* level = LevelController::ins.get();
  if (level && level->isSelectPlayer1) Flip();
}

void TwoJamberHealthBar::Flip() {
  // The scale is negated and the texts turned relative to their present state, so a second pass
  // would undo the first.
  if (flipped_) return;
  flipped_ = true;
  engine::Transform& t = transform();
  // Upside down about the bar's horizontal axis. The UI draws turns in the screen plane only,
  // so the flip is the mirrored y scale; the angle is kept for whoever reads the transform.
  const engine::Vec3 e = t.localEulerAngles();
  t.SetLocalEulerAngles({180, e.y, e.z});
  engine::Vec3 s = t.localScale();
  s.y = -s.y;
  t.SetLocalScale(s);
  // Mirrored and turned about the vertical axis is half a turn in the screen plane.
  for (const auto* label : {&txtOpponentHealth, &txtPlayerHealth, &txtOpponentScoreRatio, &txtPlayerScoreRatio}) {
    engine::ui::Text* text = label->get();
    if (!text) continue;
    engine::Transform& lt = text->transform();
    const engine::Vec3 le = lt.localEulerAngles();
    // A text laid out at 180 ends at 360, one at 0 ends at 180: each reader's texts change over
    // along with the bar.
    lt.SetLocalEulerAngles({le.x, le.y, le.z + 180});
  }
}

void TwoJamberHealthBar::UpdateScoreRatioText(float player, float opponent) {
  SetText(txtOpponentScoreRatio, fmt::format("Score x{}", opponent));
  SetText(txtPlayerScoreRatio, fmt::format("Score x{}", player));
}

void TwoJamberHealthBar::UpdateHealthText(int playerScore, int opponentScore) {
  SetText(txtOpponentHealth, fmt::format("{}", opponentScore));
  SetText(txtPlayerHealth, fmt::format("{}", playerScore));
}

void TwoJamberHealthBar::UpdateBar(const ITwoPlayerMatch& match) {
  const int a = match.First().Score(), b = match.Second().Score();
  const float x = ScoreShare(a, b);
  // The old tweens must go first, or two of them would write to the same fill and slider when
  // scores change quickly.
  fill_.Kill();
  slider_.Kill();
  // Fill and slider run opposite ways: at a share of 0.75 the fill goes to 0.25 and the slider to
  // 0.75, so both mark the same border.
  if (auto* fill = fillImage.get()) fill_ = engine::tween::FillAmount(*fill, 1 - x, kBarTweenSeconds);
  if (auto* s = iconSlider.get()) slider_ = engine::tween::SliderValue(*s, x, kBarTweenSeconds);
  engine::ui::Image* mine = myIcon.get();
  engine::ui::Image* theirs = opIcon.get();
  const Character* player = map.myPlayer.get();
  const Character* opponent = map.opPlayer.get();
  if (mine && theirs && player && opponent) {
    auto show = [](engine::ui::Image& image, const Character& who, bool defeated) {
      const engine::SpritePtr& chosen = defeated ? who.iconDie : who.icon;
      // A character without the wanted icon keeps the sprite already shown.
      if (chosen) image.sprite = chosen;
      if (image.sprite && !image.enabled()) image.SetEnabled(true);
      UiHelpers::FitHeightToSprite(&image);
    };
    // Both limits are inclusive: 100 against 300 is exactly 0.25 and shows the player defeated.
    // The two cases cannot hold together, and in between both icons are the normal ones.
    show(*mine, *player, x <= 0.25f);
    show(*theirs, *opponent, x >= 0.75f);
  }
  UpdateHealthText(a, b);
}

}  // namespace game
