// GameUI: the game-over panel's Home and Replay buttons.
#include "battle/controller/GameController.h"
#include "battle/hud/GameUI.h"
#include "battle/lose/GameOverController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"

namespace game {

void GameUI::OnBtnHomeClick() {
  if (gameOverButton_.running()) return;
  gameOverButton_ = StartRoutine(GameOverButtonRoutine(false));
}

void GameUI::OnBtnReplayClick() {
  if (gameOverButton_.running()) return;
  gameOverButton_ = StartRoutine(GameOverButtonRoutine(true));
}

engine::Routine GameUI::GameOverButtonRoutine(bool replay) {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  PlayHudSound("gameOverEnd");
  // The panel's animator is the one its controller was handed (a map's own game-over
  // animation lives outside the panel), else one of the panel's own.
  if (engine::GameObject* panel = gGameOver.get()) {
    const auto* over = panel->GetComponentInChildren<GameOverController>(true);
    engine::Animator* animator = over ? over->animator.get() : nullptr;
    if (!animator) animator = panel->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->SetTrigger("Confirm");
  }
  if (replay)
    if (GameController* battle = Battle()) battle->StartLoadNextLevel();
  // Real seconds: the lose flow may leave the game's time scale slowed.
  engine::RealSeconds wait{1};
  co_await wait;
  GameController* battle = Battle();
  if (!battle) co_return;
  if (replay)
    battle->ReplayLevel();
  else
    battle->GoToHome();
}

}  // namespace game
