// BattleReport: watches a battle and reports it once, as one summary line, when its outcome is
// final (PRE_GAME_OVER: the song ended; GAME_OVER once the song is lost for good: a revive may
// still bring it back until then), or with the reason when it never starts or never ends:
// song length + 30 s of game time after the song's audio was in; 30 s of real time while it
// is not (loading runs on worker threads, which a headless run's virtual clock outruns), never
// while the music player still waits on a decode. A battle scene left before any of that (no map, a failed pack download, a quit)
// is reported as a failure when the report goes with it. A mode that plays several songs in
// one scene is reported at its own end (GameController::BattleReportStage). Used by command-line runs
// (--exit-after-song) and tests.
// Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class AutoPlayer;
class GameController;

class BattleReport : public engine::Component {
 public:
  static constexpr double kGraceSeconds = 30;
  /// Real seconds the song's audio may take to arrive once no decode is running.
  double loadGraceRealSeconds = kGraceSeconds;

  engine::Handle<GameController> controller{};
  /// Optional: its pressed count and worst line offset join the line.
  engine::Handle<AutoPlayer> autoPlayer{};
  /// Called once: the line, and whether the battle ended (the song played to its end, or
  /// lost); false when it never started or never ended.
  std::function<void(const std::string& summary, bool ok)> onReport;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool reported() const { return reported_; }

  /// "song <id>, difficulty <d>, state <S>, notes fed ..., score ..., accuracy ...".
  static std::string Summary(const GameController& c, const AutoPlayer* player);

 private:
  void Report(const std::string& line, bool ok);
  double startedAt_ = 0;
  std::chrono::steady_clock::time_point realStart_{};
  bool audioSeen_ = false;
  bool reported_ = false;
};

}  // namespace game
