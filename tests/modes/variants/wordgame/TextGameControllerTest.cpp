// The word game's rounds on its real overlay (built without a renderer: plain pieces), with
// letter pictures made here, driven frame by frame on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/lose/TimeCountDown.h"
#include "characters/tool/TextGameLink.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/views/characters/Triggers.h"
#include "modes/variants/wordgame/TextGameController.h"
#include "modes/variants/wordgame/TextGameOverlay.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Drives one word game at a time through its public calls and checks what it shows and the events
// it raises. Make builds an overlay whose pool is a single group, and Play starts a round that Tap
// or the stepped clock then moves on. The sound hook and the event callbacks append to one shared
// log, so a test can compare their order. The log outlives a game: loops that read it clear it
// between rounds, and they destroy each game and step a frame before building the next.
class TextGameTest : public testsupport::EngineTest {
 protected:
  /// An overlay whose pool holds only `words` (countdown `seconds`).
  TextGameController& Make(std::vector<std::string> words, float seconds = 8) {
    engine::GameObject& root = scene().Create("WordGame");
    // With one group holding one word, the random draw can give only that word, so tests can name
    // its letters.
    const Json d{{"dataConfig", Json::array({Json{{"time", seconds}, {"percent", 1}, {"listText", words}}})}};
    // The last argument leaves the autoplay solver off, so letters are tapped only by the test.
    // The pictures added next leave out X, which the test of a letter without a picture relies on.
    TextGameController& c = BuildTextGameOverlay(root, d, "test", false);
    // Letter pictures 140 x 160 pixels, named like the sheet's.
    for (const char* name : {"A", "B", "D", "E", "G", "H", "N", "O", "P", "R", "T", "U", "1QUESTION"})
      c.missingAlphaBet.push_back(engine::Sprite::Create(nullptr, {0, 0, 140, 160}, {0.5f, 0.5f}, 100, name));
    // Sounds go into the same log as the events, so their order against each other can be checked
    // too.
    c.playSound = [this](const std::string& name) { log.push_back("sound " + name); };
    c.onCompleteText.Add([this] { log.push_back("complete"); });
    c.onOutOfTime.Add([this] { log.push_back("out of time"); });
    c.onWrongText.Add([this] { log.push_back("wrong"); });
    c.onTrueText.Add([this] { log.push_back("true"); });
    c.onClose.Add([this] { log.push_back("close"); });
    Step();
    return c;
  }

  /// The shown buttons' labels, in button order.
  static std::string Letters(const TextGameController& c) {
    // Hidden buttons are skipped, so a letter already used drops out of the result.
    std::string out;
    for (std::size_t i = 0; i < c.textList.size(); ++i)
      if (c.Button(i)->activeSelf()) out += c.textList[i].get()->text();
    return out;
  }
  static int ShownSlots(const TextGameController& c) {
    return static_cast<int>(std::count_if(c.missingTextList.begin(), c.missingTextList.end(),
                                          [](const auto& s) { return s.get()->gameObject().activeSelf(); }));
  }
  static bool Covered(const TextGameController& c, std::size_t slot) {
    // The cover is the slot's first child, and the letter counts as uncovered once that child is
    // inactive.
    return c.missingTextList[slot].get()->gameObject().children().front()->activeSelf();
  }
  /// Taps the `nth` shown button showing `letter`; false when there is none.
  static bool Tap(TextGameController& c, char letter, int nth = 0) {
    for (std::size_t i = 0; i < c.textList.size(); ++i) {
      engine::ui::Text* label = c.textList[i].get();
      // The countdown of nth comes last in the condition, so only shown buttons with the right
      // letter use it up. With nth 1 and two B buttons, the first B lowers it to 0 and the second
      // is tapped.
      if (c.Button(i)->activeSelf() && label->text() == std::string(1, letter) && nth-- == 0) {
        c.OnLetterTapped(*label);
        return true;
      }
    }
    return false;
  }
  // Two frames beyond the 60 per second carry the clock past the moment being tested: 2 seconds
  // become 122 frames.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60) + 2); }

  std::vector<std::string> log;
};

TEST_F(TextGameTest, LaysOutTheWordOverSlotsAndShuffledButtons) {
  struct Case {
    std::string word, played;
  };
  // A space gets no slot, a ninth letter is cut because there are eight slots, and the question
  // mark is played like a letter.
  for (const Case& c : {Case{"A B", "AB"}, Case{"ROTUNDA", "ROTUNDA"}, Case{"HEADPHONE", "HEADPHON"}, Case{"A?", "A?"}}) {
    TextGameController& game = Make({c.word});
    game.Play(10);
    EXPECT_TRUE(game.playing()) << c.word;
    EXPECT_EQ(game.word, c.played);
    EXPECT_EQ(ShownSlots(game), static_cast<int>(c.played.size())) << c.word;
    // The buttons are shuffled, so both strings are sorted and only the set of letters is
    // compared.
    std::string letters = Letters(game), sorted = c.played;
    std::sort(letters.begin(), letters.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(letters, sorted) << c.word;
    for (std::size_t i = 0; i < c.played.size(); ++i) {
      EXPECT_TRUE(Covered(game, i)) << c.word;
      // Each slot is as wide as its picture's aspect makes it.
      const engine::Vec2 size = engine::ui::RectOf(game.missingTextList[i].get()->gameObject()).sizeDelta();
      EXPECT_FLOAT_EQ(size.x, size.y * 140.0f / 160.0f) << c.word;
    }
    // The buttons send their taps here and keep blocking the lanes behind them.
    auto* tap = game.textList[0].get()->gameObject().GetComponent<OnTapSprite>();
    EXPECT_EQ(tap->messageObject.get(), &game.gameObject());
    EXPECT_TRUE(tap->isPreventTouchNoteBehide);
    world().Destroy(&game.gameObject());
    Step();
  }
}

TEST_F(TextGameTest, RightLettersUncoverInOrderThenCloseBeforeComplete) {
  TextGameController& game = Make({"TUNE"});
  game.Play(10);
  for (char letter : std::string("TUN")) ASSERT_TRUE(Tap(game, letter));
  EXPECT_EQ(game.letterIndex, 3);
  EXPECT_FALSE(Covered(game, 2));
  EXPECT_TRUE(Covered(game, 3));
  EXPECT_EQ(Letters(game), "E");  // each right letter's button is gone
  // Clearing here leaves only the last tap's events to compare.
  log.clear();
  ASSERT_TRUE(Tap(game, 'E'));
  // The last letter still raises its own sound and "true". The round closes before "complete", so
  // a listener to that event finds it already over.
  EXPECT_EQ(log, (std::vector<std::string>{"sound clickText", "true", "close", "complete"}));
  EXPECT_FALSE(game.playing());
  // The finished word stays up a moment, without buttons, then the panel goes.
  EXPECT_TRUE(game.panel()->activeSelf());
  EXPECT_EQ(Letters(game), "");
  StepSeconds(TextGameController::kCloseHoldSeconds);
  EXPECT_FALSE(game.panel()->activeSelf());
}

TEST_F(TextGameTest, ARepeatedLetterTakesEitherButtonFirst) {
  // Both B buttons must be accepted for the first B, as the player cannot tell them apart.
  for (int first : {0, 1}) {
    TextGameController& game = Make({"BOB"});
    game.Play(10);
    ASSERT_TRUE(Tap(game, 'B', first));
    ASSERT_TRUE(Tap(game, 'O'));
    ASSERT_TRUE(Tap(game, 'B'));  // the one left
    EXPECT_EQ(log.back(), "complete") << "first button " << first;
    // An old "complete" left in the log would satisfy the next pass's check.
    log.clear();
    world().Destroy(&game.gameObject());
    Step();
  }
}

TEST_F(TextGameTest, AWrongLetterAtAnyPointClosesTheRound) {
  // T is wrong while B, E or A is awaited, which is after 0, 1 or 2 right taps; after three it
  // would be the right letter.
  for (int after : {0, 1, 2}) {
    TextGameController& game = Make({"BEAT"});
    game.Play(10);
    for (int i = 0; i < after; ++i) ASSERT_TRUE(Tap(game, "BEAT"[i]));
    log.clear();
    ASSERT_TRUE(Tap(game, 'T'));
    // A wrong letter plays no click sound.
    EXPECT_EQ(log, (std::vector<std::string>{"wrong", "close"})) << "after " << after;
    EXPECT_FALSE(game.playing());
    world().Destroy(&game.gameObject());
    Step();
  }
}

TEST_F(TextGameTest, TheCountdownEndsTheRound) {
  TextGameController& game = Make({"DRUM"}, 3);
  game.Play(10);
  StepSeconds(2);
  EXPECT_TRUE(game.playing());
  StepSeconds(2);
  EXPECT_EQ(log, (std::vector<std::string>{"out of time", "close"}));
  EXPECT_FALSE(game.playing());
}

TEST_F(TextGameTest, AFinishedRoundNeverRunsOutOfTimeLater) {
  // Won, lost, and closed from outside: the countdown stops with the round.
  for (const std::string taps : {"GO", "O", ""}) {
    TextGameController& game = Make({"GO"}, 3);
    game.Play(10);
    for (char t : taps) ASSERT_TRUE(Tap(game, t));
    if (taps.empty()) game.Close();
    log.clear();
    // Six seconds is twice the countdown, so one left running would have logged by now.
    StepSeconds(6);
    EXPECT_TRUE(log.empty()) << "taps \"" << taps << "\": " << (log.empty() ? "" : log.front());
    EXPECT_FALSE(game.timeCountDown.get()->isRunning);
    world().Destroy(&game.gameObject());
    Step();
  }
}

TEST_F(TextGameTest, ASecondPlayRestartsTheCountdownAndTheSlots) {
  TextGameController& game = Make({"TONE"}, 4);
  game.Play(10);
  ASSERT_TRUE(Tap(game, 'T'));
  // Three of the four seconds pass, so the first countdown is still running when Play is called
  // again.
  StepSeconds(3);
  game.Play(10);
  EXPECT_EQ(game.letterIndex, 0);
  EXPECT_TRUE(Covered(game, 0));
  EXPECT_EQ(Letters(game).size(), 4u);
  StepSeconds(3);  // 6 s since the first Play, 3 since the second
  EXPECT_TRUE(game.playing());
  // The first countdown would have ended at 4 seconds, so none logged at about 6 shows that the
  // second Play replaced it.
  EXPECT_EQ(std::count(log.begin(), log.end(), "out of time"), 0);
  StepSeconds(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "out of time"), 1);
}

TEST_F(TextGameTest, ALetterWithoutPicturesGetsAPlainSquareCoveredSlot) {
  TextGameController& game = Make({"AXA"});  // no picture for X
  game.Play(10);
  const engine::Vec2 size = engine::ui::RectOf(game.missingTextList[1].get()->gameObject()).sizeDelta();
  // Without a picture there is no aspect to follow, so width equals height.
  EXPECT_FLOAT_EQ(size.x, size.y);
  EXPECT_TRUE(game.missingTextList[1].get()->spriteList.empty());
  EXPECT_TRUE(Covered(game, 1));
  // Still playable to the end.
  for (char letter : std::string("AXA")) ASSERT_TRUE(Tap(game, letter));
  EXPECT_EQ(log.back(), "complete");
}

TEST_F(TextGameTest, WithoutACountdownTheRoundHasNoTimeLimit) {
  TextGameController& game = Make({"HOT"}, 2);
  world().Destroy(&game.timeCountDown.get()->gameObject());
  // The frame lets the countdown's removal finish before the round starts.
  Step();
  game.Play(10);
  StepSeconds(5);
  EXPECT_TRUE(game.playing());
  for (char letter : std::string("HOT")) ASSERT_TRUE(Tap(game, letter));
  // The log has not been cleared since Make, so this also proves that no time-out or early close
  // happened during the wait.
  EXPECT_EQ(log, (std::vector<std::string>{"sound clickText", "true", "sound clickText", "true", "sound clickText",
                                           "true", "close", "complete"}));
}

TEST_F(TextGameTest, TheGameIsTheToolsWhileItExists) {
  EXPECT_EQ(TextGameLink::Current(), nullptr);
  TextGameController& game = Make({"DOT"});
  EXPECT_EQ(TextGameLink::Current(), &game);
  EXPECT_EQ(TextGameController::ins.get(), &game);
  TextGameLink::Current()->Play(10);
  EXPECT_TRUE(game.playing());
  world().Destroy(&game.gameObject());
  Step();
  // The link must be empty again once the game is destroyed, or callers would reach a dead object.
  EXPECT_EQ(TextGameLink::Current(), nullptr);
}

TEST_F(TextGameTest, ATapMessageFromAButtonIsALetterTap) {
  TextGameController& game = Make({"A"});
  game.Play(10);
  OnTapSprite* tap = game.textList[0].get()->gameObject().GetComponent<OnTapSprite>();
  // The argument is wrapped as a plain OnTapSprite pointer, since std::any gives a value back only
  // for its exact type. One letter makes the word, so a single message completes it.
  EXPECT_TRUE(game.gameObject().SendMessage(OnTapSprite::kDownMessage, std::any(tap)));
  EXPECT_EQ(log.back(), "complete");
}

}  // namespace
}  // namespace game
