/*
 * Builds the result page from what the play left behind: the outcome, verdict and records in
 * DataTransaction, and the playing challenge and goal. ChallengeEndText picks the record that fits
 * the outcome and lets the goal word it. The values are read once, while the scene is built, so
 * the play must have handed them over before this scene loads.
 */
#include "progression/challenge/ChallengeResultScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeGameScene.h"

namespace game {

namespace ui = engine::ui;

std::string_view ResultName(GameResultType result) {
  switch (result) {
    case GameResultType::WIN: return "WIN";
    case GameResultType::LOSE: return "LOSE";
    case GameResultType::CHALLENGE_BROKEN: return "CHALLENGE_BROKEN";
  }
  return "?";
}

std::string ChallengeEndText(const DataTransaction& hand) {
  const std::shared_ptr<ChallengeAchievement> goal = BaseChallenge::PlayingChallengeAchievement;
  if (!goal) return {};
  std::shared_ptr<PlaySession> record;
  // A broken play reads only the record that broke the goal and never falls back to the finished
  // song's. WIN and LOSE share the other branch, since a lost song leaves its failed record there
  // too.
  if (hand.gameResult == GameResultType::CHALLENGE_BROKEN) {
    if (hand.onBrokeChallengeContext) record = hand.onBrokeChallengeContext->session;
  } else if (hand.onFinishedSongActivity) {
    record = hand.onFinishedSongActivity->session;
  }
  if (!record) return {};
  return goal->EndUpdate(PlaySessionContext(record));
}

void ChallengeResultScreen::Start() {
  SceneController::Start();
  EndSceneLoading();
}

void BuildChallengeGameResult(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<ChallengeResultScreen>(scene);
  const DataTransaction& hand = *DataTransaction::Instance();
  const std::shared_ptr<BaseChallenge> node = BaseChallenge::PlayingChallenge;
  const std::shared_ptr<ChallengeAchievement> goal = BaseChallenge::PlayingChallengeAchievement;
  const std::string outcome(ResultName(hand.gameResult));
  const std::string endText = ChallengeEndText(hand);
  // Clearing the song and passing the goal are separate: WIN with a failed or absent verdict gives
  // "Song cleared", and only WIN with a passed one gives "Goal passed!".
  const bool passed = hand.challengeVerdict && hand.challengeVerdict->passed;
  engine::Log().info("Challenge result: {} (challenge {}, goal {}, goal passed {})", outcome, node ? node->Id() : "-",
                     goal ? goal->Id() : "-", passed);
  if (!endText.empty()) engine::Log().info("Challenge result: {}", endText);

  ui::Image& bg = ui::CreatePanel(base.canvas, "Background", ui::theme::kPanel, 0);
  bg.rectTransform().Stretch();
  const char* heading = hand.gameResult == GameResultType::WIN    ? (passed ? "Goal passed!" : "Song cleared")
                        : hand.gameResult == GameResultType::LOSE ? "Song lost"
                                                                  : "Challenge broken";
  ui::Text& title = ui::CreateText(base.canvas, "Outcome", heading, 48, ui::TextAnchor::MiddleCenter);
  // The rows share one anchor and are kept apart by their y offsets alone. Title and goal are 220
  // - 140 = 80 apart, and their half heights, 40 + 30, fit within that; check this sum when
  // resizing a row.
  title.rectTransform().Place({0.5f, 0.5f}, {640, 80}, {0, 220});
  const std::string goalLine = goal ? goal->Title() : std::string("No challenge goal");
  ui::Text& name = ui::CreateText(base.canvas, "Goal", goalLine, 32, ui::TextAnchor::MiddleCenter);
  name.rectTransform().Place({0.5f, 0.5f}, {640, 60}, {0, 140});
  ui::Text& conditions = ui::CreateText(base.canvas, "Conditions", endText, 28, ui::TextAnchor::UpperCenter);
  conditions.rectTransform().Place({0.5f, 0.5f}, {640, 180}, {0, 10});
  ui::Button& next = ui::CreateButton(base.canvas, "Continue", "Continue");
  ui::RectOf(next.gameObject()).Place({0.5f, 0.5f}, {260, 72}, {0, -160});
  // The click comes after this function has returned, so the listener keeps a handle and tests it
  // rather than holding a reference to the controller.
  engine::Handle<SceneController> controller(&base.controller);
  next.onClick.AddListener([controller] {
    if (SceneController* c = controller.get()) c->LoadScene(std::string(scenes::SCENE_MODE_SELECT));
  });
}

}  // namespace game
