// Glimber::GlimberGameController: the game controller of the bouncing-ball mode. The base
// battle's note feed, lanes and touches do not run: the ball (Player) plays the player's side
// and calls back through this controller's ball host (BallHost) at every landing; the
// controller plays the opponent's notes by music time and moves the camera focus between the
// singers.
//
// What it changes of the base flow, step by step:
//   scene start        the level state's mode becomes GlimberFreePlay, then the base start
//   song loading       the base loading; the note theme only (no tap areas); the song's
//                      animation lists emptied; then the stage is scaled x1.3 and masked into
//                      its window, the ball's speed set, the player's side chosen (swapped
//                      charts flipped)
//   music starts       (each start and resume) the manager's moving routine sets the ball off
//   each frame         the clocks and the music's lead-in as in the base; the song's end
//                      stops the ball; one opponent note a frame sings
//   misses             the wrong-press damage (never negative; none with the ghost-tap boost
//                      or the lucky item's protection)
//   pause, revive      the base steps, then the ball goes back onto its last platform
//   health at zero     the base pre-game-over, then the ball flies off
//   going home         one second, the interstitial, then "LevelSelectGlimber"
//   analytics          "glimber_song_index_" + the song id, with the score
// Main thread only.
#pragma once

#include <memory>

#include "battle/controller/GameController.h"
#include "modes/action/ball/world/BallHost.h"

namespace game {

class GlimberGameManager;
class Player;

namespace Glimber {

class GlimberMusicController;

class GlimberGameController : public GameController {
 public:
  static constexpr const char* kAnalyticsKey = "glimber_song_index_";
  /// The stage's scale in its window.
  static constexpr float kStageScale = 1.3f;
  /// Render layers of the stage window: its sprites, and its video players.
  static constexpr int kStageLayer = 12;
  static constexpr int kLuckyStarLayer = 13;
  static constexpr const char* kLuckyStarLayerName = "LuckyStar";

  /// Which side's notes build the road: false until the song is loaded, then the player's.
  bool isMustHit = false;
  /// Focus moves are ignored while set (the stage stays where it is put).
  bool isFocusDisabled = false;
  engine::Handle<Player> player;
  engine::Handle<GlimberGameManager> manager;
  /// The stage window's mask (the stage's sprites show only inside it).
  engine::Handle<engine::GameObject> stageMask;

  GlimberGameController();
  ~GlimberGameController() override;

  /// The ball's view of this controller.
  BallHost& ballHost();
  GlimberMusicController* glimberMusic() const;

  // Overrides of the base, in its order.
  void MissPressButton(int lane, bool downToUp) override;
  void GenerateLuckyStarItem() override;
  void TrackSongComplete() override;
  engine::Routine LoadTapArea() override;
  void Update() override;
  void SkipTime(float seconds) override;
  void TrackSongFail() override;
  void TrackSongStart() override;
  void PreGameOver() override;
  void ApplyDifficultyConfig(DifficultMode difficulty) override;
  engine::Routine GoToHomeCor() override;
  void Revival(bool half) override;
  void onSizeChange(float oldSize, float newSize) override;
  void Start() override;
  void OnGameReady() override;
  void ResumeGame() override;
  engine::Routine LoadSongRoutine(SongPtr song) override;
  void ApplyAnimationSettings() override;
  void PauseGame() override;
  void FocusCharacter(Character* character) override;
  std::string ReportDetails() const override;
  TextScoreBonusEffect* TakeRatingTextEffect() override;
  // The lane feed and the touches are the ball's here.
  void GenerateNote() override {}
  void MoveBoxes() override {}
  void HandleTouch() override {}

  // Added operations.
  /// The camera-focus step of one note (reached, missed, or the opponent's); once per note.
  virtual void OnBoxTriggerPrefectLine(GlimberNoteData& note);
  using GameController::OnBoxTriggerPrefectLine;
  GlimberNoteData* GetNextNote(bool mustHit);
  GlimberNoteData* GetNextNoteTemp(bool mustHit);
  GlimberNoteData* GetOpNoteByTime(double time, bool mustHit);
  void PlayCharacterSing(int lane, bool isPlayer);
  void PlayCharacterSingLongStart(int lane, bool isPlayer);
  void PlayCharacterSingLongEnd(int lane, bool isPlayer);
  void PlayCharacterMiss(int lane, bool isPlayer);
  /// The character's sing trigger for the lane (the sing pose once more).
  void PlayCharacterSingTrigger(int lane, bool isPlayer);

  /// The damage of a wrong press: `missDamage` rounded toward zero when above 0, else the
  /// map's value; never below 0 (the map's "none" is -1).
  static int WrongPressDamage(float missDamage, int mapDamage);
  /// The opponent's step of one frame (Update runs it while PLAYING): at most one note.
  void PlayOpponentNote(double musicTime);
  /// The focus side step of the song's end: EndSong and the ball stops.
  void OnSongEnded();
  /// Hits and misses of the ball in this run.
  int ballHits = 0;
  int ballMisses = 0;

 private:
  /// The stage into its window: its sprites show only inside the mask, its videos go on the
  /// "LuckyStar" layer.
  void MaskStage();
  void FocusOnSide(const GlimberNoteData& chosen, const GlimberNoteData& processing);
  Character* CharacterOf(bool isPlayer) const;
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace Glimber
}  // namespace game
