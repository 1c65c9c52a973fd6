/*
 * Replaces the base controller's line tests, tap-area layering, autoplay line, analytics and way
 * home for notes that rise. The line tests turn a note into a span of position and length and pass
 * it to the shared `upward` functions, together with the height of the top line or the exit line.
 * Each test checks that its line exists first, so before the tap areas are built no note counts as
 * perfect, passed or gone.
 */
#include "modes/variants/noteup/DTUGameController.h"

#include <utility>

#include "battle/notes/BoxBase.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "modes/variants/common/UpwardNoteTests.h"
#include "modes/variants/noteup/DTUTouch.h"

namespace game {
namespace {

upward::NoteSpan SpanOf(const BoxBase& box) { return {box.transform().position().y, box.sizeY}; }

}  // namespace

void DTUGameController::Awake() {
  GameController::Awake();
  // The scene builder puts it on first; a controller made outside a scene build gets it here.
  if (!gameObject().GetComponent<BattleTouch>()) gameObject().AddComponent<DTUTouch>();
}

// Lines ------------------------------------------------------------------------------------------

engine::Transform* DTUGameController::GetPerfectArea(bool) {
  engine::GameObject* o = tTapArea2.get();
  return o ? &o->transform() : nullptr;
}

// The 0 for a missing line is a fallback, not a usable height; callers check tTapArea2 before they
// judge by it.
float DTUGameController::TopLineY() {
  const engine::Transform* line = GetPerfectArea(true);
  return line ? line->position().y : 0.0f;
}

bool DTUGameController::isTriggerPerfect(BoxBase& box) {
  if (!tTapArea2 || !upward::AtPerfectLine(TopLineY(), SpanOf(box))) return false;
  // This test also acts: a note at the line is reported to the base before true is returned, so
  // calling it just to look has side effects.
  OnBoxTriggerPrefectLine(box);
  return true;
}

bool DTUGameController::isTriggerExitBottom1(BoxBase& box) {
  const engine::GameObject* exit = bottom1Transform.get();
  return exit && upward::PastExitLine(exit->transform().localPosition().y, SpanOf(box));
}

bool DTUGameController::IsBoxPassTouchArea(BoxBase& box) {
  if (!tTapArea2) return false;
  // The reach grows with the speed ratio: at a ratio of 1.5 a note may travel 1.5 times
  // touchRange.
  return upward::PassedTouchArea(TopLineY(), SpanOf(box), GameConfig::defaultNoteSize,
                                 GameConfig::touchRange * GetBoxSpeedRatio());
}

// Feedback ---------------------------------------------------------------------------------------

void DTUGameController::addTouchEffect(BoxBase& note, engine::Vec3 position, int index,
                                       const std::string& templateName) {
  // The base turns the splash over for a note travelling upwards (the only use it makes of
  // the direction); here splashes stay upright.
  const bool upwards = std::exchange(note.isNoteDownToUp, false);
  GameController::addTouchEffect(note, position, index, templateName);
  // The flag belongs to the note, so it is put back as soon as the base has made the splash.
  note.isNoteDownToUp = upwards;
}

void DTUGameController::OnTapAreaChanged() {
  // Both lines lie across the rising notes' way: the notes pass under them.
  for (const auto& tap : {tTapArea, tTapArea2})
    if (engine::GameObject* o = tap.get())
      if (auto* controller = o->GetComponent<TapAreaController>()) {
        controller->ChangeLayer1(kTapAreaLayer1Order);
        controller->ChangeLayer2(kTapAreaLayer2Order);
      }
}

void DTUGameController::AutoPlayLines(std::vector<AutoPlayLine>& out) {
  // assign replaces whatever the caller's list held, leaving this one line.
  out.assign({AutoPlayLine{GetBoxsContainer(true), GetPerfectArea(true), true, false}});
}

// Analytics and the way home ---------------------------------------------------------------------

std::string DTUGameController::AnalyticsKey() {
  const LevelController* level = LevelController::ins.get();
  // With song 7 the key is "noteup_song_index_7"; without a level state it ends in 0. The start,
  // complete and fail calls each build it afresh, so they match only while currentSongId stays the
  // same.
  return kAnalyticsKeyPrefix + std::to_string(level ? level->currentSongId : 0);
}

void DTUGameController::TrackSongStart() { AnalyticsTrackers::Instance().gameplayTracker->Start(AnalyticsKey()); }

void DTUGameController::TrackSongComplete() {
  AnalyticsTrackers::Instance().gameplayTracker->Complete(AnalyticsKey(), score);
}

void DTUGameController::TrackSongFail() { AnalyticsTrackers::Instance().gameplayTracker->Fail(AnalyticsKey(), score); }

engine::Routine DTUGameController::GoToHomeCor() {
  engine::Seconds wait{1.0};
  co_await wait;
  // The callbacks may run after this controller is gone, so they hold a handle instead of `this`
  // and do nothing once it is empty.
  engine::Handle<GameController> self = this;
  auto load = [self] {
    if (GameController* c = self.get()) c->LoadScene(std::string(scenes::SCENE_MODE_SELECT));
  };
  // If no ad was shown, the first callback loads the menu; if one was, it does nothing and the
  // loading is left to the last argument.
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

}  // namespace game
