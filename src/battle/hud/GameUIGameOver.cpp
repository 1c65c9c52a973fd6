// GameUI: the game-over panel's Home and Replay buttons.
#include "battle/controller/GameController.h"
#include "battle/hud/GameUI.h"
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
  if (engine::GameObject* panel = gGameOver.get())
    if (auto* animator = panel->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger("Confirm");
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
