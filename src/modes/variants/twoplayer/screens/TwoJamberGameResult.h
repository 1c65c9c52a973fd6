// The scene "TwoJamberGameResult": the outcome of a two-player song, from the match the battle
// handed over (DataTransaction::twoJamberGamePlay).
//
// TwoJamberGameResult is the result panel. Show writes both counters to the debug log, offers
// Replay when the song is open for this mode (Unlock & Replay otherwise), cheers unless the
// match is a draw, then reveals one step every `animTime` seconds, each with "clickText": the
// outcome ("Draw" or "Win: " + the winner's name), the first player's block (icon, greyed when
// that player lost; tag; score and counts), the second player's, then the buttons. The block
// labels follow the game's own rating names: the cool count stands after "Bad: " and the bad
// count after "Shit: ". The buttons act only once the reveal has ended. Replay holds the game
// scene's load for 1 s, then replays; Unlock & Replay runs a rewarded ad, counts it (the
// song unlocks once its cost is watched, with a toast), and every watched ad grants one
// replay. Each person reads their own block: player 1's stands at the bottom, the other one
// at the top, turned half a turn.
//
// TwoJamberGameResultController is the scene's controller: the result scene's controller
// whose result step only shows the panel (the battle already pushed the song-cleared
// activity). Opened without a match it shows a draw between two empty counters.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "battle/result/GameResultSceneController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Scene;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ITwoPlayerMatch;
class IPlayerScoreCounter;
class Song;
class TwoJamberGameResult;

/// "Draw", or "Win: " + the winner's name.
std::string MatchResultTitle(const ITwoPlayerMatch& match);
/// A player's block: "Score: ...\nSick: ...\nGood: ...\nBad: ...\nShit: ...\nMiss: ...".
std::string PlayerResultText(const IPlayerScoreCounter& counter);

class TwoJamberGameResultController : public GameResultSceneController {
 public:
  engine::Handle<TwoJamberGameResult> twoJamberGameResult{};

  /// The handed-over match (or an empty one) on the panel; no activity.
  void ShowResultAndPushActivity() override;
  /// The two players' blocks are still being revealed.
  bool IsResultBeingWritten() const override;
};

class TwoJamberGameResult : public engine::Component {
 public:
  static constexpr const char* kNoAdsLog = "No ads avaiable now";

  engine::Handle<engine::GameObject> firstPlayerContainer{}, secondPlayerContainer{}, buttonContainer{};
  engine::Handle<engine::ui::Text> firstPlayerGameInformation{}, secondPlayerGameInformation{}, gameResult{};
  engine::Handle<engine::ui::Image> firstPlayerIcon{}, secondPlayerIcon{};
  engine::Handle<engine::GameObject> title{};
  engine::Handle<engine::ui::Button> btnReplay{}, btnUnlockAndReplay{};
  engine::Handle<engine::ui::Text> txtFirstPlayerTag{}, txtSecondPlayerTag{};
  float animTime = 0.5f;
  /// Whose load, replay, sounds and toasts the panel uses.
  engine::Handle<TwoJamberGameResultController> controller{};

  void Show(std::shared_ptr<const ITwoPlayerMatch> match);
  void OnClickBtnReplay();
  void OnClickBtnUnlockAndReplay();
  /// The reveal has ended (the buttons act).
  bool isRevealed() const { return revealed_; }

 private:
  engine::Routine RevealRoutine();
  engine::Routine ReplayRoutine();
  void OnRewardedAdWatched(const Song& song);
  void Sound(const std::string& name);
  /// Player 1's block at the bottom, the other at the top.
  void FaceOwners();

  std::shared_ptr<const ITwoPlayerMatch> match_;
  bool revealed_ = false;
  bool facesSwapped_ = false;
};

void BuildTwoJamberGameResult(engine::Scene& scene);

}  // namespace game
