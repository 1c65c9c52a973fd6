// GameController: the scene controller of the lane battle, one per game scene. It owns the
// note container and pools, the battle state machine, the per-frame loop, the counters of
// the play and the link to the music controller; every mode's controller derives from it.
//
// [SECTIONS] and the files that hold them:
//   data model (state, constants, fields) ............ this header
//   creation, start, destruction, ResetPlay, state ... GameController.cpp
//   per-frame step ................................... GameControllerLoop.cpp
//   start sequence, count-in, pause and resume ....... GameControllerStart.cpp
//   end of the song .................................. GameControllerEnd.cpp
//   score, counters, misses, damage .................. GameControllerScore.cpp
//   health bar hand-over ............................. GameControllerHealth.cpp
//   note feed, speed, geometry, line tests ........... GameControllerFeed*.cpp
//   touch handling and judgement ..................... GameControllerTouch*.cpp
//
// Frame order in a battle scene (update order values; lower runs first, see Engine.h for the
// engine's phases): input; the controller (kUpdateOrder: clocks, feed, container move, end
// check, touches); the autoplayer (kAutoPlayOrder); the music controller (kMusicOrder: beat
// ticks); the notes and every other component (0); then routines and tweens (engine phases).
//
// Lead-in: after the count-in the container moves for `timeMoving` seconds before the music
// starts. The start is not a pending wait but part of the per-frame step: while the music
// waits (`musicStarted` false), the seconds moved in this lead-in grow only in PLAYING, and
// the music starts at its pending position when they reach `timeMoving`. A pause in the
// lead-in therefore freezes it and a resume continues it; the music never runs ahead of the
// notes. A resume after the music has started (a pause or a revive) starts it again in the
// step that moves the container again, for the same reason. The feed's horizon is the pending position + the seconds moved in this lead-in while
// the music waits, and the music time + `timeMoving` once it plays.
//
// Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/health/HealthBattle.h"
#include "battle/music/MusicOwner.h"
#include "battle/notes/NoteHost.h"
#include "battle/notes/NotesInPlay.h"
#include "battle/notes/NoteRef.h"
#include "battle/notes/BonusState.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "frame/pool/ObjectPool.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/GameModes.h"
#include "frame/core/DataTransaction.h"
#include "frame/views/BattleView.h"
#include "frame/views/PlaySession.h"
#include "frame/views/Song.h"
#include "songdata/maps/MapBattleHooks.h"
#include "songdata/maps/MultiMapHost.h"

namespace engine {
class Camera;
class GameObject;
class SceneLoadOperation;
class Transform;
class VideoPlayerComponent;
}  // namespace engine

namespace game {

class BoxBase;
class Character;
class HealthBar;
class MapData;
class MusicController;
class GameHud;
class GameUI;
class ImageAnimate;
class TextScoreBonusEffect;
namespace Zorb {
struct NoteEventItem;
}

struct BoxBaseData;

/// Hash for text keys that also takes a string_view, so a look-up builds no key.
struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

class GameController : public SceneController, public HealthBattle, public NoteHost, public MusicOwner,
                       public MultiMapHost, public MapBattleHooks, public BattleView {
 public:
  // What the map asks when a character is replaced during play (GameControllerHealth.cpp).
  void AddBeatObject(engine::GameObject& object) override;
  void RedrawHealthBar() override;
  // The frame's view of the battle (GameControllerDevTools.cpp): touch blockers of the UI
  // over the playfield, the developers' character swap. `notDie` is BattleView's.
  void PushObjectPreventTouchDown(engine::GameObject& object) override;
  void PushObjectPreventTouchUp(engine::GameObject& object) override;
  /// Flips the level state's isSwapCharacter and swaps the map's player and opponent
  /// (MapData::SwapCharacter); only the flag without a level state or a map.
  void DebugSwapCharacter() override;
  /// Kept for the developer tools; does nothing.
  void loadOldGame() {}
  /// At the song's start: swapped characters when the level state asks for them and the song
  /// allows it (MapData::SwapCharacter), else the level state's isSwapCharacter is cleared.
  virtual void ApplySwapCharacter(const Song& song);

  // The stage-switching loader's view of the battle (GameControllerMultiMap.cpp).
  double MultiMapSongTime() const override;
  MapData* MultiMapData() override;
  engine::GameObject* MultiMapBackground() override;
  void MultiMapRemoveTick(MapData& map) override;
  void MultiMapAddTick(MapData& map) override;
  enum class GameState { PREPARING = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3, PRE_GAME_OVER = 4, PAUSE_TUTORIAL = 5 };
  using BoxEventHandler = engine::Event<BoxBase*>;

  // Update orders of the battle's per-frame components (see the top).
  static constexpr int kUpdateOrder = -100;
  static constexpr int kAutoPlayOrder = -90;
  static constexpr int kMusicOrder = -80;

  // Class values ------------------------------------------------------------------------------
  static constexpr int SCORE_NOTE_SINGLE = 1;
  static constexpr int SCORE_NOTE_BONUS = 5;
  static inline int SCORE_TOUCHED_PERFECT = 3;
  static inline int SCORE_TOUCHED_GOOD = 2;
  static inline int SCORE_TOUCHED_COOL = 1;
  static constexpr int NUMBER_NOTE_BONUS = 150;
  static constexpr int NUMBER_NOTE_GEN_BEFORE = 5;
  static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;
  static constexpr int NEXT_ROUND_STATE = 1, NEXT_BONUS_TIME = 2, PREVIEW_MODE = 99;
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
  static constexpr float TIME_CHECK_GEN_NOTE = 0.2f, TIME_RESET_DELAY = 0.25f;
  static constexpr float PERFECT_RANGE = 0.5f, GOOD_RANGE = 0.75f, COOL_RANGE = 0.9f;
  /// The controller of the running game scene (the latest created).
  static inline engine::Handle<GameController> THIS{};
  static constexpr int kLaneCount = 4;

  // Fields, in the order of the data model ----------------------------------------------------
  ObjectPool boxSquarePool;
  ObjectPool boxSquareLongPool;
  ObjectPool boxNumPool;
  ObjectPool touchEffectPool;
  std::unordered_map<std::string, ObjectPool> touchEffectPoolHash;
  std::unordered_map<std::string, ObjectPool> specialBoxPoolHash;
  ObjectPool textTouchEffPool;
  engine::Handle<engine::GameObject> worldGame{};
  engine::Handle<engine::GameObject> boxsContainer{};
  std::string boxSquarePrefab;
  std::string boxSquareBonusPrefab;
  std::string boxSquareLongPrefab;
  std::string boxNumTxtPrefab;
  std::string touchEffectPrefab;
  std::vector<engine::Handle<engine::GameObject>> defaulBoxPos;
  engine::Handle<engine::Camera> mainCamera{};
  GameState gameState = GameState::PREPARING;
  float timeWaitNextBox = 0;
  int score = 0;
  int prevRandomLane = -1;
  int prevRandomExtraLane = -1;
  int lastRandomLane = -1;
  int lastRandomExtraLane = -1;
  int numNoteGenerated = 0;
  int numBoxInScreen = 0;
  int numBoxPassed = 0;
  int numPlayerBoxPassed = 0;
  std::vector<engine::Handle<engine::GameObject>> touchedBoxObjects;
  /// The notes of the note pools in play, per side and lane, in spawn order.
  NotesInPlay notesInPlay;
  float gameSpeed = 1;
  float boxSpeed = 0;
  float timeMoving = 1;
  float distanceMoving = 0;
  float lastBoxSize = 0;
  engine::Handle<engine::GameObject> lastTouchedBox{};
  double currentTimeMusic = 0;
  int timeWaitBeforStart = 4;
  bool isGameStarted = false;
  engine::Handle<MusicController> musicController{};
  engine::Handle<engine::GameObject> bottom1Transform{};
  engine::Handle<engine::GameObject> topTransform{};
  engine::Handle<engine::GameObject> tTapArea{};
  engine::Handle<engine::GameObject> tTapArea2{};
  engine::Handle<engine::GameObject> gDefaultTapArea{};
  engine::Handle<engine::GameObject> gDefaultPerfectArea{};
  engine::Handle<engine::GameObject> perfectArea{};
  engine::Handle<engine::GameObject> defaultTextScoreBonusEffect{};
  float safePositionY = 1000;
  bool isRevival = false;
  std::string songID = "tutorial";
  engine::Handle<engine::GameObject> background{};
  engine::Handle<HealthBar> healthBar{};
  engine::Handle<engine::GameObject> gGameOver{};
  /// The battle HUD; empty until the scene has one (its calls are skipped then).
  engine::Handle<engine::Component> gameUI{};
  engine::Handle<MapData> mapData{};
  bool isAnimationDone = false;
  engine::RoutineHandle animationRoutine{};
  std::vector<engine::Handle<engine::GameObject>> currentAnimations;
  /// The objects of the running sequence after the one playing: an object put away keeps the
  /// pictures they show (a cut-in's portrait the dialogue after it shows again).
  std::vector<engine::Handle<engine::GameObject>> animationsAhead;
  std::function<void()> animationEndAction;
  int missCount = 0;
  int perfectCount = 0;
  int goodCount = 0;
  int coolCount = 0;
  int badCount = 0;
  bool isDataSwap = false;
  float focusTimer = 0;
  float focusSwitchInterval = 0;
  engine::Handle<Character> focusedCharacter{};
  BoxEventHandler onTouchBox;
  BoxEventHandler onMissOrWrongTapBox;
  bool isFocusLocked = false;
  bool opNoteSameWithPlayer = false;
  bool canTouchedNote = true;
  float unDyingUntil = 0;
  float baseCameraSize = 0;
  float baseMapScale = 0;
  float currentMapScale = 0;
  bool isNoteDownToUp = false;
  bool isTwoJamberMode_ = false;
  float tapAreaPosY = 0;
  float tapArea2PosY = 0;
  float baseBoxSpeed = 0;
  float heroDamageReceivedRatio = 0;
  float minTimeBetweenTwoNote = 0;
  float minTimeBetweenTwoSpecialNote = 0;
  float maxHealth = 0;
  float damageReceivedWhenMissNote_ = 0;
  float damageReceivedWhenPressWrongNote = 0;
  float hpBonusByLongNoteRatio_ = 1;
  bool goHomeAfterEnding = false;
  std::string inUseMapCharacter;
  double timeGenerateNote = 0;
  double timeBoxMoving = 0;
  int hitCount = 0;
  int effectSortingOrder = 120;
  bool isStartZoomDone = false;
  float slowMotionTime = 0;

  // Camera focus (GameControllerCamera.cpp) ---------------------------------------------------
  /// Scene-clock time of the last note-driven focus change.
  float lastFocusChangeTime = 0;
  bool isFocusOnOpponent = true;
  bool isFocusingObject = false;
  bool isFollowingObject = false;
  engine::Handle<engine::GameObject> focusObject{};
  engine::Vec3 focusObjectOffset{};
  /// Seconds to follow the object; -1 until another focus replaces it.
  float focusObjectTime = -1;
  float focusObjectTimer = 0;

  // Lead-in bookkeeping (see the top) ---------------------------------------------------------
  /// The music has been started in this play (cleared by ResetPlay and by a time jump that
  /// starts a new lead-in).
  bool musicStarted = false;
  /// Where the music starts when the lead-in ends.
  double pendingMusicStart = 0;
  /// A resume's count-in is over: the music plays on from the next step, the frame the
  /// container moves again (started after that frame's step, it would run a frame ahead).
  bool resumeMusicOnStep = false;
  /// The music time the container last moved for (each playing step once the music plays).
  double musicTimeAtStep = 0;
  /// Seconds the container has moved in the current lead-in.
  double leadInMoved = 0;

  // Life ----------------------------------------------------------------------------------------
  /// Sets THIS, the frame rate (60) and the update order.
  void Awake() override;
  /// initGame with the level state's song, HUD score, background music off, TrackSongStart.
  void Start() override;
  void Update() override;
  /// Kills the tweens on this controller, disposes the music controller.
  void OnDestroy() override;

  virtual void ResetPlay();
  bool isPlaying() const override { return gameState == GameState::PLAYING; }
  bool isPreparing() const { return gameState == GameState::PREPARING; }
  HealthBar* GetHealthBar() const override;

  // Start sequence, pause, resume (GameControllerStart.cpp) -------------------------------------
  /// Mode 1 and 0 need the audio (CanStartGame); mode 2 does not. Nothing while an animation
  /// sequence runs.
  void startGame(int mode) override;
  engine::Routine StartGameRoutine(bool isResume);
  engine::Routine CountdownRoutine(float seconds, bool isResume);
  /// Seconds of the count-in: 3 for a resume, |3 - timeMoving| otherwise.
  float CountdownSeconds(bool isResume) const;
  virtual void OnIntroFinished();
  /// Whether the pause button may pause now: while a song plays or the tutorial holds it.
  virtual bool CanPause() const;
  virtual void PauseGame();
  virtual void ResumeGame();
  virtual void TrackSongStart();

  // End of the song (GameControllerEnd.cpp) ------------------------------------------------------
  /// Steps 1-5: PRE_GAME_OVER, music paused, level state told, ending (or EndAnimationEnd).
  void EndSong();
  virtual void EndAnimationEnd();
  /// The last step of EndAnimationEnd: the result at once in the story modes, else after an
  /// interstitial.
  virtual void LeaveAfterEnding();
  /// Health ran out: the lose flow (GameControllerLose.cpp).
  void PreGameOver() override;
  /// The record of the song about to be played; a mode with its own record class returns it.
  virtual std::shared_ptr<PlaySession> CreatePlaySession(const std::string& songId, int week, const std::string& weekId,
                                                         DifficultMode difficulty);
  const PlaySession& playSession() const { return *playSession_; }
  /// Replaces the play record (an empty one is ignored).
  void setPlaySession(std::shared_ptr<PlaySession> s) {
    if (s) playSession_ = std::move(s);
  }
  /// Notes a press on `lane` in the play record (in place: presses come every frame).
  void RecordPressedLane(int lane) { playSession_->OnPressedLane(lane); }
  virtual void FillPlaySession();

  // Result hand-over (GameControllerResult.cpp) ------------------------------------------------
  /// The tutorial's closing dialog of the first play.
  static constexpr const char* kTutorialWinDialog = "maps/TutorialWinDialogCanvas";
  /// First play of the tutorial: its closing dialog joins the end list (when the template
  /// exists), the flag is cleared and the ending goes home instead of to the result.
  void AppendTutorialWinDialog();
  /// GoToResultScreen(WIN).
  virtual void GoToWinResult();
  /// The interstitial after the ending has reported: GoToWinResult whatever it says.
  void OnWinDialogResult(bool shown);
  /// "Home" when goHomeAfterEnding (nothing handed over), else FillResultData and "GameResult".
  virtual void GoToResultScreen(GameResultType result);
  /// The play record completed and the outcome handed over in DataTransaction.
  virtual void FillResultData(GameResultType result);
  /// FillPlaySession, then PushFinishedGameActivity.
  void SubmitPlaySession();
  /// A song-cleared activity with a copy of the record on the activity bus.
  virtual void PushFinishedGameActivity();
  /// The record completed as failed, a song-failed activity on the activity bus.
  virtual void PushFailedGameActivity();
  /// Raised once the battle is over: PRE_GAME_OVER after the song, GAME_OVER after a loss.
  engine::Event<> onBattleOver;
  /// What a mode adds to the battle report's line (empty here).
  virtual std::string ReportDetails() const { return {}; }
  /// What the battle report waits for. A mode that plays several songs in one scene says
  /// Between while one song is over and the next has not begun (the report waits, its time
  /// limit starts again) and Over once the mode itself has ended; the battle says Song (the
  /// report follows the song's own end).
  enum class ReportStage { Song, Between, Over };
  virtual ReportStage BattleReportStage() const { return ReportStage::Song; }
  /// Why the pre-game-over screen would open, and the lane of the last wrong press.
  enum class LossCause { NONE, MISS_NOTE, WRONG_NOTE, OP_DAMAGE, HURT_NOTE };
  LossCause preGameOverReason = LossCause::NONE;
  int wrongTouchedLane = -1;

  // Song loading and the way back (src/battle/loading) ---------------------------------------
  virtual void initGame(SongPtr song, const std::string& text, bool flag);
  /// Adds the tutorial to the controller's object; initGame calls it for the first song of a
  /// StoryMode run. Set by the menus layer, which owns the tutorial (the battle cannot name it);
  /// empty: no tutorial.
  static inline std::function<void(engine::GameObject&)> addTutorial{};
  virtual engine::Routine LoadSongRoutine(SongPtr song);
  /// The selected characters take the stage (CharacterPlacement.cpp): for a slot whose stored
  /// in-use id is not its default, on a map that allows changes (and, for the partner, has a
  /// partner), the slot's binder loads the character, which takes the map character's place;
  /// the map's one is destroyed. A failed load keeps the map's character. The opponent's
  /// choice is deleted when its load starts: it applies to one song. `songMap` is the song's
  /// own map set aside for a stage chosen in its place (else empty): a slot that loads no
  /// choice moves the song's character of that slot onto the stage instead.
  virtual engine::Routine LoadPlayerCharacterRoutine(engine::Handle<MapData> songMap);
  virtual engine::Routine LoadPartnerCharacterRoutine(engine::Handle<MapData> songMap);
  virtual engine::Routine LoadOpponentCharacterRoutine(engine::Handle<MapData> songMap);
  /// Background music off, loading overlay, banner, then GoToHomeCor.
  virtual void GoToHome();
  /// One second, then the interstitial request, then the menus: "ModeSelect2" in the story
  /// modes, else "LevelSelect2", or the level state's event id when it has one.
  virtual engine::Routine GoToHomeCor();
  /// The scene GoToHomeCor goes to.
  virtual std::string HomeSceneName() const;
  /// One second, then the interstitial request; `target` loads when no ad was shown or when
  /// the ad closes.
  engine::Routine LoadAfterInterstitial(std::string target);
  /// The mode-select button: music off, loading overlay, banner, then after a second and the
  /// interstitial request "ModeSelect2", or the scene named by the level state's event id. A
  /// name no scene has is logged and the player stays on the battle.
  virtual void GoToModeSelect();
  /// The scene GoToModeSelect goes to.
  static std::string ModeSelectSceneName();
  /// The map was found (empty here; modes use it).
  virtual void OnMapLoaded(MapData* /*map*/) {}
  /// The battle is set up (empty here; the two-player mode uses it).
  virtual void OnGameReady() {}
  virtual void InitPerfectArea();
  /// The map's characters (the stand-in partners too), the map object and its tick list join
  /// the beat list; RemoveTick takes the same objects off it.
  virtual void AddTick(MapData& map);
  void RemoveTick(MapData& map);
  /// "ISASEIF" 0 outside the story modes empties the map's three animation lists.
  virtual void ApplyAnimationSettings();
  virtual void ClearMapAnimations();
  /// Lines at newSize / oldSize of their heights, the stage scaled the same.
  virtual void onSizeChange(float oldSize, float newSize);
  /// "Load assets fail..." with "Home" (GoToHome at once without a popup), logged.
  void ShowLoadAssetsFailPopup(const Song& song);
  /// The song's audio cannot be played: logged with `why` (the file), then the same popup
  /// and way back as a missing map. Nothing of the player's progress is written.
  void OnSongAudioLoadFailed(const std::string& why) override;
  void OnLoadFailGoHome() { GoToHome(); }
  /// Fits the camera (size 3.2 / min(aspect, 0.6)); returns the size it had.
  float FitCamera(const MapData& map);
  static float CameraSizeFor(float aspect);

  // Score, counters, health (GameControllerScore.cpp) --------------------------------------------
  void AddScore(int points) override;
  virtual void updateScore(int newScore);
  int GetScoreTouchedBonus(BonusState rating) const;
  int GetScoreBonusBySpeed() const;
  int GetScoreBonusByGameSpeed() const;
  void countBoxPass(bool isPlayer) override;
  void countBoxInScreen() { ++numBoxInScreen; }
  /// Counts a rating: its counter, hitCount, and the play record's copies.
  void CountRating(BonusState rating);
  float GetAccuracy() const;
  float GetPerfectPercent() const;
  int GetTopPercent() const;
  /// The difficulty values of the map's configuration with their fallbacks.
  virtual void ApplyDifficultyConfig(DifficultMode difficulty);
  void MissNote(int lane, int damage) override;
  virtual void ApplyMiss(int lane, int damage);
  virtual void MissPressButton(int lane, bool downToUp);
  void DecreaseHP(float amount, float minRemain);
  virtual bool IsUnDying() const;
  void HandleTouchSuccessNote(BoxBase& note) override;
  virtual void HandleEndTouchSuccessNote(BoxBase& /*note*/) {}
  void HandleMissNote(BoxBase& /*note*/) override {}
  virtual void GenerateLuckyStarItem();

  // Health bar (GameControllerHealth.cpp) ------------------------------------------------------
  virtual void LoadCustomHealthBar(MapData& map);
  virtual void LoadCustomCharacterHealthBar(Character* player, Character* opponent);

  // Steps filled by the feed, touch and later files ----------------------------------------------
  /// The music time (the music controller's clock), 0 without one.
  double MusicTime() const;
  /// The battle HUD's score line (skipped while there is no HUD).
  void UpdateScoreInfo();
  /// Called each PLAYING frame once the container moves: feed, then move.
  virtual void GenerateNote();
  virtual void MoveBoxes();
  virtual void HandleTouch();
  virtual void CalculateDistanceMoving();
  virtual void resetSpeed();
  virtual void ApplySpeedSettings();
  virtual void ResetGameData(bool releasePools);

  // ---- Note feed, speed, geometry and line tests ----------------------------------------------
  // Fields of the data model the feed keeps (from one ResetGameData to the next).
  /// Last main note created, and the note created last (notes are chained through it).
  NoteRef lastBoxTransform;
  NoteRef lastGeneratedBox;
  /// End time of the last player note placed.
  float lastPlayerNoteEnd = -10;
  std::array<float, kLaneCount> lastNoteStartByLane{-10, -10, -10, -10};
  std::array<float, kLaneCount> lastNoteLengthByLane{-10, -10, -10, -10};
  std::array<NoteRef, kLaneCount> lastBoxByLane{};
  /// Note tag -> start of the last special note of that tag.
  std::unordered_map<std::string, float, TextKeyHash, std::equal_to<>> lastSpecialNoteTime;
  /// Test switch: every chart note brings two extra notes in the next lanes.
  bool isTestGroupNote = false;

  // Speed and geometry (GameControllerSpeed.cpp). The container is set from the clock each
  // frame (travel direction × boxSpeed × timeBoxMoving), never moved by boxSpeed × dt.
  /// New note speed; timeMoving follows and the notes are re-placed. A speed of 0 or below
  /// (or not a number) is logged and "DBSPEED" is used.
  void ChangeSpeed(float speed);
  /// The scroll-speed tween's setter and getter.
  void SetBoxSpeed(float speed) { ChangeSpeed(speed); }
  float GetBoxSpeed() const { return boxSpeed; }
  /// boxSpeed / baseBoxSpeed (1 without a base speed).
  float GetSpeedRate() const;
  /// min("MAXMTTAREA", GetSpeedRate()): the judgement windows scale with it.
  float GetBoxSpeedRatio() const;
  /// Time scale and music pitch together; false for speed <= 0 or the current speed.
  bool changeGameSpeed(float speed);
  /// (timeBoxMoving - timeGenerateNote) + "DTPMUSIC" + "DTCDEF" + note delay / 1000.
  virtual double GetNoteTimeOffset();
  /// Re-places the container on the clock and every untouched note by the geometry rule;
  /// touched notes keep their place on screen.
  virtual void SyncBoxesWithMusicTime();
  virtual const std::vector<engine::Handle<engine::GameObject>>& GetDefaultBoxPos(bool downToUp);
  engine::Transform* GetBoxsContainer(bool downToUp) override;
  engine::Transform* GetPerfectArea(bool downToUp) override;
  /// The container's local y on the clock.
  double ContainerYForClock(bool downToUp) const;
  /// Local y of the head of a note starting at chart time `start`, for note time offset
  /// `offset`.
  double NoteLocalY(double start, double offset, bool downToUp);

  // The feed (GameControllerFeed.cpp).
  /// One note on the field: the note, or null when no object could be made (logged).
  BoxBase* CreateBox(float d, float b, float size, bool player, int noteId, int extraIndex, bool shown,
                     std::string_view tag, int midi);
  BoxBase* GetBoxObject(float size, int noteId, std::string_view tag, bool player);
  /// Falls back to the normal note when the tag has no template.
  BoxBase* GetSpecialBoxObject(float size, int noteId, std::string_view tag, bool player);
  /// The lane anchor's local position; `lane` receives clamp(noteId mod 4, 0, 3).
  engine::Vec3 GetLanePosition(int& lane, int extraIndex, int noteId, bool downToUp);
  /// The special pool of a tag (long or short), made on first use.
  ObjectPool& GetSpecialPool(std::string_view tag, bool isLong);
  /// Gives `object` back to `pool` after `seconds` of game time (a routine on this controller).
  void ReturnToPoolAfter(ObjectPool& pool, engine::GameObject& object, float seconds);

  // Line tests the notes ask every frame (GameControllerLines.cpp).
  bool isTriggerPerfect(BoxBase& box) override;
  /// Once per note: vocal mute after two untouched notes, the focus step, the note's own
  /// step, and the note's bpm.
  virtual void OnBoxTriggerPrefectLine(BoxBase& box);
  /// The camera's focus step at the perfect line (filled by the camera focus).
  virtual void CheckFocusCharacterChange(BoxBase& box);
  bool IsBoxPassTouchArea(BoxBase& box) override;
  virtual bool IsBoxTouchLine(BoxBase& box);
  virtual bool IsBoxOverLine(BoxBase& box, float margin);
  virtual bool isTriggerEnterBottom1(BoxBase& box);
  virtual bool isTriggerEnterTop(BoxBase& box);
  bool isTriggerExitBottom1(BoxBase& box) override;
  /// A note of one of the note pools starts a use / goes back (see NotesInPlay.h).
  void NoteEntersPlay(BoxBase& note) override;
  void NoteLeavesPlay(BoxBase& note) override;

  // NoteHost and MusicOwner (GameControllerServices.cpp) -------------------------------------
  bool isTwoJamberMode() const override { return isTwoJamberMode_; }
  bool IsFoodMode() const override { return false; }
  int gameDifficultMode() const override;
  float damageReceivedWhenMissNote() const override { return damageReceivedWhenMissNote_; }
  float hpBonusByLongNoteRatio() const override { return hpBonusByLongNoteRatio_; }
  // The animation tool changes these three during a song.
  void SetDamageReceivedWhenMissNote(float damage) { damageReceivedWhenMissNote_ = damage; }
  void SetDamageReceivedWhenPressWrongNote(float damage) { damageReceivedWhenPressWrongNote = damage; }
  void SetHpBonusByLongNoteRatio(float ratio) { hpBonusByLongNoteRatio_ = ratio; }
  bool IsOpNoteSameWithPlayer() const override { return opNoteSameWithPlayer; }
  int GetScoreTouchedBonus(BonusState rating) override { return std::as_const(*this).GetScoreTouchedBonus(rating); }
  void TruePressButton(bool isOpponent) override;
  void OnTouchedBox(BoxBase& note) override;
  BonusState PlayBoxTouchedEffectText(BoxBase& note) override;
  void addTouchEffect(BoxBase& note, engine::Vec3 position, int index, const std::string& templateName) override;
  void PlayTouchAnim(int lane, bool upwards) override;
  void StartLoopTouchAnim(int lane, bool upwards) override;
  void StopLoopTouchAnime(int lane, bool upwards) override;
  std::vector<Character*> GetMyPlayer(std::string_view noteTag) override;
  std::vector<Character*> GetOpPlayer(std::string_view noteTag) override;
  int minHPRemainWhenEnemyDamage() const override;
  void HealthBarDecrease(float amount, float floor) override;
  void SetMissNoteTarget(BoxBase& note) override;
  void SetHurtNoteTarget(BoxBase& note) override;
  virtual void SkipTime(float musicTime) override;
  const MapData* GetMapData() const override;
  MapClips GetMapClips() const override;

  // Camera focus, zoom and shake (GameControllerCamera.cpp). The stage `background` moves so
  // that the focus point comes to x = 0; the camera only zooms. Missing pieces (no camera, no
  // stage, no map) make these calls do nothing.
  /// Centres the stage on a character over 0.5 s, or on nothing (back to x = 0). Ignored while
  /// an object focus runs; while locked it always centres.
  virtual void FocusCharacter(Character* character);
  void LockFocusCharacter();
  void UnlockFocusCharacter();
  /// Follows an object: 0.5 s approach, then the stage keeps it fixed on screen.
  void FocusObject(engine::GameObject* object);
  /// How long the running or the next object focus follows (seconds).
  void SetTimeCameraFocusObject(float seconds);
  /// Per frame of PLAYING and PAUSE_TUTORIAL after the touches: follows the focus object and
  /// returns the stage to the origin when its time is up.
  void UpdateFollowObject(float dt);
  /// The automatic switch between the singers once focusTimer passes focusSwitchInterval.
  void UpdateFocusSwitch();
  /// Camera size = baseCameraSize / (zoom + 1) over `seconds`; a zoom at or below -1 or a
  /// non-finite value leaves the camera as it is (logged).
  void SetCameraZoom(float zoom, float seconds);
  /// Map scale from baseMapScale over `seconds`; non-finite values are refused (logged).
  void SetMapZoom(float zoom, float seconds);
  /// Shakes the map (mapSpec) and the camera (cameraSpec), "duration,strength" each.
  void ScreenShake(std::string_view mapSpec, std::string_view cameraSpec, bool position, bool rotation, bool scale);
  void ScreenShakePosition(std::string_view mapSpec, std::string_view cameraSpec);
  void ScreenShakeRotation(std::string_view mapSpec, std::string_view cameraSpec);
  void ScreenShakeScale(std::string_view mapSpec, std::string_view cameraSpec);
  /// The opening zoom, once per scene: lock, zoom 0.4 at once, back to 0 over 2.5 beats, unlock.
  engine::Routine StartZoomRoutine();

  // Hit feedback (GameControllerEffects.cpp) ---------------------------------------------------
  // The lane flashes dip the lane effect 0.18 for 0.1 s (mirrored: the second tap area's the
  // other way); splashes are pooled per TouchEffect id in touchEffectPoolHash, rating texts in
  // textTouchEffPool, and both come back when they end.
  /// Lane effects of the first and the second tap area (element n: lane n).
  std::vector<engine::Handle<ImageAnimate>> listTouchEffect;
  std::vector<engine::Handle<ImageAnimate>> listNoteTargetEffect;
  /// Height of the default rating text above the perfect line.
  float ratingTextHeight = 2.4f;
  /// Times the continuous haptics were stopped.
  int continuousHapticStops = 0;
  virtual void PlayTouchAnimMiss(int lane, bool mirrored);
  /// The lane effect of one tap area (`second`: the mirrored one's, dipping the other way)
  /// plays once or loops and dips; `returns`: it comes back when the dip ends.
  void DipLaneEffect(bool second, int lane, bool loop, bool returns);
  /// That lane effect stops and comes back.
  void RiseLaneEffect(bool second, int lane);
  /// Ends any continuous haptic feedback (the desktop has none; counted).
  virtual void StopContinuousHaptics();
  /// Counts the rating (not into the play record) and shows it without a timing text.
  virtual void PlayBoxTouchedEffectTextByState(BonusState rating);
  /// A free rating text, or a new one from the map's text (or the default) registered in
  /// use; null (logged once) when no template can make one.
  virtual TextScoreBonusEffect* TakeRatingTextEffect();
  /// Takes a rating text and plays `rating` with the hit count and `timingText` above the
  /// texts before it.
  void ShowRatingText(BonusState rating, std::string_view timingText);
  /// --dev runs: Ctrl+D switches opNoteSameWithPlayer.
  void HandleEffectDevKeys();

  // ---- Pause, resume and navigation (GameControllerNavigation.cpp) ----
  /// The controller's own background load of the mode's game scene, activation held; null
  /// until StartLoadNextLevel. Discarded when the flow goes elsewhere and with the controller.
  std::shared_ptr<engine::SceneLoadOperation> nextLevelLoad;
  /// The stream video player of a running intro (set by the sequences); it plays again when
  /// the app comes back.
  engine::Handle<engine::VideoPlayerComponent> activeVideoPlayer{};
  /// The tutorial holds play: only from PLAYING, to PAUSE_TUTORIAL with the music paused.
  void PauseTutorial();
  /// The tutorial lets go: only from PAUSE_TUTORIAL, to PLAYING with the music playing again.
  void ResumeTutorial();
  /// The app went to the background (true) or came back (false); only on the game screen.
  /// Background pauses a PLAYING game; coming back to PAUSE closes the pause panel, sets the
  /// time scale to 1 and resumes (one countdown), then plays an intro's stream video again.
  void OnApplicationPause(bool paused);
  /// Next song of the level state (free play or story entry), or home when there is none.
  virtual void NextLevel();
  /// Developer: the previous song, or home when there is none.
  void PreviousLevel();
  /// The same song again (through the held load), or home when the level state gives none.
  void ReplayLevel();
  /// Overlay, 0.6 s, background music off, an interstitial, then the held load activates.
  /// Starts the held load itself when nobody did; a load that cannot start is logged and
  /// leaves the player where they were (overlay hidden, state restored).
  engine::Routine ReloadLevelRoutine();
  /// Starts the held background load of the mode's game scene once; later calls keep it.
  virtual void StartLoadNextLevel();
  /// Activates the held load (once); without one, the scene controller's own gate.
  void AllowActiveScene() override;
  void NextLevelCorFinish() { AllowActiveScene(); }
  /// Background music off, the mode's game scene loaded at once.
  void ReloadScene() override;
  /// The week-clear panel after the last song of a week (NextLevel without a HUD), else NextLevel.
  void OnBtnNextClick();
  void OnBtnClearWeekClick();
  /// ResetPlay, and the music controller may start the game again.
  void replay();
  /// Interstitial callbacks of the reload: activate when none was shown, or when it closed.
  void OnReloadAdResult(bool shown);
  void OnReloadAdClosed();
  /// Analytics "song_index_<n>" completed with the score (at the start of NextLevel).
  virtual void TrackSongComplete();
  /// --dev runs, Ctrl held: P pause/play, N or Right next, Left previous, R reload, S swap
  /// the characters, E end of song, B banner.
  void HandleNavigationDevKeys();
  /// Drops a held load that has not activated (nothing when none).
  void DiscardNextLevelLoad();

  // ---- Chart events, sequences and time jumps (GameControllerEvents.cpp, GameControllerSequences.cpp) ----
  // A sequence is one of the map's three object lists (start, end, lose) played in turn by
  // RunAnimation while the HUD steps aside; `animationRoutine` holds the walk,
  // `currentAnimations` its list and `animationEndAction` its last step.
  /// One fired chart event: its callbacks, then its action (zoom pulse, character animation,
  /// character change, lyric line, shake, scroll speed). Values that do not parse keep their
  /// defaults; a zoom that is not a finite number is logged and ignored.
  virtual void HandleEvent(const Zorb::NoteEventItem& item);
  /// Touch and miss items of the live dispatcher become NONE items that hold back their note.
  virtual void IgnoreEventTouchNote();
  /// The character change of an event: `type` names the slot, `name` the character to bring in.
  void ChangeCharacterForEvent(MapData& map, const std::string& type, const std::string& name);
  /// The scroll speed to ScrollSpeedTarget(factor): at once for seconds <= 0, else linearly.
  void ChangeScrollSpeed(float factor, float seconds);
  /// factor × (baseBoxSpeed + the chart's offset) × the song's multiple × the boosts' factor.
  float ScrollSpeedTarget(float factor) const;
  /// The running scroll-speed change; a new change kills it, so two never fight over boxSpeed.
  engine::TweenHandle scrollSpeedTween;

  // The stream video a sequence plays is `activeVideoPlayer` (declared with the pause flow).
  /// Plays `list` as the running sequence: isAnimationDone false, `currentAnimations` = list,
  /// `routine` started and held in `animationRoutine`.
  void StartAnimationSequence(const std::vector<engine::Handle<engine::GameObject>>& list, engine::Routine routine);
  /// The intro: HUD aside, end step OnIntroFinished, the map's start music, each object, then
  /// OnIntroFinished.
  virtual engine::Routine PlayStartAnimationRoutine();
  /// The ending after a won song: banner, HUD aside, end step EndAnimationEnd, camera centred,
  /// the map's end music, one second, each object of the end list, then EndAnimationEnd.
  virtual engine::Routine PlayEndAnimationRoutine();
  /// The same over the lose list. Its end step is the one the caller put in
  /// `animationEndAction` before starting it (the lose flow puts its LoseAnimationEnd there);
  /// with none set the sequence only ends (isAnimationDone true).
  virtual engine::Routine PlayLoseAnimationRoutine();
  /// The walk after a skip: played objects are hidden, the others run in turn; then the HUD
  /// comes back and the end step runs.
  engine::Routine SkipAnimationRoutine();
  /// Plays one sequence object once (an animator, a story dialogue, a stream video, a local
  /// video or a frame animation) and ends when it is over; a missing object or one of no known kind is logged and
  /// passed over, a video that cannot be opened is hidden at once.
  engine::Routine RunAnimation(engine::Handle<engine::GameObject> object);
  /// The story dialogue script a sequence's dialogue box reads ("maps/<id>Dialogue": the chosen
  /// stage's when it replaces the song's, else the song's).
  std::string SequenceDialogue() const;
  /// Hides a sequence's object that has played: it never plays again (InGameAnimationControl),
  /// so its pictures (portraits, frames) let their pixels go, but for those `animationsAhead`
  /// shows (what they draw with, and a dialogue box's portraits).
  void PutAway(engine::GameObject& object) const;
  /// RunAnimation for each object of `currentAnimations` in turn (the list as it was at the start).
  engine::Routine RunAnimations();
  /// The HUD's skip button: ignorable objects up to the first one that may not be skipped are
  /// marked played and the sequence goes on from there. Nothing while no sequence runs.
  virtual void SkipAnimation();
  /// Ends the running sequence at once: end step, routine stopped, every object hidden.
  void SkipAnimationOld();
  /// Steps shared by the time jumps: the music moves on by `seconds`, every note is released
  /// (and the feed's links to the last notes cleared), the container follows and the chart
  /// cursor passes the notes up to the new time. Returns that time.
  double JumpMusicBy(float seconds);
  /// Seconds of music each replay step of a time jump covers, whatever the time scale.
  static constexpr double kSkipReplayStep = 1.0 / 60;
  /// SkipTime's replay after the jump: from 0 to `target` in steps of kSkipReplayStep, the
  /// scene's time triggers (in the order of their times) and the chart events fire as if the
  /// music had played there.
  void ReplayTimeTo(double target);
  /// SkipTime's jump without the stepped replay: triggers and events are checked once at the
  /// target time.
  void DebugSkipTime(float seconds);
  /// DebugSkipTime on THIS (nothing without a live controller).
  static void DebugSkipTimeStatic(float seconds);

  // ---- Game HUD (GameControllerHud.cpp) ----
  /// The HUD behind `gameUI` as the battle HUD component, or null.
  GameUI* GetGameUI() const;
  /// Called once by the song loading: the map's `timeBarCustom` takes the built-in time
  /// bar's place (placed as a custom health bar is, left hidden), the built-in bar's object
  /// is destroyed and its listStartGame entry points to the copy. Nothing without a custom
  /// bar or a HUD time bar; a custom bar without a MusicTimeBar is logged and ignored.
  virtual void LoadCustomTimeBar(MapData& map);

  // ---- Tap areas and note skins (GameControllerTapArea.cpp) ----
  /// Preference of the note skin in use; the built-in skin's id.
  static constexpr const char* kNoteSkinKey = "NOTE-InUseCharacter";
  static constexpr const char* kDefaultNoteSkin = "default-note";
  /// Template of the tap area a map without one gets (and a chosen skin that is missing).
  std::string defaultTapAreaTemplate = "TapArea/Default";
  /// Builds the tap areas and takes the note templates from the map and the skin in use
  /// (loaded as the resource "notes/" + id). A placed tap area of the map is used itself on
  /// every path. A missing skin logs one error and keeps the map's or the default look
  /// (tinted with the skin's stored colour); a skin that lacks parts logs one error and gives
  /// the built-in look. The tap areas are left hidden and on the beat list; ends with
  /// OnTapAreaChanged. Awaited once by the song loading.
  virtual engine::Routine LoadTapArea();
  /// Registers (again) `name` + "/Tinted": `name`'s builder, then the note's custom colour.
  /// Returns the new name (`name` itself when it is not a template).
  static std::string TintedNoteTemplate(const std::string& name, engine::Color colour);
  /// Replaces the live tap area (both in the mirrored modes) with a copy of `templateName`
  /// at its place, shown; the old one leaves the beat list and is destroyed. An unknown name
  /// is logged and changes nothing. Ends with OnTapAreaChanged.
  void ChangeTapArea(const std::string& templateName);
  /// Mode hook at the end of LoadTapArea and ChangeTapArea; empty here.
  virtual void OnTapAreaChanged() {}
  /// Per frame of PLAYING and PAUSE_TUTORIAL: the group buttons show while a linked note is
  /// between the heights -3 and 1 (left: lanes 0, 1; right: lanes 2, 3). Nothing without a
  /// TapAreaGroupButton.
  void CheckAndUpdateTapAreaButtonGroup();
  /// Flips isTestGroupNote.
  void ToggleTestGroupNoteStatus() { isTestGroupNote = !isTestGroupNote; }
  /// The modes with a second, mirrored tap area (note-up, two players).
  bool HasMirroredTapArea() const { return isNoteDownToUp || isTwoJamberMode_; }
  /// The low band of the screen, above the information line, is part of the play (notes
  /// rising into it; a mode's own piece there): the song's caption line goes high instead.
  virtual bool PlaysInTheLowBand() const { return isNoteDownToUp; }

  // ---- Lose, revive and game over (GameControllerLose.cpp) ----
  /// The tutorial's lose dialog of the first play.
  static constexpr const char* kTutorialLoseDialog = "maps/TutorialLoseDialogCanvas";
  /// Engine time scale while slow motion is on.
  static constexpr float kSlowMotionScale = 0.5f;
  /// Seconds between a revive and the rewind of the notes.
  static constexpr float kReviveRewindDelay = 0.5f;
  /// The note missed last and the hurt note pressed last (the pre-game-over screen replays
  /// them; a note recycled meanwhile reads as gone).
  NoteRef missNoteTarget;
  NoteRef touchNoteTarget;
  /// Seconds the music went back at the last revive: min("TIMEMRBAR", music time).
  double reviveRewind = 0;
  /// The last revive came while the music had not started (a loss in the lead-in).
  bool reviveInLeadIn = false;
  /// Seconds the music had run past the position the container last moved for when the song
  /// was lost (the rest of that frame): the container goes back that much less.
  double reviveMusicLead = 0;
  /// gameOver has run: the song is lost and the result is on its way.
  bool lostResultShown = false;
  /// The run of the pre-game-over screen or the lose step, then the revive rewind.
  engine::RoutineHandle loseStepRoutine{};
  /// The pre-game-over screen's sequence (when the scene has one), then ShowLoseAnimations.
  void ShowPreGameOverScreen();
  /// Health bar redrawn, note numbers back in their pool, the tutorial's lose dialog; then the
  /// map's lose sequence, or LoseAnimationEnd at once when it has none.
  virtual void ShowLoseAnimations();
  /// Background music off; home after the tutorial's first play, else ShowGameOver.
  void LoseAnimationEnd();
  /// GAME_OVER, camera centred, the HUD's game-over panel (the revive check at once without
  /// one), the banner.
  virtual void ShowGameOver();
  /// A revive panel while the song's revives are fewer than "NUMREVIVAL", else gameOver. A
  /// HUD without a revive panel ends the song as lost.
  void CheckAndShowRevivalPopup();
  /// Counts the revive, gives half (or all) the health back, sets the music back by
  /// min("TIMEMRBAR", music time) and rewinds the notes 0.5 s later. Only in GAME_OVER (a
  /// second call before the rewind is ignored, logged).
  virtual void Revival(bool half);
  /// The notes go back with the music (to the start of the lead-in after a loss in it), no
  /// damage for "TIMEUDAR" seconds of music, the bpm re-applied, a fresh start with count-in.
  void RewindForRevival();
  /// The score to the level state, boosts cleared, the lost result (once per song).
  virtual void gameOver();
  /// Slow motion for `seconds` of scaled time, in any state (a map may ask for it in play).
  void SetSlowMotionInTime(float seconds);
  /// Time scale kSlowMotionScale. The notes move on game time, so the music slows with them
  /// and the chart stays on the beat.
  void StartSlowMotion();
  void FinishSlowMotion();
  /// Back to the play's own game speed (1 unless a speed change set another), the music too.
  void ResetTimeScale();
  void OnSlowMotionTweenDone();
  /// Playback rate of both song tracks (nothing without a music player).
  void SetMusicRate(float rate);
  /// Analytics "song_index_<n>" failed with the score.
  virtual void TrackSongFail();
  /// A new play: no damage-free seconds, no revive rewind, no lost result, no targets.
  void ResetLoseState();

 protected:
  /// The per-frame step's PLAYING part: clocks, lead-in, feed, move, end check, focus.
  void StepPlaying(float dt);
  /// Starts the music at `pendingMusicStart` + `overshoot` (the lead-in went that far past
  /// `timeMoving` within its last frame).
  void StartMusicAfterLeadIn(double overshoot);

  /// The HUD behind `gameUI`, or null.
  GameHud* Hud() const;

  engine::Connection healthDied_;
  std::shared_ptr<PlaySession> playSession_ = std::make_shared<PlaySession>();  // never empty; clones leave
  engine::RoutineHandle countdown_{};
  engine::RoutineHandle startRoutine_{};

  /// The feed's pools: short, every special one, long.
  std::vector<ObjectPool*> NotePools();
  /// `fn(ObjectPool&)` on each of NotePools(), in its order, without making the list (the
  /// frame's own walks allocate nothing).
  template <typename Fn>
  void ForEachNotePool(Fn&& fn) {
    fn(boxSquarePool);
    for (auto& [key, pool] : specialBoxPoolHash) fn(pool);
    fn(boxSquareLongPool);
  }
  /// Fills the plain note pools and the rating-text pool with as many idle objects as the
  /// chart keeps in play at once (PeakNotesInPlay), and reserves for as many the routines the
  /// notes and splashes start, the touch lists and the feed's buffers, so that play does not
  /// grow them.
  void PresizePools();

 private:
  void FeedChartNote(BoxBaseData& note);
  bool SkipsPlayerNote(float d, float b, int lane, bool special, std::string_view tag) const;
  bool ShowsOpponentNote(float d) const;
  void PairGroup(BoxBase* const* group, std::size_t count);
  void ShiftRandomLaneMemory();
  bool IsSpeedUsable(float speed) const;
  engine::Routine ReturnToPoolRoutine(ObjectPool* pool, engine::Handle<engine::GameObject> object, float seconds);

  /// Tag -> its (short, long) pool in specialBoxPoolHash.
  std::unordered_map<std::string, std::pair<ObjectPool*, ObjectPool*>, TextKeyHash, std::equal_to<>> specialPoolsByTag_;
  std::string quoteFreeTag_;           // reused buffer of the feed
  nlohmann::json generateNoteRecord_;  // reused record for the chart event dispatcher
  double feedOffset_ = 0;              // GetNoteTimeOffset() of the running GenerateNote
  int placedSinceReset_ = 0;

  // Hit feedback (GameControllerEffects.cpp).
  const std::string& SplashPoolKey(const std::string& templateName);
  engine::GameObject* MakeRatingText();
  engine::Vec3 RatingTextPosition() const;
  void CountRatingOnly(BonusState rating);
  std::unordered_map<std::string, std::string> splashIdByTemplate_;  // template -> effect id
  std::unordered_set<std::string> warnedSplashTemplates_;
  bool warnedMapRatingText_ = false;
  std::string comboText_;  // reused buffer

  // Pause, resume and navigation (GameControllerNavigation.cpp).
  void ListenForAppPause();
  engine::Connection appPause_;
  /// The state a navigation left; given back when its scene load cannot start.
  GameState stateBeforeNavigation_ = GameState::PREPARING;
};

}  // namespace game
