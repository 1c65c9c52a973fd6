// ChallengePlay<Mode>: a mode's game controller playing a challenge goal. Each challenge
// controller is one of these over its mode's controller - the lane battle's GameController
// (ChallengeGameController), the note-up, bouncing-ball and shooting controllers - with the
// table of the scenes it goes to; the mode plays as in free play, and on top:
//   start        the mode's start (which may put its own game mode into the level state),
//                the level state back in the challenge mode, then the controller joins the
//                activity bus; it leaves the bus when destroyed or disposed
//   progress     each rated touch, score change, wrong press and miss pushes the play's
//                progress (PushProgressActivity)
//   the end      the song's end pushes the clear instead of leaving; the lost song pushes the
//                failure and keeps the failed record for the result; the broken goal and the
//                clear come back from the bus (Handle) and end the play once
//   results      only the outcome handed over, then the result scene of the table
//   ways out     home (and the pause menu's home) to the table's home, the road map; mode
//                select as the battle's ("ModeSelect2" or the event's scene); the preload
//                of a replay is the table's game scene, once
//   the report   a command-line run's battle report waits for the outcome and names it
// ChallengePlayProtocol holds the steps; this class wires them into the mode's slots. A mode
// whose slot differs (the ball's wrong press) overrides it and calls the one here.
// Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/controller/GameController.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/GameActivityCenter.h"
#include "progression/challenge/ChallengePlayProtocol.h"

namespace game {

/// Where a challenge controller goes.
struct ChallengeScenes {
  /// The controller's own scene, preloaded for a replay of the goal.
  std::string_view game;
  std::string_view result = scenes::SCENE_CHALLENGE_GAME_RESULT;
  /// Home: the road map.
  std::string_view home = scenes::SCENE_CHALLENGE;
};

template <typename Mode>
class ChallengePlay : public Mode, public IGameActivityHandler {
  static_assert(std::is_base_of_v<GameController, Mode>);

 public:
  /// The mode's start, the level state back in the challenge mode, then JoinBus.
  void Start() override {
    Mode::Start();
    ChallengePlayProtocol::EnterChallengeMode();
    JoinBus();
  }
  void OnDestroy() override {
    Dispose();
    Mode::OnDestroy();
  }
  /// Registers on the activity bus (and logs once when no goal is playing).
  void JoinBus() {
    if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
    protocol_.OnStart();
  }
  /// Leaves the bus now.
  void Dispose() {
    if (GameActivityCenter* bus = GameActivityCenter::Existing()) bus->Unregister(this);
  }

  BonusState PlayBoxTouchedEffectText(BoxBase& note) override {
    const BonusState rating = Mode::PlayBoxTouchedEffectText(note);
    PushProgressActivity();
    return rating;
  }
  void updateScore(int newScore) override {
    Mode::updateScore(newScore);
    PushProgressActivity();
  }
  void MissPressButton(int lane, bool downToUp) override {
    Mode::MissPressButton(lane, downToUp);
    PushProgressActivity();
  }
  void MissNote(int lane, int damage) override {
    Mode::MissNote(lane, damage);
    PushProgressActivity();
  }
  /// The clear goes on the bus; Handle ends the play when it comes back.
  void GoToWinResult() override { this->SubmitPlaySession(); }
  void gameOver() override {
    protocol_.OnGameOver();
    Mode::gameOver();
  }
  void GoToResultScreen(GameResultType result) override { protocol_.Finish(result, std::string(scenes_.result)); }
  /// Only the outcome: the result screen reads the rest from the activities.
  void FillResultData(GameResultType result) override { ChallengePlayProtocol::HandOverOutcome(result); }
  void StartLoadNextLevel() override { protocol_.StartLoadGame(std::string(scenes_.game)); }
  std::string HomeSceneName() const override { return std::string(scenes_.home); }
  /// One second, the interstitial, then home (the mode's own way home is not taken).
  engine::Routine GoToHomeCor() override { return this->LoadAfterInterstitial(HomeSceneName()); }

  /// For the battle report (--exit-after-song): a song over waits for the play's outcome,
  /// which ends the report; the outcome joins the report's line.
  GameController::ReportStage BattleReportStage() const override {
    using Stage = GameController::ReportStage;
    using State = GameController::GameState;
    if (protocol_.ended()) return Stage::Over;
    const bool songOver =
        this->gameState == State::PRE_GAME_OVER || (this->gameState == State::GAME_OVER && this->lostResultShown);
    return songOver ? Stage::Between : Mode::BattleReportStage();
  }
  std::string ReportDetails() const override {
    std::string details = Mode::ReportDetails();
    if (const auto outcome = protocol_.outcome())
      details.append(details.empty() ? "" : ", ").append("challenge ").append(ChallengePlayProtocol::OutcomeName(*outcome));
    return details;
  }

  void Handle(const std::shared_ptr<GameActivity>& activity) override { protocol_.Handle(activity); }
  std::span<const std::string_view> AcceptedActivities() const override {
    return ChallengePlayProtocol::AcceptedActivities();
  }

  /// Fills the play record and pushes a progress activity of it.
  void PushProgressActivity() { protocol_.PushProgress(); }
  const ChallengePlayProtocol& protocol() const { return protocol_; }
  const ChallengeScenes& challengeScenes() const { return scenes_; }

 protected:
  explicit ChallengePlay(ChallengeScenes scenes) : scenes_(scenes) {}

 private:
  ChallengeScenes scenes_;
  ChallengePlayProtocol protocol_{*this};
};

}  // namespace game
