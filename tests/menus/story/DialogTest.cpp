// The dialogue box on the virtual clock: the order of rows and taps, closing (and what it
// stops), the auto-run pauses, where the script comes from, the voice blips and expressions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "menus/story/dialog/Dialog.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// The short row still has three colons, so it leaves expressions on, and it keeps its index: the
// rival's row is number 2, not 1.
constexpr const char* kScript = ":hero:happy:Hi there\n:::\n:rival:angry:No way";  // ":::" is too short to show

// One zero sample per millisecond: 0.1 s gives 100 samples, and 0 s gives a clip with none, which
// serves as the empty blip.
engine::AudioClipPtr Clip(const std::string& name, double seconds) {
  return std::make_shared<engine::AudioClip>(name, 1, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

// Holds one box with a text, two portraits and recording callbacks. Tests put a script in through
// Load, move the clock with StepSeconds, and read back the text, the portraits, the blips and the
// count of closings.
class DialogTest : public testsupport::EngineTest {
 public:  // the table of ways to close reaches in
  DialogTest() {
    box_ = &scene().Create("Box");
    text_ = &engine::ui::CreateText(*box_, "Text", "");
    my_ = &Portrait("hero");
    op_ = &Portrait("rival");
    dialog_ = &box_->AddComponent<game::Dialog>();
    dialog_->dialogText = text_;
    dialog_->myPlayer = my_;
    dialog_->opPlayer = op_;
    dialog_->myPlayerSound = heroBlip_;
    dialog_->opPlayerSound = rivalBlip_;
    // Records each id asked for, so a test can tell which one the box chose. An id without an
    // entry gives no script, which sends the box to its fallback.
    dialog_->loadText = [this](const std::string& id) -> std::optional<std::string> {
      loads_.push_back(id);
      auto it = scripts_.find(id);
      if (it == scripts_.end()) return std::nullopt;
      return it->second;
    };
    // The lambda copies this local pointer and so shares ownership of the list; naming the member
    // inside it would capture the fixture instead.
    auto blips = blips_;
    dialog_->playBlip = [blips](const engine::AudioClipPtr& clip) { blips->push_back(clip->name()); };
    // The box starts hidden, so finding it active after Load proves that Load showed it.
    box_->SetActive(false);
  }

  /// A portrait whose animator has a clip per expression, disabled until a row plays one.
  engine::GameObject& Portrait(const std::string& name) {
    auto& o = scene().Create(name);
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* mood : {"normal", "happy", "angry"}) {
      engine::AnimationClip clip;
      clip.name = std::string(" Portrait-") + mood + " ";  // matched lower-cased and trimmed
      clip.frameRate = 12;
      for (int i = 0; i < 4; ++i) clip.frames.push_back(engine::Sprite::Create(nullptr, {0, 0, 4, 4}, {0.5f, 0}, 100));
      // The state carries the plain mood name, which is what state() returns, while the clip keeps
      // its untidy name for the lookup to match.
      c->AddState(mood, c->AddClip(clip));
    }
    // Starting disabled makes animating() meaningful: it can only turn true once the box has
    // enabled the animator for a row.
    o.AddComponent<engine::Animator>(c).SetEnabled(false);
    return o;
  }

  void Load(const std::string& script, const std::string& id = "maps/songDialogue") {
    scripts_[id] = script;
    dialog_->Load(id, [closed = closed_] { ++*closed; });
  }
  // The clock runs 60 frames a second. Adding 0.5 rounds to the nearest frame, so 0.35 s is 21
  // frames even if the product comes out just under 21.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  std::string shown() const { return text_->text(); }
  std::string state(engine::GameObject& portrait) const {
    return portrait.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
  }
  bool animating(engine::GameObject& portrait) const { return portrait.GetComponent<engine::Animator>()->enabled(); }

  engine::GameObject* box_ = nullptr;
  engine::ui::Text* text_ = nullptr;
  engine::GameObject* my_ = nullptr;
  engine::GameObject* op_ = nullptr;
  game::Dialog* dialog_ = nullptr;
  engine::AudioClipPtr heroBlip_ = Clip("heroBlip", 0.1);
  engine::AudioClipPtr rivalBlip_ = Clip("rivalBlip", 0.1);
  std::map<std::string, std::string> scripts_;
  std::vector<std::string> loads_;
  // Shared with the box's callbacks, which may still run while the scene is torn down.
  std::shared_ptr<int> closed_ = std::make_shared<int>(0);
  std::shared_ptr<std::vector<std::string>> blips_ = std::make_shared<std::vector<std::string>>();
};

// Skip has two meanings, chosen by whether the row is still typing: it completes a typing row, and
// otherwise moves on or, after the last row, closes. Two showable rows therefore take four calls.
TEST_F(DialogTest, TapsCompleteTypingRowsThenAdvanceThenClose) {
  Load(kScript);
  EXPECT_TRUE(box_->activeSelf());
  EXPECT_EQ(dialog_->lineIndex, 0);
  EXPECT_EQ(dialog_->speaker, "hero");
  EXPECT_TRUE(dialog_->isPlayerSpeaking);
  EXPECT_TRUE(my_->activeSelf());
  EXPECT_FALSE(op_->activeSelf());
  StepSeconds(0.2);  // "Hi there" types for 8 x 0.05 s
  EXPECT_TRUE(dialog_->isTyping());
  EXPECT_TRUE(dialog_->isVoicePlaying());
  EXPECT_FALSE(shown().empty());
  EXPECT_NE(shown(), "Hi there");
  EXPECT_TRUE(animating(*my_));
  EXPECT_EQ(state(*my_), "happy");

  dialog_->Skip();  // completes the row
  EXPECT_EQ(shown(), "Hi there");
  EXPECT_FALSE(dialog_->isTyping());
  EXPECT_FALSE(dialog_->isVoicePlaying());
  EXPECT_FALSE(animating(*my_)) << "the expression stops (rewound) with the typing";
  EXPECT_EQ(dialog_->lineIndex, 0);

  dialog_->Skip();  // straight past ":::" to the rival's row
  EXPECT_EQ(dialog_->lineIndex, 2);
  EXPECT_EQ(dialog_->speaker, "rival");
  EXPECT_EQ(dialog_->currentText, "No way");
  EXPECT_TRUE(op_->activeSelf());
  EXPECT_FALSE(my_->activeSelf());
  Step();
  EXPECT_EQ(state(*op_), "angry");

  // Only one frame has passed of the 0.3 s that "No way" needs, so this call finds the row still
  // typing.
  dialog_->Skip();  // the last row types: it is completed, not closed
  EXPECT_EQ(shown(), "No way");
  EXPECT_TRUE(box_->activeSelf());
  EXPECT_EQ(*closed_, 0);

  dialog_->Skip();
  EXPECT_FALSE(box_->activeSelf());
  EXPECT_EQ(*closed_, 1);
}

TEST_F(DialogTest, ClosingStopsTheVoiceAndTheExpression) {
  // At 0.05 s a character these 52 characters need 2.6 s. The row is far from done at 0.35 s, and
  // would visibly grow in the second after closing if the typing went on.
  Load(":rival:angry:A long line that is still typing when the box closes");
  StepSeconds(0.35);
  const std::size_t blips = blips_->size();
  EXPECT_GE(blips, 2u);
  dialog_->CloseDialog();
  EXPECT_FALSE(dialog_->isVoicePlaying());
  EXPECT_FALSE(dialog_->isTyping());
  EXPECT_FALSE(animating(*op_));
  const std::string partial = shown();
  StepSeconds(1);
  EXPECT_EQ(blips_->size(), blips) << "no blip after the box has gone";
  EXPECT_EQ(shown(), partial) << "closing stops the typing without completing it";
  EXPECT_EQ(*closed_, 1);
}

// Each way of closing gets its own box and counter, then the box is shown, hidden and closed again
// to prove that the callback was used up the first time.
TEST_F(DialogTest, OnClosedRunsOnceHoweverTheBoxCloses) {
  const struct {
    const char* how;
    std::function<void(DialogTest&)> close;
  } ways[] = {
      {"taps", [](DialogTest& t) { for (int i = 0; i < 6; ++i) t.dialog_->OnMouseUp(); }},
      {"skip button", [](DialogTest& t) {
         t.dialog_->OnSkip();  // at once, on the first row
         EXPECT_FALSE(t.dialog_->isVoicePlaying());
         t.dialog_->OnSkip();
       }},
      {"hidden", [](DialogTest& t) { t.box_->SetActive(false); }},
      {"disabled", [](DialogTest& t) { t.dialog_->SetEnabled(false); }},
      {"destroyed", [](DialogTest& t) { engine::Destroy(t.box_); t.Step(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    auto closed = std::make_shared<int>(0);
    auto& box = scene().Create("Box2");
    box.SetActive(false);
    auto& dialog = box.AddComponent<game::Dialog>();
    dialog.loadText = [](const std::string&) { return std::optional<std::string>(kScript); };
    dialog.Load("x", [closed] { ++*closed; });
    // The closing functions work through the fixture's pointers, so these must point at this
    // round's box before one is called.
    box_ = &box;
    dialog_ = &dialog;
    way.close(*this);
    EXPECT_EQ(*closed, 1);
    // A destroyed box must not be touched again, so the reopening check is left out for it.
    if (std::string(way.how) != "destroyed") {
      box.SetActive(true);
      box.SetActive(false);
      dialog.CloseDialog();
      EXPECT_EQ(*closed, 1);
      engine::Destroy(&box);
    }
    Step();
    EXPECT_EQ(*closed, 1);
  }
  box_ = nullptr;
}

TEST_F(DialogTest, AutoRunGoesOnASecondAfterEachRowTyped) {
  dialog_->autoRun = true;
  Load(":hero:happy:Hi there\n:rival:angry:No way");  // 0.4 s and 0.3 s of typing
  StepSeconds(1.3);
  EXPECT_EQ(dialog_->lineIndex, 0);
  StepSeconds(0.15);
  EXPECT_EQ(dialog_->lineIndex, 1);
  StepSeconds(1.2);
  EXPECT_TRUE(box_->activeSelf());
  EXPECT_EQ(*closed_, 0);
  StepSeconds(0.15);
  EXPECT_FALSE(box_->activeSelf());
  EXPECT_EQ(*closed_, 1);
}

// Counting the tags as well would make 29 characters, or 1.45 s, and the row would still be typing
// at the second check. The tags do stay in the text that is shown.
TEST_F(DialogTest, TypingTimeCountsVisibleCharactersOnly) {
  Load(":hero:happy:<color=#FF0000>Hi</color> you");  // 6 visible: 0.3 s
  StepSeconds(0.25);
  EXPECT_TRUE(dialog_->isTyping());
  StepSeconds(0.1);
  EXPECT_FALSE(dialog_->isTyping());
  EXPECT_EQ(shown(), "<color=#FF0000>Hi</color> you");
}

TEST_F(DialogTest, ScriptSourceAndFallbacks) {
  testsupport::LogCapture log;
  {
    SCOPED_TRACE("dialogTextId set: the id argument is not used");
    dialog_->dialogTextId = "week1";
    scripts_["maps/week1"] = ":hero:happy:From the id";
    dialog_->Load("maps/ignored", nullptr);
    EXPECT_EQ(loads_.back(), "maps/week1");
    EXPECT_EQ(dialog_->currentText, "From the id");
  }
  // The order matters: the log is shared by all three cases and keeps its lines, so the case that
  // expects no error has to come before the two that log one.
  const struct {
    std::optional<std::string> fallback;
    bool shows;
  } cases[] = {{":rival:angry:Fallback", true}, {std::nullopt, false}, {"{broken", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fallback.value_or("(none)"));
    auto closed = std::make_shared<int>(0);
    auto& box = scene().Create("Box3");
    box.SetActive(false);
    auto& dialog = box.AddComponent<game::Dialog>();
    dialog.loadText = [](const std::string&) { return std::optional<std::string>(); };
    dialog.dialogTextAsset = c.fallback;
    dialog.Load("maps/nothingDialogue", [closed] { ++*closed; });
    EXPECT_EQ(box.activeSelf(), c.shows);
    EXPECT_EQ(*closed, c.shows ? 0 : 1);
    if (c.shows) {
      EXPECT_EQ(dialog.currentText, "Fallback");
    }
    EXPECT_EQ(log.Contains("Error load text assets maps/nothingDialogue"), !c.shows);
    engine::Destroy(&box);
    Step();
  }
  {
    SCOPED_TRACE("a script without rows closes at once");
    auto closed = std::make_shared<int>(0);
    // Unlike the earlier boxes this one is not hidden first, so the check below shows that Load
    // itself hides it.
    auto& box = scene().Create("Box4");
    auto& dialog = box.AddComponent<game::Dialog>();
    dialog.loadText = [](const std::string&) { return std::optional<std::string>("\n \n"); };
    dialog.Load("empty", [closed] { ++*closed; });
    EXPECT_FALSE(box.activeSelf());
    EXPECT_EQ(*closed, 1);
  }
}

TEST_F(DialogTest, EachSpeakerHasItsBlipAndAnEmptyBlipPlaysNone) {
  Load(":hero:happy:Hello hello\n:rival:angry:Yes yes yes");
  // Both rows have 11 characters and type for 0.55 s, so 0.25 s stops inside each one. The two
  // calls that follow complete the hero's row and go on to the rival's.
  StepSeconds(0.25);
  dialog_->Skip();
  dialog_->Skip();
  StepSeconds(0.25);
  ASSERT_FALSE(blips_->empty());
  EXPECT_EQ(blips_->front(), "heroBlip");
  EXPECT_EQ(blips_->back(), "rivalBlip");

  // These complete and close the first box, so that it adds no blips to the list once it is
  // cleared for the quiet one.
  dialog_->Skip();
  dialog_->Skip();
  blips_->clear();
  auto& box = scene().Create("Box5");
  auto& quiet = box.AddComponent<game::Dialog>();
  quiet.opPlayerSound = Clip("empty", 0);
  auto blips = blips_;
  quiet.playBlip = [blips](const engine::AudioClipPtr& clip) { blips->push_back(clip->name()); };
  quiet.loadText = [](const std::string&) { return std::optional<std::string>(":rival:angry:Silent row"); };
  quiet.Load("x", nullptr);
  EXPECT_TRUE(quiet.isTyping());
  EXPECT_FALSE(quiet.isVoicePlaying());
  // The ten characters take 0.5 s, so this covers the whole row: typing does not depend on having
  // a voice.
  StepSeconds(0.5);
  EXPECT_TRUE(blips_->empty());
}

// The row comes from the run's seed: a seed picks the same row every run, whatever else the
// box holds, and different seeds reach different rows.
TEST_F(DialogTest, RandomTextKeepsTheRowTheRunsSeedPicks) {
  dialog_->isRandomText = true;
  std::vector<std::string> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(":hero:happy:Row " + std::to_string(i));
  std::string script;
  for (const auto& r : rows) script += r + "\n";
  std::set<std::string> seen;
  for (const uint64_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
    SCOPED_TRACE(seed);
    // A second generator with the same seed predicts the choice, which holds only if the box makes
    // the same single draw over the 12 rows as its first use of the run's generator.
    engine::Random same(seed);
    const int expected = same.Range(0, static_cast<int>(rows.size()));
    // Seeding comes right before Load because the row is drawn there; a draw in between would
    // shift the result.
    eng().random().Seed(seed);
    Load(script);
    ASSERT_EQ(dialog_->dialogLines.size(), 1u);
    EXPECT_EQ(dialog_->dialogLines[0], rows[static_cast<std::size_t>(expected)]);
    seen.insert(dialog_->dialogLines[0]);
  }
  // Five seeds over 12 rows may well share a row, so the test asks for two different rows and not
  // five.
  EXPECT_GT(seen.size(), 1u) << "the seed chooses the row";
}

TEST_F(DialogTest, CustomCharactersShowThePortraitNamedAfterTheSpeaker) {
  dialog_->isUseCustomCharacter = true;
  dialog_->listCustomPlayer = {my_, op_};
  // The name matches the hero except for case. It belongs to the list for the row before the
  // current one, so the hero speaking now must not bring it up.
  auto& before = scene().Create("HERO");
  dialog_->listCustomPlayerBefore = {&before};
  Load(":rival:happy:First\n:hero:angry:Second");
  EXPECT_TRUE(op_->activeSelf());
  EXPECT_FALSE(my_->activeSelf());
  EXPECT_EQ(dialog_->GetCurrentPlayer(), op_);
  // The first call completes the rival's row and the second moves to the hero's.
  dialog_->Skip();
  dialog_->Skip();
  EXPECT_EQ(dialog_->GetCurrentPlayer(), my_);
  EXPECT_FALSE(before.activeSelf()) << "the previous speaker was the rival";
}

}  // namespace
