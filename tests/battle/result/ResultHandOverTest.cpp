// The controller's hand-over at the end of a song: the counters, accuracy and top percent in
// DataTransaction equal those of the play record, the outcome flag, the activities of a
// finished or failed play, and the tutorial's first play going home after its dialog.
#include <gtest/gtest.h>

#include "battle/controller/LoopFixture.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/Activities.h"
#include "frame/views/GameActivityCenter.h"
#include "songdata/maps/MapData.h"

namespace {

using game::GameResultType;

// Plays a finished song's hand-over on the controller `gc` with fixed counters and checks what
// leaves it: the record and counters in DataTransaction and the activities waiting in
// GameActivityCenter. The records handed on must keep their class and stay as they were when the
// controller's own record changes later. The tutorial flag set by a test decides whether
// AppendTutorialWinDialog sends the play home, and GoToResultScreen then follows that choice.
// ResultSceneChoiceTest builds on the same counters and steps the engine until the home or the
// result scene is active.
class ResultHandOverTest : public looptest::LoopTest {
 protected:
  ResultHandOverTest() {
    // The five counts all differ, so a count copied into the wrong field fails its comparison.
    gc->perfectCount = 7;
    gc->goodCount = 3;
    gc->coolCount = 2;
    gc->badCount = 1;
    gc->missCount = 4;
    gc->score = 1234;
  }
  // The flag is static and outlives the fixture; a test that stopped before the flag was cleared
  // would turn the next play into a tutorial.
  ~ResultHandOverTest() override { game::ProgressPrefs::isTutorialSong = false; }
};

TEST_F(ResultHandOverTest, CountsAccuracyAndTopPercentMatchTheRecord) {
  // Only WIN counts as succeeded; a broken challenge is a failure like LOSE. The rows share one
  // controller, so the second also shows that the true left by the first is overwritten.
  const std::pair<GameResultType, bool> rows[] = {
      {GameResultType::WIN, true}, {GameResultType::LOSE, false}, {GameResultType::CHALLENGE_BROKEN, false}};
  for (const auto& [result, succeeded] : rows) {
    SCOPED_TRACE(static_cast<int>(result));
    gc->FillResultData(result);
    const game::DataTransaction& hand = *game::DataTransaction::Instance();
    ASSERT_TRUE(hand.matchRecorder);
    const game::PlaySession& record = *hand.matchRecorder;
    EXPECT_EQ(hand.gameResult, result);
    EXPECT_EQ(hand.IsWin(), result == GameResultType::WIN);
    EXPECT_EQ(record.succeeded, succeeded);
    // The controller's own record carries the outcome too, not just the one handed over.
    EXPECT_EQ(gc->playSession().succeeded, succeeded);
    EXPECT_EQ(hand.perfectCount, 7);
    EXPECT_EQ(hand.goodCount, 3);
    EXPECT_EQ(hand.coolCount, 2);
    EXPECT_EQ(hand.badCount, 1);
    EXPECT_EQ(hand.missCount, 4);
    EXPECT_EQ(record.perfectCount, hand.perfectCount);
    EXPECT_EQ(record.goodCount, hand.goodCount);
    EXPECT_EQ(record.coolCount, hand.coolCount);
    EXPECT_EQ(record.missCount, hand.missCount);
    EXPECT_FLOAT_EQ(hand.gameAccuracy, gc->GetAccuracy());
    EXPECT_FLOAT_EQ(record.accuracy, hand.gameAccuracy);
    // The record keeps the top percent under the name `rating`.
    EXPECT_EQ(record.rating, hand.topPercent);
    EXPECT_EQ(hand.topPercent, gc->GetTopPercent());
    EXPECT_EQ(record.score, 1234);
  }
}

TEST_F(ResultHandOverTest, FinishedAndFailedPlaysPushTheirActivity) {
  gc->SubmitPlaySession();
  gc->PushFailedGameActivity();
  // Activities wait in the order they were pushed: the cleared one at 0, the failed one at 1.
  const auto& pending = game::GameActivityCenter::Instance()->pending();
  ASSERT_EQ(pending.size(), 2u);
  // The cast gives null for any other activity class, so the assert below checks kind and order
  // before the sessions are read.
  const auto* cleared = dynamic_cast<const game::SongClearedActivity*>(pending[0].get());
  const auto* failed = dynamic_cast<const game::SongFailedActivity*>(pending[1].get());
  ASSERT_TRUE(cleared && failed);
  // Still true after the failed push, although both activities come from the same controller
  // record.
  EXPECT_TRUE(cleared->session->succeeded);
  EXPECT_EQ(cleared->session->score, 1234);
  EXPECT_FALSE(failed->session->succeeded);
  EXPECT_EQ(failed->session->missCount, 4);
}

/// A mode's own record class answering its own mode (as the two-player record does).
class DuoSession final : public game::PlaySession {
 public:
  game::GameMode GetGameMode() const override { return game::GameMode::TwoJamber; }
  // Copies as DuoSession. A copy made as plain PlaySession would lose the override and answer with
  // the base's mode.
  std::shared_ptr<game::PlaySession> Clone() const override { return std::make_shared<DuoSession>(*this); }
};

TEST_F(ResultHandOverTest, WhatLeavesTheControllerKeepsTheRecordsClass) {
  // Replaced before the first hand-over, so all three ways out below start from the derived
  // record.
  gc->setPlaySession(std::make_shared<DuoSession>());
  gc->SubmitPlaySession();
  gc->PushFailedGameActivity();
  gc->FillResultData(GameResultType::WIN);
  const auto& pending = game::GameActivityCenter::Instance()->pending();
  ASSERT_EQ(pending.size(), 2u);
  const auto* cleared = dynamic_cast<const game::SongClearedActivity*>(pending[0].get());
  const auto* failed = dynamic_cast<const game::SongFailedActivity*>(pending[1].get());
  ASSERT_TRUE(cleared && failed);
  const auto& hand = *game::DataTransaction::Instance();
  // The loop only borrows the pointers; the activities and DataTransaction go on owning the
  // records.
  for (const game::PlaySession* record : {cleared->session.get(), failed->session.get(), hand.matchRecorder.get()}) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetGameMode(), game::GameMode::TwoJamber);
    EXPECT_NE(record->ToString().find("game mode TwoJamber"), std::string::npos);
  }
}

TEST_F(ResultHandOverTest, LaterWritesToTheRecordDoNotReachWhatWasHandedOn) {
  gc->SubmitPlaySession();
  gc->FillResultData(GameResultType::WIN);
  // From here on the controller changes while both hand-overs are already done; a shared record
  // would show these writes.
  gc->RecordPressedLane(2);
  gc->score = 99;
  gc->missCount = 9;
  gc->PushFailedGameActivity();  // refills the controller's record as failed
  const auto* cleared =
      dynamic_cast<const game::SongClearedActivity*>(game::GameActivityCenter::Instance()->pending().at(0).get());
  ASSERT_TRUE(cleared);
  const game::PlaySession& hand = *game::DataTransaction::Instance()->matchRecorder;
  // The cast gives both list elements one type, const pointer; without it the braced list could
  // not be deduced.
  for (const game::PlaySession* record : {static_cast<const game::PlaySession*>(cleared->session.get()), &hand}) {
    EXPECT_EQ(record->score, 1234);
    EXPECT_EQ(record->missCount, 4);
    EXPECT_TRUE(record->succeeded);
    // Lane 2 was pressed after the hand-over, so the copies count 0 and the controller's record
    // counts 1.
    EXPECT_EQ(record->PressedLaneCount(), 0);
  }
  // The late score of 99 arrives in the controller's record through the refill, which keeps the
  // pressed lane.
  EXPECT_EQ(gc->playSession().score, 99);
  EXPECT_FALSE(gc->playSession().succeeded);
  EXPECT_EQ(gc->playSession().PressedLaneCount(), 1);
}

TEST_F(ResultHandOverTest, TutorialFirstPlayAppendsItsDialogAndGoesHome) {
  auto& mapObject = scene().Create("Map");
  auto* map = &mapObject.AddComponent<game::MapData>();
  gc->mapData = map;
  // The dialog is looked up by this name; the registered builder gives the new object its name and
  // nothing more.
  eng().templates().Register(game::GameController::kTutorialWinDialog,
                             [](engine::GameObject& go) { go.SetName("TutorialDialog"); });
  game::ProgressPrefs::isTutorialSong = true;
  gc->AppendTutorialWinDialog();
  ASSERT_EQ(map->listEndAnimation.size(), 1u);
  ASSERT_TRUE(map->listEndAnimation[0].get());
  // The dialog must hang under the map's object, not merely be listed in its end animations.
  EXPECT_EQ(map->listEndAnimation[0]->parent(), &mapObject);
  EXPECT_FALSE(game::ProgressPrefs::isTutorialSong);
  EXPECT_TRUE(gc->goHomeAfterEnding);

  // Not the first play any more: nothing is added again.
  gc->goHomeAfterEnding = false;
  // The first call cleared the tutorial flag, so this one must leave the list at one entry and the
  // reset goHomeAfterEnding at false.
  gc->AppendTutorialWinDialog();
  EXPECT_EQ(map->listEndAnimation.size(), 1u);
  EXPECT_FALSE(gc->goHomeAfterEnding);
}

TEST_F(ResultHandOverTest, TutorialWithoutItsDialogStillGoesHome) {
  game::ProgressPrefs::isTutorialSong = true;
  // No dialog template was registered by this test; clearing the flag and going home must not
  // depend on one.
  gc->AppendTutorialWinDialog();
  EXPECT_FALSE(game::ProgressPrefs::isTutorialSong);
  EXPECT_TRUE(gc->goHomeAfterEnding);
}

}  // namespace

namespace {

class ResultSceneChoiceTest : public ResultHandOverTest {
 protected:
  ResultSceneChoiceTest() {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    // The scenes are empty, since just the name of the one reached matters.
    for (std::string_view name : {game::scenes::SCENE_HOME, game::scenes::SCENE_GAME_RESULT})
      eng().scenes().Register(std::string(name), [](engine::Scene&) {});
    // A record left by an earlier test would look like a hand-over, so the tests start from null.
    game::DataTransaction::Instance()->matchRecorder = nullptr;
  }
  ~ResultSceneChoiceTest() override { game::DataTransaction::Instance()->matchRecorder = nullptr; }
  std::string Reached(GameResultType result) {
    gc->GoToResultScreen(result);
    // Waits at most 600 frames. If neither scene opens, the name returned is that of the scene
    // still active and the comparison fails instead of hanging.
    for (int i = 0; i < 600 && eng().scenes().activeSceneName() != game::scenes::SCENE_HOME &&
                    eng().scenes().activeSceneName() != game::scenes::SCENE_GAME_RESULT;
         ++i)
      Step();
    return eng().scenes().activeSceneName();
  }
};

TEST_F(ResultSceneChoiceTest, TheTutorialsFirstPlayGoesHomeWithNothingHandedOver) {
  game::ProgressPrefs::isTutorialSong = true;
  // Must come before GoToResultScreen: it sets goHomeAfterEnding, which outweighs even a WIN.
  gc->AppendTutorialWinDialog();
  EXPECT_EQ(Reached(GameResultType::WIN), game::scenes::SCENE_HOME);
  EXPECT_FALSE(game::DataTransaction::Instance()->matchRecorder);
}

TEST_F(ResultSceneChoiceTest, AnyOtherPlayOpensTheResultWithItsRecord) {
  EXPECT_EQ(Reached(GameResultType::LOSE), game::scenes::SCENE_GAME_RESULT);
  ASSERT_TRUE(game::DataTransaction::Instance()->matchRecorder);
  EXPECT_FALSE(game::DataTransaction::Instance()->matchRecorder->succeeded);
}

}  // namespace
