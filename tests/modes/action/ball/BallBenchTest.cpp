/*
 * Plays the ball game's bench director over a twelve-note chart, frame by frame, and checks the
 * hits, misses and music time kept in the director's host. The fixture builds the chart, the world
 * and the director and joins them by plain pointers. From then on the tests act only through
 * injected mouse or key events and Step. One test steers at every target, one never steers, and
 * one pauses and resumes in the middle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "modes/action/ball/devtools/BallBench.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/road/Platform.h"
#include "modes/action/ball/world/BallWorld.h"
#include "modes/action/ball/world/Player.h"
#include "support/EngineFixture.h"

namespace {

// The bench's run over a small chart, steered through the input system's mouse as a player
// would: pressed at the steering row's middle, then dragged to aim at each target.
class BallBenchTest : public testsupport::EngineTest {
 protected:
  // The three systems are declared ahead of the chart and the world, so they exist before the
  // constructor body creates objects.
  BallBenchTest() : physics_(eng()), tweens_(eng()), input_(eng(), nullptr) {
    std::vector<balltest::NoteSpec> notes;
    const float gaps[] = {0.4f, 0.9f, 0.3f, 0.6f, 0.8f, 0.5f, 0.35f, 1.0f, 0.45f, 0.7f, 0.3f, 0.6f};
    float t = 1;
    for (int i = 0; i < 12; ++i) {
      // The ids run 0,3,2,1, then 1,0,3,2, then 2,1,0,3, so the lane changes at nearly every note;
      // i = 4 gives (12 + 1) % 4 = 1.
      notes.emplace_back(t, (i * 3 + i / 4) % 4, true);
      notes.emplace_back(t + 0.1f, i % 4, false);  // the opponent's notes make no platforms
      t += gaps[i];
    }
    // t already includes the last gap: the last player note is at 7.3 s, last_ is 7.9 and the
    // director's end time 8.9.
    last_ = t;
    chart_ = balltest::MakeChart(scene(), notes);
    world_ = game::ball::BuildBallWorld(scene());
    world_.road->music = chart_.music;
    world_.player->SpeedMoving = 15;
    director_ = &scene().Create("director").AddComponent<game::BallBenchDirector>();
    director_->player = world_.player;
    director_->road = world_.road;
    director_->music = chart_.music;
    director_->startTime = 0;
    director_->endTime = last_ + 1;
  }

  float Row() const { return director_->SteeringRow(); }

  engine::Physics3DWorld physics_;
  engine::TweenManager tweens_;
  engine::InputSystem input_;
  balltest::ChartObject chart_{};
  game::ball::BallWorld world_;
  game::BallBenchDirector* director_ = nullptr;
  float last_ = 0;
};

TEST_F(BallBenchTest, DragsOntoEachTargetLandOnEveryPlatformAtItsTime) {
  const float middle = world_.camera->outputWidth() / 2.f;
  input_.Inject(engine::InputAction::MouseDown({middle, Row()}));
  Step(1);
  game::Player& ball = *world_.player;
  int hits = 0;
  // Ten seconds of frames reach past the end time of 8.9 s, so a director that never ends fails
  // the test instead of hanging it.
  for (int frame = 0; frame < 60 * 10 && !director_->ended; ++frame) {
    // The target is read anew each frame because it changes with every landing. Its world x is
    // turned into a screen x on the same row as the press, so the drag is purely sideways.
    if (engine::GameObject* target = ball.targetPlatform.get())
      input_.Inject(engine::InputAction::MouseMove({director_->ScreenXForOffset(target->transform().position().x), Row()}));
    Step(1);
    if (director_->host.hits != hits) {
      hits = director_->host.hits;
      const game::Platform& landed = *ball.currentPlatform->GetComponent<game::Platform>();
      // A landing is seen only at a frame's end, so it can be one frame late; 1.5 / 60 = 0.025 s
      // leaves half a frame to spare.
      EXPECT_NEAR(director_->host.musicTime, landed.timePlay, 1.5 / 60) << "landing " << hits;
      EXPECT_LE(std::fabs(ball.sidewaysOffset), 5.f);
    }
  }
  EXPECT_TRUE(director_->ended);
  EXPECT_EQ(director_->host.misses, 0);
  EXPECT_EQ(director_->host.hits, 12) << "one platform a player note";
  EXPECT_FALSE(ball.isMoving) << "stopped at the song's end";
}

TEST_F(BallBenchTest, WithoutSteeringTheBallMissesPlatformsOffTheMiddle) {
  Step(1);
  game::Player& ball = *world_.player;
  int flashes = 0;
  for (int frame = 0; frame < 60 * 10 && !director_->ended; ++frame) {
    const int misses = director_->host.misses;
    // Taken before the Step, so that the plane checked is the one the ball was heading for, even
    // if the miss moves it on to another target.
    engine::GameObject* back = ball.targetBackPlane.get();
    Step(1);
    if (director_->host.misses != misses && back && engine::tween::IsTweening(*back)) ++flashes;
  }
  EXPECT_GT(director_->host.misses, 0);
  EXPECT_EQ(director_->host.hits + director_->host.misses, 12);
  EXPECT_EQ(flashes, director_->host.misses) << "every miss flashes its back plane";
}

TEST_F(BallBenchTest, PauseRevivesOntoTheLastPlatformAndPlayGoesOnFromThere) {
  Step(1);
  game::Player& ball = *world_.player;
  // Waits for two platforms to be hit or missed; their notes are at 1.0 and 1.4 s, well inside the
  // 200 frames allowed.
  for (int i = 0; i < 200 && director_->host.hits + director_->host.misses < 2; ++i) Step(1);
  Step(5);
  input_.Inject(engine::InputAction::KeyDown(SDLK_p));
  Step(1);
  // The key is released here so that the KeyDown further on counts as a new press, which resumes
  // play.
  input_.Inject(engine::InputAction::KeyUp(SDLK_p));
  const game::Platform& left = *ball.currentPlatform->GetComponent<game::Platform>();
  EXPECT_DOUBLE_EQ(director_->host.musicTime, left.timePlay);
  EXPECT_FLOAT_EQ(ball.transform().position().z, left.transform().position().z);
  Step(10);
  EXPECT_DOUBLE_EQ(director_->host.musicTime, left.timePlay) << "the clock stands while paused";
  input_.Inject(engine::InputAction::KeyDown(SDLK_p));
  Step(1);
  input_.Inject(engine::InputAction::KeyUp(SDLK_p));
  Step(3);
  EXPECT_TRUE(ball.isMoving);
  EXPECT_GT(director_->host.musicTime, left.timePlay);
}

}  // namespace
