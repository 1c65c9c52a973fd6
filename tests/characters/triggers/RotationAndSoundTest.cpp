// Rotation texts of the rotation animation and the sound trigger's clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/triggers/LogicTrigger.h"
#include "characters/triggers/ObjectRotationAnimation.h"
#include "characters/triggers/PlaySoundTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "frame/audio/AudioFixture.h"
#include "frame/audio/AudioManager2.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

TEST(RotationText, ParsesThreeAnglesSecondsAndLoops) {
  struct Row {
    const char* text;
    bool ok;
    engine::Vec3 angles;
    float seconds;
    int loops;
  };
  // Accepted are spaces around the angles, an exponent such as 1e3, and loop counts of 0 and -1.
  // Refused are a missing angle, a missing loop count, a letter after a number, a fractional loop
  // count, negative seconds and an empty text.
  for (const Row& row : {Row{"0,0,720:2:3", true, {0, 0, 720}, 2, 3}, Row{" 10, -5.5 ,90:0.5:-1", true, {10, -5.5f, 90}, 0.5f, -1},
                         Row{"0,0,90:1:0", true, {0, 0, 90}, 1, 0}, Row{"0,0:1:1", false, {}, 0, 0},
                         Row{"0,0,90:1", false, {}, 0, 0}, Row{"0,0,9x:1:1", false, {}, 0, 0},
                         Row{"0,0,90:1:1.5", false, {}, 0, 0}, Row{"0,0,90:-1:1", false, {}, 0, 0}, Row{"", false, {}, 0, 0},
                         Row{"0,0,1e3:2:1", true, {0, 0, 1000}, 2, 1}}) {
    const auto r = game::ParseRotationText(row.text);
    ASSERT_EQ(r.has_value(), row.ok) << row.text;
    // Refused rows carry only filler in their expected values, and there is no result to read.
    if (!r) continue;
    EXPECT_EQ(r->angles, row.angles) << row.text;
    EXPECT_FLOAT_EQ(r->seconds, row.seconds) << row.text;
    EXPECT_EQ(r->loops, row.loops) << row.text;
  }
}

class RotationTest : public testsupport::EngineTest {
 protected:
  // The body runs after the member initializers, so the pointer set here is not overwritten by its
  // nullptr default. The LogicTrigger is linked as the one to fire at the end of a turn, which
  // makes `turns` the number of finished turns. The step lets the new components start before a
  // test uses them.
  RotationTest() {
    auto& o = scene().Create("Disc");
    rotation = &o.AddComponent<game::ObjectRotationAnimation>();
    auto& logic = o.AddComponent<game::LogicTrigger>();
    logic.OnFired.Add([this] { ++turns; });
    rotation->SetLogicTrigger(&logic);
    Step();
  }
  float Z() const { return rotation->transform().localEulerAngles().z; }

  engine::TweenManager tweens_{eng()};
  game::ObjectRotationAnimation* rotation = nullptr;
  int turns = 0;
};

TEST_F(RotationTest, RotateObjectTurnsBeyond360ForEachLoopAndFiresPerTurn) {
  rotation->RotateObject("0,0,720:2:3");
  Step(60);  // 1 s: half of the first turn
  // 720 degrees in 2 seconds is 6 degrees per frame, so the tolerance of 60 allows ten frames of
  // slack.
  EXPECT_NEAR(Z(), 360, 60) << "turns past 360 rather than the short way";
  EXPECT_EQ(turns, 0);
  // Now 121 frames in all, one past the 2 second mark, so the end of the first turn is surely
  // reached.
  Step(61);
  EXPECT_EQ(turns, 1);
  Step(240);
  EXPECT_EQ(turns, 3);
  // The end angle is kept as written; it is not wrapped to 0.
  EXPECT_FLOAT_EQ(Z(), 720);
  Step(240);
  EXPECT_EQ(turns, 3) << "three loops and no more";
}

TEST_F(RotationTest, ZeroAndOneLoopPlayOnceAndMinusOneForEver) {
  for (const char* text : {"0,0,90:0.5:0", "0,0,90:0.5:1"}) {
    turns = 0;
    // The second text starts from the same rotation as the first.
    rotation->transform().SetLocalEulerAngles({});
    rotation->RotateObject(text);
    // 120 frames would fit four turns of half a second, so a count of one shows that nothing
    // repeats.
    Step(120);
    EXPECT_EQ(turns, 1) << text;
  }
  turns = 0;
  rotation->RotateObject("0,0,-360:0.5:-1");
  Step(301);  // 5 s
  // Ten turns of half a second fit into 5 seconds; asking for nine leaves room for frame rounding.
  EXPECT_GE(turns, 9);
  // A new text replaces the endless turn.
  rotation->RotateObject("0,0,0:0.1:1");
  // Read after the new text was given. In the next second the endless turn would have fired about
  // twice more, so exactly one more shows that it was stopped and that the new one played once.
  const int before = turns;
  Step(60);
  EXPECT_EQ(turns, before + 1);
}

TEST_F(RotationTest, ByValueAddsToTheCurrentAnglesAndBadTextsAreIgnored) {
  rotation->transform().SetLocalEulerAngles({0, 0, 30});
  // Goes through the message name, as a written call does, with the text as a std::string. The
  // result is true when a component took the message.
  EXPECT_TRUE(rotation->gameObject().SendMessage("RotateObjectByValue", std::string("0,0,45:0.5:1")));
  Step(60);
  EXPECT_FLOAT_EQ(Z(), 75);
  testsupport::LogCapture log;
  rotation->RotateObject("quarter turn please");
  Step(60);
  EXPECT_FLOAT_EQ(Z(), 75) << "the object keeps its rotation";
  EXPECT_EQ(log.Count("is not \"x,y,z:seconds:loops\""), 1);
}

class SoundTriggerTest : public audiomgrtest::AudioManagerTest {};

TEST_F(SoundTriggerTest, PlaysEveryClipInListOrderInOneFrame) {
  auto& sound = scene().Create("Cheer").AddComponent<game::PlaySoundTrigger>();
  // The empty entry and the unknown clip sit between good ones: they must be skipped without
  // ending the list, which leaves three clips to play.
  sound.listAudioClip = {"blip", "", "nothing-here", "clickText", "confirmMenu"};
  testsupport::LogCapture log;
  sound.Trigger();
  auto* audio = game::AudioManager2::Instance();
  ASSERT_NE(audio, nullptr);
  std::vector<std::string> played;
  for (const auto& source : audio->sfxPool())
    if (source.clip()) played.push_back(source.clip()->name());
  ASSERT_EQ(played.size(), 3u);
  EXPECT_NE(played[0].find("blip"), std::string::npos) << played[0];
  EXPECT_NE(played[1].find("clickText"), std::string::npos) << played[1];
  EXPECT_NE(played[2].find("confirmMenu"), std::string::npos) << played[2];
  // Runs after the pool was read, so it does not disturb the checks on order; it is here only for
  // the log count.
  sound.Trigger();
  EXPECT_EQ(log.Count("no clip \"nothing-here\""), 1) << "a missing clip is logged once";
}

}  // namespace
