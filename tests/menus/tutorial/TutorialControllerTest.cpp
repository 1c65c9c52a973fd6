// The tutorial over a small chart on the battle's real loop: the hand over a note let pass,
// the three explanations (each once, each ending only by its box's closing), the opponent
// notes held back until the first hand is answered, and the shown-opponent-notes value it
// borrows from the tuning table.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/RemoteConfig.h"
#include "support/LogCapture.h"

namespace {

using namespace tutorialtest;
using game::GameConfig;

// Play puts the chart and the tutorial on the controller, Until steps frames up to the awaited
// state, and the tests then answer as a player would: a tap on the note for a hand, OnSkip on the
// box for an explanation.
class TutorialControllerTest : public TutorialTest {
 protected:
  /// Plays until the hand shows for the first note let pass, and taps it.
  void AnswerFirstHand() {
    // Until returns the frame at which the condition held, or -1 when it never did, so a check for
    // at least 0 means that the pause came. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    ASSERT_GE(Until([&] { return Paused(); }), 0);
    ASSERT_EQ(tutorial->pauseKind(), Kind::Hand);
    BoxBase* note = LowestPlayerNote();
    ASSERT_NE(note, nullptr);
    Tap(*note);
    // The tap is followed by a frame so that callers find the song running again.
    Step();
  }
  // Null while no explanation is open.
  game::Dialog* Box() const { return tutorial->openBox(); }
};

// The hand comes once a player note is half the touch range past the line, and the song then waits
// with no time limit. Tapping the held note takes the hand away, restarts the music and sets the
// opponent notes value from 0 to 1.
TEST_F(TutorialControllerTest, ANoteLetPassHoldsTheSongWithAHandUntilATap) {
  Play({Note(1.0f, 2), Note(3.0f, 1)});
  EXPECT_EQ(GameConfig::showOpponentNotesInTutorial, 0) << "the opponent's notes start hidden";
  ASSERT_GE(Until([&] { return Paused(); }), 0);
  BoxBase* note = LowestPlayerNote();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(tutorial->pauseKind(), Kind::Hand);
  EXPECT_TRUE(gc->IsBoxOverLine(*note, GameConfig::touchRange * 0.5f));
  // The upper bound: 0.3 further down would mean that the pause came some frames late.
  EXPECT_FALSE(gc->IsBoxOverLine(*note, GameConfig::touchRange * 0.5f + 0.3f)) << "paused as soon as it was that far";
  EXPECT_FALSE(player->playing) << "the music waits";

  Step(30);
  ASSERT_EQ(Hints().size(), 1u) << "one hand, and it stays while nobody taps";
  const engine::Vec3 at = Hints().front()->transform().position();
  EXPECT_FLOAT_EQ(at.x, note->transform().position().x);
  // The hand takes the note's x but the line's y, since the note itself has already gone below the
  // line.
  EXPECT_FLOAT_EQ(at.y, LineY());
  EXPECT_FLOAT_EQ(at.z, 0);
  EXPECT_TRUE(Paused());

  Tap(*note);
  Step();
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(player->playing);
  EXPECT_TRUE(Hints().empty());
  EXPECT_EQ(tutorial->pauseKind(), Kind::None);
  EXPECT_EQ(GameConfig::showOpponentNotesInTutorial, 1) << "answering a hand lets the opponent's notes show";
}

// Three of the five notes are the player's (1.5, 2.5 and 3.0 s), hence three taps. With no note
// missed there is no hand to answer, so the value stays 0 and neither opponent note is shown or
// explained.
TEST_F(TutorialControllerTest, APlayerWhoTapsInTimeNeverSeesAHandNorTheOpponentsNotes) {
  Play({Note(1.0f, 5, false), Note(1.5f, 1), Note(2.0f, 6, false), Note(2.5f, 3), Note(3.0f, 2)});
  bool everPaused = false, opponentShown = false;
  const int frames = Until(
      [&] {
        // Both flags are sticky and updated every frame, so even a pause or a shown note lasting a
        // single frame is caught.
        everPaused = everPaused || Paused();
        for (BoxBase* n : Notes(false)) opponentShown = opponentShown || (n->isOpponent && n->isShowNote);
        // One second past the last note, so every note has had its chance to cause a pause.
        return gc->musicStarted && player->time > 4.0;
      },
      true);
  ASSERT_GE(frames, 0);
  EXPECT_EQ(taps, 3) << "every player note was tapped";
  EXPECT_FALSE(everPaused);
  EXPECT_FALSE(opponentShown);
  EXPECT_FALSE(tutorial->opponentNoteShown);
  EXPECT_TRUE(asked.empty()) << "no explanation opened";
  EXPECT_EQ(GameConfig::showOpponentNotesInTutorial, 0);
}

// The note at 1.0 s is there only to bring up the hand; answering it lets opponent notes show. The
// one at 3.5 s then opens the explanation as it touches the line, and the one at 5.0 s must pass
// without another.
TEST_F(TutorialControllerTest, TheOpponentNoteExplanationComesOnceAfterTheFirstHand) {
  Play({Note(1.0f, 2), Note(3.5f, 5, false), Note(5.0f, 6, false)});
  AnswerFirstHand();
  ASSERT_GE(Until([&] { return Paused(); }), 0);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(tutorial->pauseKind(), Kind::Dialogue);
  EXPECT_EQ(asked, (std::vector<std::string>{"maps/tutorial-opponent-note"}));
  BoxBase* explained = nullptr;
  // The test finds the explained note by its place, as the opponent note touching the line at the
  // pause.
  for (BoxBase* n : Notes(false))
    if (n->isOpponent && gc->IsBoxTouchLine(*n)) explained = n;
  ASSERT_NE(explained, nullptr);
  ASSERT_TRUE(explained->icon.get());
  const int order = explained->icon->sortingOrder;
  // The note is drawn at a raised order only while it is being explained; closing the box must put
  // its own order back.
  EXPECT_EQ(order, game::TutorialController::kRaisedNoteOrder);
  ASSERT_EQ(Hints().size(), 1u) << "the marker";
  EXPECT_FLOAT_EQ(Hints().front()->transform().position().x, explained->transform().position().x);

  Box()->OnSkip();
  Step();
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(Hints().empty());
  EXPECT_NE(explained->icon->sortingOrder, game::TutorialController::kRaisedNoteOrder) << "its own order again";
  ASSERT_GE(Until([&] { return player->time > 6.0; }), 0);
  EXPECT_EQ(asked.size(), 1u) << "the second opponent note is not explained";
}

// The explanation opens as the note enters the touch zone, before it could count as let pass, so
// it is a dialogue and not a hand that stops the song. The second long note, at 4.0 s, must not
// open it again.
TEST_F(TutorialControllerTest, TheFirstPlayerLongNoteInTheZoneOpensItsExplanationOnce) {
  Play({Note(1.5f, 1, true, 1.0f), Note(4.0f, 2, true, 1.0f)});
  ASSERT_GE(Until([&] { return Paused(); }), 0);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"maps/tutorial-long-note"}));
  BoxBase* note = LowestPlayerNote(true);
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(gc->IsBoxTouchLine(*note));
  EXPECT_FALSE(gc->IsBoxOverLine(*note, 0)) << "opened as it entered the zone, before the line";
  ASSERT_EQ(Hints().size(), 1u) << "a hand beside it";
  EXPECT_FLOAT_EQ(Hints().front()->transform().position().x, note->transform().position().x);

  Box()->OnSkip();
  Step();
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(Hints().empty());
  // Both long notes are pressed in time from here on: no miss can open the wrong-tap box.
  ASSERT_GE(Until(
                [&] {
                  // A negative distance is before the line, so the press comes up to 0.3 early.
                  if (BoxBase* n = LowestPlayerNote(true); n && gc->IsBoxOverLine(*n, -0.3f)) Tap(*n);
                  // Stopping on a pause too lets the check below report an unexpected one, instead
                  // of the wait running out of frames.
                  return player->time > 6.0 || Paused();
                }),
            0);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(asked.size(), 1u);
}

// A wrong press opens the box at once, without a frame in between. It must be the first one made
// while playing: presses during the pause or after the box has closed add nothing to the scripts
// asked for.
TEST_F(TutorialControllerTest, TheFirstMissOrWrongTapWhilePlayingOpensItsExplanationOnce) {
  Play({Note(3.0f, 1)});
  ASSERT_GE(Until([&] { return gc->musicStarted; }), 0);
  gc->MissPressButton(2, false);
  ASSERT_TRUE(Paused());
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"maps/tutorial-wrong-tap"}));
  ASSERT_EQ(Hints().size(), 1u);
  // The lanes stand at -1.5, -0.5, 0.5 and 1.5, so x = 0 is the middle of the line and not the
  // lane that was pressed.
  EXPECT_FLOAT_EQ(Hints().front()->transform().position().x, 0);
  EXPECT_FLOAT_EQ(Hints().front()->transform().position().y, LineY());
  gc->MissPressButton(1, false);
  EXPECT_EQ(asked.size(), 1u) << "a wrong tap in the pause opens nothing";

  Box()->OnSkip();
  Step();
  EXPECT_TRUE(Playing());
  gc->MissPressButton(2, false);
  Step();
  EXPECT_TRUE(Playing());
  EXPECT_EQ(asked.size(), 1u) << "later wrong taps open nothing";
}

// Taking the note and ending the pause are separate: the note is touched, but only closing the box
// resumes the song. The test waits for the note to be in the touch zone first, so that the tap can
// be accepted.
TEST_F(TutorialControllerTest, ATapInADialoguePauseLeavesThePauseAndTheBox) {
  Play({Note(1.5f, 1)});
  ASSERT_GE(Until([&] {
              BoxBase* n = LowestPlayerNote();
              return n && gc->IsBoxTouchLine(*n);
            }),
            0);
  gc->MissPressButton(3, false);
  ASSERT_NE(Box(), nullptr);
  BoxBase* note = LowestPlayerNote();
  ASSERT_NE(note, nullptr);
  Tap(*note);
  Step(10);
  EXPECT_TRUE(note->isTouched) << "the tap was taken";
  EXPECT_TRUE(Paused());
  ASSERT_NE(Box(), nullptr);
  EXPECT_TRUE(Box()->gameObject().activeSelf());
  EXPECT_EQ(tutorial->pauseKind(), Kind::Dialogue);
  EXPECT_EQ(GameConfig::showOpponentNotesInTutorial, 0) << "only a hand's tap lets the opponent's notes show";

  Box()->OnSkip();
  Step();
  EXPECT_TRUE(Playing());
}

// A song that has ended must not be pulled back into a tutorial pause by a note still on screen.
TEST_F(TutorialControllerTest, AfterTheSongsEndNoHintAppears) {
  Play({Note(1.5f, 1)});
  ASSERT_GE(Until([&] {
              BoxBase* n = LowestPlayerNote();
              return n && gc->IsBoxOverLine(*n, 0);
            }),
            0);
  gc->EndSong();
  ASSERT_EQ(gc->gameState, State::PRE_GAME_OVER);
  BoxBase* note = LowestPlayerNote();
  ASSERT_NE(note, nullptr);
  // Moved down by hand to a place where a playing song would pause for it; the next check confirms
  // that it is far enough.
  note->transform().SetPosition(note->transform().position() + engine::Vec3{0, -1.0f, 0});
  ASSERT_TRUE(gc->IsBoxOverLine(*note, GameConfig::touchRange * 0.5f));
  Step(20);
  EXPECT_TRUE(Hints().empty());
  EXPECT_EQ(gc->gameState, State::PRE_GAME_OVER);
}

// Two notes with the same start time pass the line together, on lanes 0 and 3. One is answered
// first, and the other gets its own hand only after that.
TEST_F(TutorialControllerTest, TwoNotesPassingInOneFrameMakeOneHandAtATime) {
  Play({Note(1.5f, 0), Note(1.5f, 3)});
  ASSERT_GE(Until([&] { return Paused(); }), 0);
  Step();
  ASSERT_EQ(Hints().size(), 1u);
  const float firstX = Hints().front()->transform().position().x;
  BoxBase* first = nullptr;
  // Exact comparison works because the hand is placed at the x of its note.
  for (BoxBase* n : Notes(false))
    if (n->transform().position().x == firstX) first = n;
  ASSERT_NE(first, nullptr);
  Tap(*first);
  Step(2);
  // The other note is still past the line: its own hand now.
  ASSERT_TRUE(Paused());
  ASSERT_EQ(Hints().size(), 1u);
  EXPECT_NE(Hints().front()->transform().position().x, firstX);
  // The first note is touched by now and is left out of the search, so this finds the other one.
  Tap(*LowestPlayerNote());
  Step(2);
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(Hints().empty());
}

// The tutorial replaces 2 with 0 at the start. A load that writes 3 becomes the new value to give
// back, and the tutorial sets 0 again; destroying it must therefore restore 3 and not the older 2.
TEST_F(TutorialControllerTest, TheBorrowedValueSurvivesARemoteLoadAndGoesBackAtTheEnd) {
  GameConfig::showOpponentNotesInTutorial = 2;
  Play({Note(3.0f, 1)});
  ASSERT_EQ(GameConfig::showOpponentNotesInTutorial, 0);
  GameConfig::showOpponentNotesInTutorial = 3;  // a load brings its own value
  game::RemoteConfig::onRemoteConfigLoad.Invoke();
  EXPECT_EQ(GameConfig::showOpponentNotesInTutorial, 0);
  eng().world().Destroy(tutorial);
  Step();
  EXPECT_EQ(GameConfig::showOpponentNotesInTutorial, 3) << "the value the load brought";
}

// Content that is missing costs the explanation, never the game.
struct MissingRow {
  // Also the suffix of the generated test name, so it may hold only letters, digits and
  // underscores, and must differ in each row.
  const char* name;
  const char* leftTemplate;   // null: none
  const char* leftScript;     // null: none
  bool wrongTapPauses;        // the wrong-tap explanation still holds the song
  const char* logged;
};

class TutorialMissingContentTest : public TutorialTest, public ::testing::WithParamInterface<MissingRow> {};

// Each row takes away one part and then makes the first wrong tap. Whatever is missing, the
// explanation counts as shown, the reason is logged and the song ends up playing.
TEST_P(TutorialMissingContentTest, TheExplanationIsLeftOutOrShownWithoutItsPart) {
  const MissingRow& r = GetParam();
  testsupport::LogCapture log;
  // Done before Play, which registers the full set only when it finds neither hint template. Each
  // row that leaves out a template still registers at least one of them, so the gap stays.
  if (r.leftTemplate) RegisterTemplates({r.leftTemplate});
  if (r.leftScript) scripts.erase(r.leftScript);
  Play({Note(3.0f, 1)});
  ASSERT_GE(Until([&] { return gc->musicStarted; }), 0);
  gc->MissPressButton(1, false);
  EXPECT_EQ(Paused(), r.wrongTapPauses);
  EXPECT_TRUE(tutorial->wrongTapShown) << "given up on, not retried";
  EXPECT_TRUE(log.Contains(r.logged));
  // Only the row without a marker has a box to close; in the others the song never stopped.
  if (game::Dialog* box = tutorial->openBox()) box->OnSkip();
  Step();
  EXPECT_TRUE(Playing());
  EXPECT_EQ(tutorial->pauseKind(), Kind::None);
}

// Without the box or its script there is nothing to read, so the song goes on. Without the marker
// the box still opens and holds it.
INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialMissingContentTest,
    ::testing::Values(
        MissingRow{"NoBox", game::TutorialController::kDialogueTemplate, nullptr, false, "no dialogue box"},
        MissingRow{"NoScript", nullptr, "maps/tutorial-wrong-tap", false,
                   "Error load text assets maps/tutorial-wrong-tap"},
        MissingRow{"NoMarker", game::TutorialController::kWarningTemplate, nullptr, true,
                   "no hint template 'tutorial-warning'"}),
    [](const ::testing::TestParamInfo<MissingRow>& info) { return std::string(info.param.name); });

// The pause does not depend on the hand being drawn: both notes stop the song and both taps
// release it. Two prompts must leave one log line, so the missing template is not reported each
// time.
TEST_F(TutorialControllerTest, WithoutAHandTemplateATapStillEndsThePauseAndItLogsOnce) {
  testsupport::LogCapture log;
  RegisterTemplates({game::TutorialController::kHandTemplate});
  Play({Note(1.0f, 1), Note(2.5f, 2)});
  for (int prompt = 0; prompt < 2; ++prompt) {
    ASSERT_GE(Until([&] { return Paused(); }), 0);
    EXPECT_EQ(tutorial->pauseKind(), Kind::Hand);
    Tap(*LowestPlayerNote());
    Step();
    EXPECT_TRUE(Playing());
  }
  EXPECT_EQ(log.Count("no hint template 'tutorial-hand'"), 1);
}

}  // namespace
