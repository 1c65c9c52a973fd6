#include "battle/hud/PauseGameUI.h"

#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/state/GameStatic.h"
#include "frame/views/Boosts.h"

namespace game {
namespace {

// Hosted by the controller, so hiding the pause panel cannot cut the replay short.
engine::Routine ReplayAfterDelay(engine::Handle<GameController> controller) {
  engine::Seconds wait{PauseGameUI::kReplayDelay};
  co_await wait;
  if (GameController* c = controller.get()) c->ReplayLevel();
}

}  // namespace

GameController* PauseGameUI::Controller() const {
  if (GameController* c = gameController.get()) return c;
  if (const GameStatic* state = GameStatic::ins.get())
    if (GameController* c = state->gameController.get()) return c;
  return GameController::THIS.get();
}

void PauseGameUI::OnBtnReplayClick() {
  if (replayStarted_) return;
  GameController* c = Controller();
  if (!c) {
    engine::Log().warn("Pause: Replay pressed without a running battle");
    return;
  }
  replayStarted_ = true;
  // The pause set the time scale to 0; the wait below runs on game time.
  engine::GameTime().timeScale = 1;
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  ActiveBoosts::Reset();
  c->StartLoadNextLevel();
  c->StartRoutine(ReplayAfterDelay(c));
}

}  // namespace game
