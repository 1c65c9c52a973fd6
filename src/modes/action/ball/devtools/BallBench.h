// The developer scene "BallBench" (in --dev runs): the bouncing-ball world playing the level
// state's current song (or else the first of its lists) that has a ball chart, with its
// road, the mouse steering the ball and a RecordingBallHost standing in for the mode's
// controller. Every landing is logged ("BallBench: hit ..." / "BallBench: miss ...") and
// counted on screen.
//
// BallBenchDirector runs the run: the music clock (the game clock, with the song's
// instrumental playing along when there is sound) from 2 s before the first player note
// (songs open with the opponent's part), the start of the ball once the music passes it,
// pause (P: the ball goes back onto its last platform), replay (R), moving platforms on or
// off (M, off at first so that a recorded drag script lands the same way every time) and the
// end of the song. At start it logs how screen x maps to the drag along the steering row,
// and then every target platform with its frame, so that input scripts can be written for
// the road.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "modes/action/ball/world/RecordingBallHost.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
class AudioSourceComponent;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class LevelGenerator;
class Player;
namespace Glimber {
class GlimberMusicController;
}

inline constexpr std::string_view kBallBenchScene = "BallBench";

class BallBenchDirector : public engine::Component {
 public:
  engine::Handle<Player> player;
  engine::Handle<LevelGenerator> road;
  engine::Handle<Glimber::GlimberMusicController> music;
  engine::Handle<engine::AudioSourceComponent> audio;
  engine::Handle<engine::ui::Text> counters;
  float startTime = 0;
  float endTime = 0;  // the ball stops here
  std::string songName;
  RecordingBallHost host;
  int perfects = 0;
  bool ended = false;
  /// The steering row the start log describes, as a fraction of the window's height.
  float steeringRowFraction = 0.8f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Replay();
  void TogglePause();
  /// Screen x of the pointer on the steering row that aims the ball at world x `x` for a
  /// drag pressed at the screen's middle column.
  float ScreenXForOffset(float x) const;
  /// The steering row's screen y (pixels).
  float SteeringRow() const;

 private:
  void WatchTarget();
  void ShowCounters();
  engine::GameObject* lastTarget_ = nullptr;
  int targetsSeen_ = 0;
};

/// Registers "BallBench" (developer runs only).
void RegisterBallBench(engine::Engine& engine);
void BuildBallBench(engine::Scene& scene);

}  // namespace game
