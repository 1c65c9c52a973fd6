// GlimberGameManager: the bouncing-ball scene's manager (reached through `ins`). It resets a
// run (InitGame, Replay: counters, then the road built, the ball put on its first platform
// and a new theme colour, in this order), sets the ball moving once the music has passed the
// song's start (the moving routine, started at every music start), and scores each landing by
// its distance (a ring in the theme colour, the rating, the score and the rating text).
//
// The moving routine also waits for InitGame: the audio-loaded step runs InitGame one second
// after the audio is in, and the base flow may start the music before that; the ball only
// moves on a built road. Main thread only.
#pragma once

#include "battle/notes/BonusState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class GameTheme;
class LevelGenerator;
class Player;
class Pool;

namespace Glimber {
class GlimberGameController;
class MyYoutubePlayer;
}  // namespace Glimber

class GlimberGameManager : public engine::Component {
 public:
  static inline engine::Handle<GlimberGameManager> ins{};

  int score = 0;
  int bestScore = 0;
  int star = 0;
  int round = 1;
  int perfectCount = 0;
  bool isRevival = false;
  int revivalTime = 0;
  engine::Handle<Player> player;
  engine::Handle<LevelGenerator> levelGenerator;
  engine::Handle<GameTheme> gameTheme;
  engine::Handle<Pool> roundRingPool;
  /// The scene places no online video: this stays empty.
  engine::Handle<Glimber::MyYoutubePlayer> youtubePlayer;
  engine::Handle<Glimber::GlimberGameController> gameController;
  engine::Handle<engine::GameObject> mapObject;
  /// InitGame has built the road of this song.
  bool roadReady = false;

  void Awake() override;
  void OnDestroy() override;

  void InitGame();
  void Replay();
  /// Starts (again) the moving routine.
  void StartGame();
  /// Scores a landing `distance` from the platform's top.
  void AddScore(float distance);
  /// PERFECT up to 0.6, GOOD up to 0.8, COOL up to 1.2, else BAD (DnbGameConfig).
  static BonusState RatingFor(float distance);

 private:
  void Reset();
  engine::Routine MovingRoutine();
  engine::RoutineHandle moving_{};
};

}  // namespace game
