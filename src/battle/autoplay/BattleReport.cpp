/*
 * Watches one battle and turns its outcome into a single line, logged and handed to onReport as a
 * success or a failure. Update looks for an ending first and only then for a timeout: real time
 * limits the wait for the song's audio, engine time limits the song itself. If the component is
 * destroyed before either, OnDestroy reports a failure. The reported_ flag keeps all these paths
 * to one report.
 */
#include "battle/autoplay/BattleReport.h"

#include <fmt/format.h>

#include <chrono>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/views/GameModes.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

const char* StateName(GameController::GameState s) {
  switch (s) {
    case GameController::GameState::PREPARING: return "PREPARING";
    case GameController::GameState::PLAYING: return "PLAYING";
    case GameController::GameState::PAUSE: return "PAUSE";
    case GameController::GameState::GAME_OVER: return "GAME_OVER";
    case GameController::GameState::PRE_GAME_OVER: return "PRE_GAME_OVER";
    case GameController::GameState::PAUSE_TUTORIAL: return "PAUSE_TUTORIAL";
  }
  // Reached only by a value outside the listed states.
  return "?";
}

}  // namespace

std::string BattleReport::Summary(const GameController& c, const AutoPlayer* player) {
  const LevelController* level = LevelController::ins.get();
  const std::string difficulty(level ? ToString(level->gameDifficultMode) : "normal");
  // Without an AutoPlayer the presses are the sum of the four judgement counts; misses are printed
  // on their own. The line offset is then 0 because nobody measured it.
  const int pressed = player ? player->pressed() : c.perfectCount + c.goodCount + c.coolCount + c.badCount;
  const double worstMs = player ? player->worstLineOffset() * 1000.0 : 0.0;
  std::string line = fmt::format(
      "song {}, difficulty {}, state {}, notes fed {}, pressed {}, missed {}, passed {}, worst line offset {:.3f} ms, "
      "score {}, perfect {}, good {}, cool {}, bad {}, accuracy {:.2f}",
      c.songID, difficulty, StateName(c.gameState), c.numNoteGenerated, pressed, c.missCount, c.numBoxPassed, worstMs,
      c.score, c.perfectCount, c.goodCount, c.coolCount, c.badCount, c.GetAccuracy());
  if (const std::string more = c.ReportDetails(); !more.empty()) line += ", " + more;
  return line;
}

void BattleReport::Start() {
  startedAt_ = engine::GameTime().time;
  realStart_ = std::chrono::steady_clock::now();
}

void BattleReport::Update() {
  if (reported_) return;
  const GameController* c = controller.get();
  if (!c) return;
  const AutoPlayer* player = autoPlayer.get();
  using S = GameController::GameState;
  switch (c->BattleReportStage()) {
    case GameController::ReportStage::Over: Report(Summary(*c, player), true); return;
    case GameController::ReportStage::Between:
      // Both clocks restart on every frame spent between songs, so that stage uses up neither the
      // loading limit nor the song's.
      startedAt_ = engine::GameTime().time;
      realStart_ = std::chrono::steady_clock::now();
      return;
    case GameController::ReportStage::Song: break;
  }
  if (c->gameState == S::PRE_GAME_OVER) {
    // Reaching this state counts as a success only if the music had started.
    Report(Summary(*c, player), c->musicStarted);
    return;
  }
  // Losing is not enough by itself: until the result is shown the battle may still go on, so the
  // time limits below keep running.
  if (c->gameState == S::GAME_OVER && c->lostResultShown) {
    // A lost battle is over too: only a battle that never starts or never ends is a failure.
    Report(Summary(*c, player), true);
    return;
  }
  const MusicController* music = c->musicController.get();
  const double length = music ? music->GetTotalTimePlay() : 0.0;
  // A missing music controller also gives length 0 and so falls under the loading limit.
  if (length <= 0) {
    // Loading is real work on worker threads (pictures, the song's decode), which the
    // headless virtual clock can outrun by far: until the audio is in, the limit is real time,
    // and never while the player still waits on a decode (it fails a stuck one itself).
    const MusicPlayer* p = music ? music->musicPlayer.get() : nullptr;
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    // A pending load holds the report back however long it takes; otherwise the failure comes once
    // the real wait passes loadGraceRealSeconds.
    if ((p && p->IsLoadPending()) || waited <= loadGraceRealSeconds) return;
    Report(fmt::format("the song audio never loaded after {:.0f} s: {}", waited, Summary(*c, player)), false);
    return;
  }
  if (!audioSeen_) {  // the song's own limit counts from when its audio was in
    audioSeen_ = true;
    startedAt_ = engine::GameTime().time;
  }
  const double elapsed = engine::GameTime().time - startedAt_;
  // A 120 s song fails only when more than 120 s plus kGraceSeconds of engine time have gone by
  // since startedAt_.
  if (elapsed <= length + kGraceSeconds) return;
  // The order matters: a battle that never started is named as such before its state is looked at.
  const char* why = !c->isGameStarted              ? "the battle never started"
                    : c->gameState == S::GAME_OVER ? "the lost song never ended (no revive, no result)"
                                                     : "the song never ended";
  Report(fmt::format("{} after {:.0f} s: {}", why, elapsed, Summary(*c, player)), false);
}

void BattleReport::OnDestroy() {
  if (reported_) return;
  constexpr const char* kLeft = "the battle scene was left before the battle ended";
  const GameController* c = controller.get();
  // The controller may already be gone when the scene is torn down; then the reason is reported
  // without a summary.
  Report(c ? fmt::format("{}: {}", kLeft, Summary(*c, autoPlayer.get())) : std::string(kLeft), false);
}

void BattleReport::Report(const std::string& line, bool ok) {
  // Set before the callback runs, so if onReport leads to this component being destroyed,
  // OnDestroy finds the report done and does not send a second one.
  reported_ = true;
  if (ok) engine::Log().info("Battle summary: {}", line);
  else engine::Log().error("Battle failed: {}", line);
  if (onReport) onReport(line, ok);
}

}  // namespace game
