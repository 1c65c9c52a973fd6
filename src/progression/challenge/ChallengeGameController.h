// ChallengeGameController: the lane battle of a challenge goal, in the scene "GameChallenge".
// The battle plays as in free play; on top, each rated touch, score change, wrong press and
// miss reports the play's progress to the activity bus, the end of the song reports the clear
// instead of leaving for the result, and the controller takes the broken-goal and cleared-song
// activities back from the bus to end the play (ChallengePlayProtocol holds those steps).
// Results go to "ChallengeGameResult" with only the outcome handed over; home is the road map
// "Challenge".
#pragma once

#include <span>
#include <string_view>

#include "battle/controller/GameController.h"
#include "frame/views/GameActivityCenter.h"
#include "progression/challenge/ChallengePlayProtocol.h"

namespace game {

class ChallengeGameController : public GameController, public IGameActivityHandler {
 public:
  static constexpr std::string_view kTypeName = "ChallengeGameController";

  /// The battle's start, then JoinBus.
  void Start() override;
  void OnDestroy() override;
  /// Registers on the activity bus (and logs once when no goal is playing).
  void JoinBus();
  /// Leaves the bus now.
  void Dispose();

  BonusState PlayBoxTouchedEffectText(BoxBase& note) override;
  void updateScore(int newScore) override;
  void MissPressButton(int lane, bool downToUp) override;
  void MissNote(int lane, int damage) override;
  void GoToWinResult() override;
  void gameOver() override;
  void GoToResultScreen(GameResultType result) override;
  void StartLoadNextLevel() override;
  /// Home is the road map.
  std::string HomeSceneName() const override;

  void Handle(const std::shared_ptr<GameActivity>& activity) override;
  std::span<const std::string_view> AcceptedActivities() const override;

  /// Fills the play record and pushes a progress activity of it.
  void PushProgressActivity() { protocol_.PushProgress(); }
  const ChallengePlayProtocol& protocol() const { return protocol_; }

 private:
  ChallengePlayProtocol protocol_{*this};
};

}  // namespace game
