/*
 * Shows the song's progress and earned stars, with GameUIBinding polling the music controller each
 * frame and pushing values into GameUI. The display parts are optional: each call looks up its
 * handle and does nothing when that part is absent.
 */
#include "modes/action/ball/game/GlimberGameUI.h"

#include <algorithm>

#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/music/MusicController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::Glimber {

void GameUI::Show() { gameObject().SetActive(true); }

void GameUI::Hide() { gameObject().SetActive(false); }

void GameUI::UpdateScoreUI(int score) {
  if (engine::ui::Text* t = scoreText.get()) t->SetText(std::to_string(score));
}

void GameUI::UpdateProgressStar(float fraction) {
  // The fraction is used as given, so callers keep it within 0 to 1; 0.5 of a 360 track gives 180.
  if (engine::ui::RectTransform* bar = progressStar.get()) bar->SetSizeDelta({progressWidth * fraction, bar->sizeDelta().y});
}

void GameUI::UpdateStarUI(int count) {
  const engine::Handle<engine::GameObject>* stars[] = {&star1, &star2, &star3};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* star = stars[i]->get();
    if (!star) continue;
    star->SetActive(count > i);
    // Only the newest star pops: a count of 2 shows stars 1 and 2 and animates star 2.
    if (count != i + 1) continue;
    engine::Transform& t = star->transform();
    t.SetLocalScale({0, 0, 0});
    engine::tween::Scale(t, kPopScale, kPopSeconds)
        .OnComplete([handle = *stars[i]] {
          // The star may be gone when the first tween ends, so the handle is looked up again.
          if (engine::GameObject* live = handle.get()) engine::tween::Scale(live->transform(), 1, kPopSeconds);
        })
        .SetTarget(*star);
  }
}

void GameUI::PlayScoreBonusTextEffect(BonusState state, const std::string& text) {
  if (TextScoreBonusEffect* effect = scoreBonusText.get()) effect->PlayEffectByState(state, text, "", 25);
}

void GameUI::ShowLoadingText() {
  if (engine::GameObject* o = loadingTextObj.get()) o->SetActive(true);
}

void GameUI::HideLoadingText() {
  if (engine::GameObject* o = loadingTextObj.get()) o->SetActive(false);
}

void GameUIBinding::Update() {
  GameUI* display = ui.get();
  const MusicController* m = music.get();
  if (!display || !m) return;
  const float length = m->GetTotalTimePlay();
  // A length of 0 gives an empty bar instead of a division by zero.
  display->UpdateProgressStar(length > 0 ? std::clamp(static_cast<float>(m->GetCurrentTimePlay()) / length, 0.f, 1.f) : 0);
  const int stars = m->GetGameStarByNotePass();
  // Passing on changes only keeps the pop from restarting every frame. The initial -1 lets the
  // first count through, even 0.
  if (stars == shown_) return;
  shown_ = stars;
  display->UpdateStarUI(stars);
}

}  // namespace game::Glimber
