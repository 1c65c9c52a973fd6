// The dialogue box in a battle's intro: the intro waits for the real box, taps walk it through
// its rows, and the song goes on after the last; a song without a script goes on at once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../battle/events/EventsFixture.h"
#include "battle/autoplay/AutoPlayer.h"
#include "frame/views/characters/StageTools.h"
#include "menus/story/dialog/Dialog.h"
#include "support/LogCapture.h"

namespace {

class DialogBattleTest : public eventstest::EventsTest {
 protected:
  game::Dialog& Box(std::optional<std::string> script) {
    auto& o = scene().Create("DialogueBox");
    o.SetParent(&map->gameObject(), false);
    o.AddComponent<game::InGameAnimationControl>().canIgnore = false;
    auto& dialog = o.AddComponent<game::Dialog>();
    dialog.loadText = [this, script](const std::string& id) {
      asked = id;
      return script;
    };
    o.SetActive(false);
    map->listStartAnimation = {&o};
    return dialog;
  }
  void PlayIntro() { gc->StartAnimationSequence(map->listStartAnimation, gc->PlayStartAnimationRoutine()); }
  bool Ended() const { return gc->isAnimationDone && !gc->animationRoutine.running(); }

  std::string asked;
};

TEST_F(DialogBattleTest, TheIntroWaitsForTheLastRowThenTheSongGoesOn) {
  game::Dialog& box = Box(":vela:smug:Ready?\n:hero:happy:Always.");
  gc->songID = "glass";
  PlayIntro();
  Step(2);
  EXPECT_EQ(asked, "maps/glassDialogue");
  ASSERT_TRUE(box.gameObject().activeSelf());
  // Quick taps, each while a row types: complete row 0, show row 1, complete row 1.
  for (int tap = 0; tap < 3; ++tap) {
    box.OnMouseUp();
    Step(2);
    EXPECT_TRUE(box.gameObject().activeSelf());
    EXPECT_FALSE(gc->isAnimationDone) << "the song waits while the box shows";
  }
  EXPECT_EQ(box.speaker, "hero");
  Step(120);
  EXPECT_FALSE(gc->isAnimationDone) << "a finished last row still waits for its tap";
  box.OnMouseUp();
  Step(5);
  EXPECT_FALSE(box.gameObject().activeSelf());
  EXPECT_TRUE(Ended());
}

TEST_F(DialogBattleTest, ASongWithoutAScriptGoesOnAtOnce) {
  testsupport::LogCapture log;
  game::Dialog& box = Box(std::nullopt);
  gc->songID = "quiet";
  PlayIntro();
  Step(5);
  EXPECT_FALSE(box.gameObject().activeSelf());
  EXPECT_TRUE(Ended());
  EXPECT_TRUE(log.Contains("Error load text assets maps/quietDialogue"));
}

TEST_F(DialogBattleTest, UnderTheAutoplayerTheRowsGoOnByThemselvesAndTheSongStarts) {
  scene().Create("AutoPlayer").AddComponent<game::AutoPlayer>();
  game::Dialog& box = Box(":vela:smug:Ready?\n:hero:happy:Always.");
  gc->songID = "glass";
  PlayIntro();
  Step(2);
  ASSERT_TRUE(box.gameObject().activeSelf());
  // Nobody taps: two short rows type and pause a second each.
  Step(60 * 5);
  EXPECT_FALSE(box.gameObject().activeSelf());
  EXPECT_TRUE(Ended());
}

}  // namespace
