// LevelGenerator: the road of the bouncing-ball mode. Each player note becomes a platform on
// one of five lanes at the z where the ball is at the note's time; seven platforms are kept
// ahead of the ball, recycled through three pools (platforms, moving platforms, back
// planes), and some platforms with room around them move side to side.
//
// Time maps to z once per road: Init fixes z = z0 + (timePlay - t0) x speed from the ball's
// z, the music time and the ball's speed at that moment, so a ball at that speed lands on
// every platform at its note's time. Past the chart's end platforms without a note follow
// 30 s apart, and the road never holds fewer than three platforms.
//
// The lead-in: when the side's first note comes more than kLeadInGap after the start (the
// opponent sings first), stepping stones without a note stand in the middle lane every
// kLeadInStep seconds up to a step before it, so the ball hops along a road from the start
// instead of one long flight over an empty one. A stone scores nothing and missing it costs
// nothing. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/Boosts.h"
#include "modes/action/ball/chart/GlimberMusicController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Pool;
class Platform;

/// What the road needs of the ball and the music: faked in tests.
class RoadPace {
 public:
  virtual ~RoadPace() = default;
  virtual float BallSpeed() const = 0;  // units a second
  virtual float BallRootZ() const = 0;
  virtual double MusicTime() const = 0;
};

class LevelGenerator : public engine::Component {
 public:
  static constexpr int DIRECTION_LEFT = 0, DIRECTION_RIGHT = 1;
  static constexpr int LANE_0 = 0, LANE_1 = 1, LANE_2 = 2, LANE_3 = 3, LANE_4 = 4;
  static constexpr float laneX[5] = {-4, -2, 0, 2, 4};
  static constexpr int kMaxSkips = 50;
  static constexpr int kMinPlatforms = 3;
  static constexpr float kEmptyGap = 30;         // seconds between platforms without a note
  static constexpr float kVisibleAhead = 80;     // platforms further ahead are hidden
  static constexpr float kLeadInGap = 4;         // a longer wait for the first note has stones
  static constexpr float kLeadInStep = 1;        // seconds between the lead-in's stones
  /// Gaps are compared with this much slack, so that a gap written as 0.15 s in a chart
  /// counts as 0.15 s after float rounding.
  static constexpr float kTimeSlack = 1e-4f;

  int platformsPassed = 0;  // created since the scene started
  int platformsDrawn = 7;
  engine::Handle<Pool> platformPool, movingPlatformPool, platformBackPool;
  engine::Handle<Glimber::GlimberMusicController> music;
  RoadPace* pace = nullptr;
  bool isMustHit = true;     // the side whose notes make the road
  float startTime = 0;       // the song's start: the first platform's time
  std::string noteSprite = "note";  // icon name prefix of the short-note template
  engine::Color noteColor{1, 1, 1, 1};
  int platformCount = 0;  // created since the last Init
  float lastPlatformZ = 0;
  float lastPlatformTime = 0;
  std::vector<engine::Handle<engine::GameObject>> platforms;      // oldest first
  std::vector<engine::Handle<engine::GameObject>> platformBacks;  // parallel to platforms
  DNBChangeLaneConfig laneConfig{};
  float movingChance = 0;
  /// Off: no platform moves (the chance counter still runs), for runs that must be repeatable
  /// by a recorded input.
  bool movingPlatforms = true;
  /// Integer in [lo, hi): the lane steps and moving rolls. Seeded by default; tests set it.
  std::function<int(int lo, int hi)> random;

  LevelGenerator();
  void Start() override;
  /// Platforms are shown exactly while less than 80 units ahead of the ball.
  void FixedUpdate() override;

  /// Rebuilds the road from the music controller's next notes.
  void Init();
  /// Advances by one platform (recycling the oldest) and returns the new target: the
  /// platform that was third, now second. Null only when the pools give nothing.
  engine::Transform* GetNextPlatform();
  /// Entry i of the road; null (logged) past the end.
  engine::Transform* GetSpecificPlatform(int i);
  engine::Transform* GetSpecificPlatformBack(int i);
  /// Picks the lane thresholds for the player's experience.
  void InitPlatformPosXConfig();
  static DNBChangeLaneConfig LaneConfigFor(int experience);

  /// The lane rule: `previous` null for the first platform of a road.
  int ChooseLane(const Platform* previous, int noteId, float timePlay);
  /// The moving-platform chance test for one roll in 0..99.
  bool MovingChanceTest(int roll);
  /// z of a platform played at `timePlay` on this road.
  float ZForTime(float timePlay) const { return originZ_ + (timePlay - originTime_) * speed_; }

  Platform* PlatformAt(int i) const;
  void UpdateVisibility();

 private:
  void Recycle();
  engine::GameObject* Add(GlimberNoteData* note, float timePlay, bool moving, bool spawn = false);
  void Reposition(Platform& platform, engine::GameObject& object);
  GlimberNoteData* NextUsableNote();
  /// The time of the next lead-in stone, or none once the first note is within reach.
  std::optional<float> LeadInStone();
  void TopUp();

  std::mt19937 rng_;
  float originZ_ = 0, originTime_ = 0, speed_ = 0;
  bool leadIn_ = false;  // stones may still come before the side's first note
};

}  // namespace game
