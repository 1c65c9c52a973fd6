/*
 * Holds the steps for judging a note, skipping ahead to it and leaving the mode, written as free
 * functions over a GameController so that unrelated controller classes can call them.
 */
#include "modes/action/chartest/CharacterTestPlay.h"

#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"

namespace game {

bool AnyUntouchedOverLine(GameController& c, float margin) {
  bool any = false;
  ForEachUntouchedOverLine(c, margin, [&any](BoxBase&) { any = true; });
  return any;
}

void JudgeAtLine(GameController& c, BoxBase& note) {
  const engine::Transform* line = c.GetPerfectArea(false);
  const engine::Transform* container = c.GetBoxsContainer(false);
  // The first argument is the line's height minus the note's, so it is positive for a note below
  // the line; a missing line or container counts as height 0.
  note.touchedBox((line ? line->position().y : 0.f) - note.transform().position().y,
                  container ? container->localPosition().y : 0.f);
  c.lastTouchedBox = &note.gameObject();
}

bool JumpToNoteIfEarly(GameController& c, const BoxBase& note, double lead) {
  MusicController* music = c.musicController.get();
  if (!music || !c.musicStarted) return false;
  const double now = music->GetCurrentTimePlay();
  if (now >= note.noteStartTime - lead) return false;
  // With lead 0, a note at 10 s pressed at 9.5 s adds 0.5 to timeBoxMoving and sets the clock to
  // 10. Both must move by the same amount, or the notes would drift from the song time.
  c.timeBoxMoving += note.noteStartTime - now;
  music->SetTimePlayMusic(note.noteStartTime);
  if (engine::GameObject* container = c.boxsContainer.get())
    container->transform().SetLocalPosition({0, static_cast<float>(-c.boxSpeed * c.timeBoxMoving), 0});
  return true;
}

engine::Routine LeaveAfterAd(engine::Handle<GameController> controller, std::string scene) {
  engine::Seconds wait{1.0};
  co_await wait;
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
  // The handle is resolved when the callback runs, so a controller destroyed in the meantime is
  // skipped.
  auto load = [controller, scene] {
    if (GameController* c = controller.get()) c->LoadScene(scene);
  };
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

}  // namespace game
