// The stage characters take the beat themselves: the ones the controller lists on the beat
// ticker idle once on every beat, with the idle clip's speed set for the tempo.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "battle/music/MusicPlayer.h"
#include "engine/core/Engine.h"

namespace {

/// A music clock that runs with the frames.
class FrameClockPlayer : public game::MusicPlayer {
 public:
  void Update() override { time += engine::GameTime().deltaTime; }
  double GetTime() const override { return time; }
  double GetLength() const override { return 100; }
  double time = 0;
};

class StageBeatTest : public eventstest::EventsTest {
 protected:
  /// A character whose controller has the "Idle" trigger and the "IdleSpeed" float.
  game::Character& MakeIdler(const std::string& name) {
    game::Character& c = MakeCharacter(name);
    auto controller = std::make_shared<engine::AnimatorController>(*eventstest::StageController());
    controller->AddParameter("Idle", engine::ParameterType::Trigger);
    controller->AddParameter("IdleSpeed", engine::ParameterType::Float, 1);
    c.animator->SetController(controller);
    c.idleClip = controller->clips[0];  // 1 s
    return c;
  }
};

TEST_F(StageBeatTest, ListedCharactersIdleOncePerBeat) {
  map->myPlayer = &MakeIdler("Hero");
  map->opPlayer = &MakeIdler("Opponent");
  map->partnerPlayer = &MakeIdler("Partner");
  music->musicPlayer = &scene().Create("Player").AddComponent<FrameClockPlayer>();
  music->SetCanStartGame(true);
  gc->AddTick(*map);
  std::vector<game::Character*> cast = {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()};
  std::vector<int> idles(cast.size(), 0);
  // Beats on the scene clock until the music has begun, then on the music clock.
  auto beatsSent = [&] { return music->levelBeatIndex + music->musicBeatIndex; };
  const int beatsBefore = beatsSent();
  for (int frame = 0; frame < 200; ++frame) {  // 3.3 s at 120 bpm
    Step();
    for (std::size_t i = 0; i < cast.size(); ++i)
      if (cast[i]->animator->IsTriggerSet("Idle")) {
        ++idles[i];
        cast[i]->animator->ResetTrigger("Idle");
      }
  }
  const int beats = beatsSent() - beatsBefore;
  EXPECT_GE(beats, 6);
  for (std::size_t i = 0; i < cast.size(); ++i) {
    EXPECT_EQ(idles[i], beats) << cast[i]->gameObject().name();
    EXPECT_FLOAT_EQ(cast[i]->animator->GetFloat("IdleSpeed"), 2) << "a 1 s clip at half a second a beat";
  }
}

}  // namespace
