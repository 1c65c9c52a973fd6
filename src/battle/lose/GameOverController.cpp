/*
 * Runs the game-over panel along two paths that split on whether the running map has its own
 * animation. Without one, enabling the panel slides the picture in, the end of that tween grows
 * the Next button, and a click closes the panel and asks the controller for the revive check. With
 * one, the pictures are hidden and a click first waits out kConfirmSeconds. charPosStart must be
 * set before the panel is enabled, because OnEnable reads it at once.
 */
#include "battle/lose/GameOverController.h"

#include "battle/controller/GameController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/core/DataTransaction.h"
#include "frame/core/DelayedCall.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"
#include "songdata/maps/MapData.h"

namespace game {

bool ShouldPostStoryScore(const GameOverPostInputs& in) {
  if (in.gameMode != GameMode::StoryMode || in.songWeek <= 0) return false;
  // A top percent of 5 posts even to an empty board, while 6 needs a board that lists players.
  return in.topPercent < GameOverController::kTopPercentAlwaysPosts || in.boardHasPlayers;
}

GameController* GameOverController::Controller() const {
  if (GameController* c = controller.get()) return c;
  return GameController::THIS.get();
}

engine::GameObject* GameOverController::MapAnimation() const {
  const GameController* c = Controller();
  const MapData* map = c ? c->mapData.get() : nullptr;
  return map ? map->animCustomGameOver.get() : nullptr;
}

bool GameOverController::HasMapAnimation() const { return MapAnimation() != nullptr; }

void GameOverController::Start() {
  if (posted_) return;
  posted_ = true;
  PostStoryScore();
}

void GameOverController::PostStoryScore() {
  const LevelController* level = LevelController::ins.get();
  if (!level || level->gameMode != GameMode::StoryMode) return;
  const SongPtr song = level->GetCurrentSong();
  if (!song) return;
  std::shared_ptr<ILeaderboardSource> board = LeaderboardRegistry::GetGameModeLeaderboard(GameMode::StoryMode);
  const DataTransaction* hand = DataTransaction::Instance();
  GameOverPostInputs in;
  in.gameMode = level->gameMode;
  in.songWeek = song->week;
  // Without a DataTransaction the percent counts as 0, which is below the limit, so the post still
  // goes ahead.
  in.topPercent = hand ? hand->topPercent : 0;
  in.boardHasPlayers = board && !board->Players().empty();
  if (!board || !ShouldPostStoryScore(in)) return;
  board->PostScore(level->GetHighScore(level->currentScore, song->id), {}, {});
}

void GameOverController::OnEnable() {
  if (HasMapAnimation()) {
    for (const auto& object : listGameOverObject)
      if (engine::GameObject* o = object.get()) o->SetActive(false);
    return;
  }
  engine::GameObject* picture = charSprite.get();
  if (!picture) return;
  // Taken once, before the picture is moved to its start, so a later showing cannot mistake a
  // place along the slide for the end.
  if (!hasCharPosEnd) {
    charPosEnd = picture->transform().position();
    hasCharPosEnd = true;
  }
  picture->transform().SetPosition(charPosStart);
  if (engine::GameObject* next = btnNext.get()) {
    // The scale has to be saved before it is zeroed below; reading it again on a second showing
    // could save zero and keep the button invisible.
    if (!hasNextButtonScale) {
      nextButtonScale = next->transform().localScale();
      hasNextButtonScale = true;
    }
    next->transform().SetLocalScale({0, 0, 0});
  }
  engine::Handle<GameOverController> self = this;
  engine::tween::Move(picture->transform(), charPosEnd, kSlideSeconds).OnComplete([self] {
    if (GameOverController* g = self.get()) g->ShowNextButton();
  });
}

void GameOverController::ShowNextButton() {
  if (engine::GameObject* next = btnNext.get())
    engine::tween::Scale(next->transform(), nextButtonScale, kNextButtonSeconds);
}

void GameOverController::OnClickNextBtn() {
  if (!HasMapAnimation()) {
    gameObject().SetActive(false);
    if (GameController* c = Controller()) c->CheckAndShowRevivalPopup();
    return;
  }
  if (confirm_.running()) return;  // already waiting for the confirm animation
  if (engine::Animator* a = animator.get()) a->SetTrigger("Confirm");
  engine::Handle<GameOverController> self = this;
  // The handle is looked up again after the wait, so a panel destroyed meanwhile is skipped.
  confirm_ = StartRoutine(DelayedCall::Run(kConfirmSeconds, [self] {
    if (GameOverController* g = self.get()) g->CloseAfterConfirm();
  }));
}

void GameOverController::CloseAfterConfirm() {
  gameObject().SetActive(false);
  if (GameController* c = Controller()) c->CheckAndShowRevivalPopup();
  if (engine::GameObject* anim = MapAnimation()) anim->SetActive(false);
}

}  // namespace game
