// The challenge controllers of every mode over one table: the lane battle's, the note-up's,
// the ball's and the shooting's, each started for real (over a level state without a current
// song, so no song loads) on the bus of the challenge fixture, with its goal "node"/"goal".
// The same protocol steps run in each: the broken goal, the cleared and the lost song, the
// progress pushes, the ways out and the preload, the start and the end of the registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frame/config/GameConfig.h"
#include "modes/action/ball/world/Player.h"
#include "modes/action/shooting/guns/GunController.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "modes/challenge/GlimberChallengeGameController.h"
#include "modes/challenge/ShootingChallengeGameController.h"
#include "progression/challenge/ChallengeFixture.h"
#include "progression/challenge/ChallengeGameController.h"
#include "support/LogCapture.h"

namespace challengetest {
namespace {

using game::GameController;
using game::GameMode;
using game::GameResultType;

/// The parts of a challenge controller the cases reach, whatever its mode.
struct Made {
  // The first three pointers lead into one and the same controller component, which the scene
  // owns, so they must not be used once its object is destroyed.
  GameController* game = nullptr;
  game::IGameActivityHandler* handler = nullptr;
  const game::ChallengePlayProtocol* protocol = nullptr;
  // Takes the base class so that one pointer type serves the four controller types; it is valid
  // just for the controller made along with it.
  void (*dispose)(GameController&) = nullptr;
};

// Builds the controller of one mode and returns it with its type erased, which lets a single table
// and a single set of cases drive classes that share no common challenge base here.
template <typename C>
Made Make(engine::Scene& scene) {
  auto& c = scene.Create(std::string(C::kTypeName)).template AddComponent<C>();
  // The lambda captures nothing, so it converts to the plain function pointer of Made. Its cast
  // down to C is sound because the same instantiation created the object.
  return {&c, &c, &c.protocol(), [](GameController& g) { static_cast<C&>(g).Dispose(); }};
}

struct ModeCase {
  const char* name;
  /// The goal's mode, kept in the level state's gameModeChallenge.
  GameMode goalMode;
  // The scene the replay must preload for this mode; the fixture also registers it, so that
  // loading it is recorded in `loaded`.
  std::string_view ownScene;
  Made (*make)(engine::Scene&);
};

// Each row becomes one run of every TEST_P below. A new mode needs a goal mode, its own scene and
// a Make instantiation, and nothing in the cases changes.
const ModeCase kModes[] = {
    {"LaneBattle", GameMode::FreePlay, game::scenes::SCENE_GAME_CHALLENGE, Make<game::ChallengeGameController>},
    {"NoteUp", GameMode::FreePlayNoteUp, game::scenes::SCENE_GAME_CHALLENGE_NOTE_UP, Make<game::DTUChallengeGameController>},
    {"Ball", GameMode::GlimberFreePlay, game::scenes::SCENE_GAME_CHALLENGE_GLIMBER,
     Make<game::GlimberChallengeGameController>},
    {"Shooting", GameMode::FreePlayShottingGame, game::scenes::SCENE_GAME_CHALLENGE_SHOOTING_GAME,
     Make<game::ShootingChallengeGameController>},
};

// Reads the hand-over to the result scene through its singleton. It is fetched anew at each call,
// so a check sees what the controller has written by then.
const game::DataTransaction& Hand() { return *game::DataTransaction::Instance(); }

// The constructor prepares the level state, the goal and the recording scenes; StartGame then
// creates the judge and the controller. Cases act through `gc` or the bus, step the engine so that
// activities are delivered and waits run out, and read the outcome from Hand(), `loaded` and
// `resultLoads`.
class ChallengeModesTest : public ChallengeTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  ChallengeModesTest() {
    level_->listSong.clear();  // the start loads no song
    // The running mode is Challenge for all four, while the mode the goal is played in stays in
    // the separate field below.
    level_->gameMode = GameMode::Challenge;
    level_->gameModeChallenge = GetParam().goalMode;
    // The goal must list this mode before SetPlaying makes it the current one at the end of the
    // constructor.
    goal->gameModes = {GetParam().goalMode};
    // Loading one of these scenes just appends its name, so a case can compare the whole list and
    // catch a wrong or a repeated load. The name is captured by value because the loop variable
    // changes with each turn.
    for (std::string_view name :
         {game::scenes::SCENE_CHALLENGE, game::scenes::SCENE_MODE_SELECT, kEventScene, GetParam().ownScene})
      eng().scenes().Register(std::string(name), [this, name](engine::Scene&) { loaded.emplace_back(name); });
    node->SetPlaying(goal);
  }
  // The mode select case writes an event id into the level state; clearing it here keeps it from
  // reaching a later test.
  ~ChallengeModesTest() override { level_->eventId.clear(); }

  /// The judge, then the mode's controller, as the scene starts them.
  void StartGame() {
    scene().Create("Judge").AddComponent<game::ChallengeEventHandler>();
    made = GetParam().make(scene());
    gc = made.game;
    // The play record has to be in place before the step below, because that step runs the
    // controller's start.
    gc->setPlaySession(Record(kPlayId, {.songId = "w1a"}));
    Step();
  }
  /// A short player note at world height `y` (0 is the line of a controller without one).
  game::BoxBase& Note(float y) {
    for (int lane = 0; lane < 4 && skin.heads.empty(); ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    engine::GameObject& o = scene().Create("note");
    game::BoxBase& n = game::BuildShortNote(o, skin, skin);
    // The note is tied to the controller and its pool, then entered as in use, as a note spawned
    // by the game would be held.
    n.setInfo(gc, &gc->boxSquarePool);
    gc->boxSquarePool.AddInUse(o);
    n.initBox(1, 1, {0, y, 0}, 1, 1, false, true, "", 0, 1, 60);
    return n;
  }
  // Compares by handler id, since ids are what the bus lists.
  bool Registered() const {
    const std::vector<std::string> ids = bus->registeredIds();
    return std::find(ids.begin(), ids.end(), made.handler->Id()) != ids.end();
  }

  static constexpr std::string_view kEventScene = "NeonNights";
  Made made;
  GameController* gc = nullptr;
  game::NoteSkinSprites skin;
  std::vector<std::string> loaded;
};

// The fixture set both modes before the start, so the first two checks hold that a complete start
// leaves them as they were.
TEST_P(ChallengeModesTest, TheStartPutsTheChallengeModeBackAndJoinsTheBus) {
  StartGame();
  EXPECT_EQ(level_->gameMode, GameMode::Challenge);
  EXPECT_EQ(level_->gameModeChallenge, GetParam().goalMode);
  EXPECT_TRUE(Registered());
}

TEST_P(ChallengeModesTest, ABrokenGoalPausesTheGameAndEndsItBroken) {
  StartGame();
  gc->gameState = GameController::GameState::PLAYING;
  // The broken activity is pushed by hand, with two misses in its record, so the case does not
  // depend on the judge finding the goal broken.
  bus->PushActivity(std::make_shared<game::ChallengeBrokenActivity>(node, Record(kPlayId, {.miss = 2})));
  Step();
  EXPECT_EQ(gc->gameState, GameController::GameState::PAUSE);
  ASSERT_TRUE(Hand().onBrokeChallengeContext);
  // The 2 comes from the pushed record, not from the controller's own count, which shows that the
  // activity itself is handed over.
  EXPECT_EQ(Hand().onBrokeChallengeContext->session->missCount, 2);
  EXPECT_EQ(Hand().gameResult, GameResultType::CHALLENGE_BROKEN);
  EXPECT_TRUE(made.protocol->ended());
  // The pause and the outcome are there after one step, but the result scene loads only after a
  // wait. A count of exactly one also rules out a second load.
  StepSeconds(3);
  EXPECT_EQ(resultLoads, 1);
}

// The result follows the `succeeded` flag of the record inside the activity: the same
// SongClearedActivity gives WIN with true and LOSE with false.
TEST_P(ChallengeModesTest, TheClearedSongEndsWinOrLoseByItsRecordAndOtherActivitiesChangeNothing) {
  const struct {
    bool succeeded;
    GameResultType result;
  } cases[] = {{true, GameResultType::WIN}, {false, GameResultType::LOSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.succeeded);
    StartGame();
    auto record = Record(kPlayId, {.songId = "w1a"});
    record->succeeded = c.succeeded;
    // An empty activity and kinds the controller does not act on, handed to it straight.
    made.handler->Handle(nullptr);
    made.handler->Handle(std::make_shared<game::PlayProgressActivity>(record));
    made.handler->Handle(std::make_shared<game::SongFailedActivity>(record));
    // Still open after all three calls, so the ending checked below can come only from the cleared
    // activity.
    EXPECT_FALSE(made.protocol->ended());
    auto cleared = std::make_shared<game::SongClearedActivity>(record);
    bus->PushActivity(cleared);
    Step();
    EXPECT_EQ(Hand().gameResult, c.result);
    // Compares the shared pointers, so the very activity that was pushed must be handed over, not
    // an equal copy.
    EXPECT_EQ(Hand().onFinishedSongActivity, cleared);
    StepSeconds(3);  // the result scene takes this one's place, and the next case starts there
    EXPECT_EQ(resultLoads, 1);
    // The counter belongs to the fixture and would otherwise read 2 after the second case.
    resultLoads = 0;
  }
}

TEST_P(ChallengeModesTest, ALostSongPushesTheFailureAndKeepsTheFailedRecordUnpushed) {
  StartGame();
  gc->gameOver();
  // No step has run since gameOver, so the activity is still waiting in the queue and can be
  // counted. The same holds for the outcome checked below: it is set within the call.
  EXPECT_EQ(Pending("SongFailedActivity"), 1u);
  EXPECT_EQ(Pending("SongClearedActivity"), 0u);
  // The failed record still reaches the result scene through the hand-over, although no
  // SongClearedActivity was pushed for it.
  ASSERT_TRUE(Hand().onFinishedSongActivity);
  EXPECT_FALSE(Hand().onFinishedSongActivity->session->succeeded);
  EXPECT_EQ(Hand().onFinishedSongActivity->session->playId, kPlayId);
  EXPECT_FALSE(gc->playSession().succeeded);
  EXPECT_EQ(Hand().gameResult, GameResultType::LOSE);
  StepSeconds(3);
  EXPECT_EQ(resultLoads, 1);
}

// The steps run on one game without a frame between them, so the queue only grows and each step is
// measured against the count just before it.
TEST_P(ChallengeModesTest, EachStepOfThePlayPushesOneProgress) {
  StartGame();
  gc->gameState = GameController::GameState::PLAYING;
  const struct {
    const char* step;
    std::function<void()> run;
  } steps[] = {
      {"rating", [&] { gc->PlayBoxTouchedEffectText(Note(0)); }},
      {"score", [&] { gc->updateScore(40); }},
      {"miss", [&] { gc->MissNote(1, 0); }},
      {"wrong press", [&] { gc->MissPressButton(2, true); }},
  };
  for (const auto& s : steps) {
    const std::size_t before = Pending("PlayProgressActivity");
    s.run();
    EXPECT_EQ(Pending("PlayProgressActivity"), before + 1) << s.step;
  }
  // Every push carries the record as it was then.
  const auto& last = static_cast<const game::PlayProgressActivity&>(*bus->pending().back());
  // Of the four steps, updateScore(40) is the one that adds score, and it runs before the last
  // push, so that push must show 40.
  EXPECT_EQ(last.session->score, 40);
  // Checked against the controller's live count, so the case does not fix how many misses the two
  // miss steps add up to.
  EXPECT_EQ(last.session->missCount, gc->missCount);
}

TEST_P(ChallengeModesTest, ResultsHandOverOnlyTheOutcome) {
  StartGame();
  auto& hand = *game::DataTransaction::Instance();
  // A marker no real count could produce: if the controller copied its own 9 over it, the check
  // for -5 below would fail. The null recorder serves the same purpose.
  hand.perfectCount = -5;
  hand.matchRecorder = nullptr;
  gc->perfectCount = 9;
  gc->GoToResultScreen(GameResultType::WIN);
  EXPECT_EQ(hand.gameResult, GameResultType::WIN);
  EXPECT_EQ(hand.perfectCount, -5);
  EXPECT_FALSE(hand.matchRecorder);
  gc->GoToResultScreen(GameResultType::LOSE);  // a second ending is dropped
  EXPECT_EQ(hand.gameResult, GameResultType::WIN);
  StepSeconds(3);
  EXPECT_EQ(resultLoads, 1);
}

TEST_P(ChallengeModesTest, HomeIsTheRoadMapAfterTheWait) {
  StartGame();
  EXPECT_EQ(gc->HomeSceneName(), game::scenes::SCENE_CHALLENGE);
  gc->GoToHome();
  // Thirty frames are half a second, which is still inside the one-second wait, so no scene may
  // have loaded yet.
  Step(30);
  EXPECT_TRUE(loaded.empty());  // a second first, and the interstitial request
  StepSeconds(3);
  EXPECT_EQ(loaded, std::vector<std::string>{"Challenge"});
}

TEST_P(ChallengeModesTest, ModeSelectIsTheModeSelectScreenOrTheEventsScene) {
  const struct {
    std::string_view eventId;
    std::string_view target;
  } cases[] = {{"", "ModeSelect2"}, {kEventScene, kEventScene}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    loaded.clear();
    // With an event running, its id doubles as the name of the scene to load, which is why
    // kEventScene stands in both columns of its row.
    level_->eventId = std::string(c.eventId);
    StartGame();
    gc->GoToModeSelect();
    StepSeconds(3);
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(c.target)});
  }
}

TEST_P(ChallengeModesTest, TheReplayPreloadsTheModesOwnChallengeSceneOnce) {
  StartGame();
  gc->StartLoadNextLevel();
  ASSERT_TRUE(gc->nextLevelLoad);
  // Holding the pointer keeps the first load alive, so the comparison at the end proves that the
  // second call reused it and did not start another.
  const auto first = gc->nextLevelLoad;
  EXPECT_EQ(first->sceneName(), GetParam().ownScene);
  // The preload must stay in the background: with activation allowed, the scene would replace the
  // running game as soon as it was ready.
  EXPECT_FALSE(first->allowSceneActivation);
  gc->StartLoadNextLevel();
  EXPECT_EQ(gc->nextLevelLoad, first);
}

TEST_P(ChallengeModesTest, ADisposedOrDestroyedControllerReceivesNothing) {
  const struct {
    const char* way;
    bool destroy;
  } cases[] = {{"dispose", false}, {"destroy", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    StartGame();
    ASSERT_TRUE(Registered());
    // Copied out now, because in the destroy case the handler no longer exists when the id is
    // looked up.
    const std::string id = made.handler->Id();
    if (c.destroy) {
      engine::Engine::Get().world().Destroy(&gc->gameObject());
      // Destruction gets a frame to take effect, whereas dispose has to leave the bus at once and
      // so is given no step.
      Step();
    } else {
      made.dispose(*gc);
    }
    const std::vector<std::string> ids = bus->registeredIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end());
    // Either of these would end a registered game and load the result scene, as the cases above
    // show; here the count has to stay at zero.
    bus->PushActivity(std::make_shared<game::SongClearedActivity>(Record(kPlayId, {.songId = "w1a"})));
    bus->PushActivity(std::make_shared<game::ChallengeBrokenActivity>(node, Record(kPlayId, {})));
    StepSeconds(3);
    EXPECT_EQ(resultLoads, 0);
    // The protocol is part of the controller, so it can be read only where the object was disposed
    // and not destroyed.
    if (!c.destroy) {
      EXPECT_FALSE(made.protocol->ended());
    }
  }
}

TEST_P(ChallengeModesTest, WithoutAPlayingGoalTheSongEndsByItsOwnOutcome) {
  // Undoes the fixture's SetPlaying. It must come before StartGame, as must the log capture, so
  // that the start finds no goal and its message is counted.
  game::BaseChallenge::PlayingChallenge = nullptr;
  game::BaseChallenge::PlayingChallengeAchievement = nullptr;
  testsupport::LogCapture log;
  StartGame();
  gc->updateScore(900);  // would break the goal
  Step(2);
  EXPECT_EQ(Pending("ChallengeBrokenActivity"), 0u);
  EXPECT_FALSE(made.protocol->ended());
  // Exactly one message, even though the score changed and two more frames ran after the start.
  EXPECT_EQ(log.Count("no challenge goal is playing"), 1);
  gc->GoToWinResult();
  Step();
  EXPECT_EQ(Hand().gameResult, GameResultType::WIN);
  StepSeconds(3);
  EXPECT_EQ(resultLoads, 1);
}

TEST_P(ChallengeModesTest, TheBattleReportWaitsForTheOutcomeAndNamesIt) {
  using Stage = GameController::ReportStage;
  StartGame();
  gc->gameState = GameController::GameState::PLAYING;
  EXPECT_EQ(gc->BattleReportStage(), Stage::Song);
  gc->gameState = GameController::GameState::PRE_GAME_OVER;  // the song is over, the clear on its way
  // Between means that play has stopped but no outcome is known yet, so the details must not name
  // a challenge result. GoToResultScreen below supplies it and moves the stage to Over.
  EXPECT_EQ(gc->BattleReportStage(), Stage::Between);
  EXPECT_EQ(gc->ReportDetails().find("challenge"), std::string::npos);
  gc->GoToResultScreen(GameResultType::CHALLENGE_BROKEN);
  EXPECT_EQ(gc->BattleReportStage(), Stage::Over);
  const std::string details = gc->ReportDetails();
  EXPECT_TRUE(details.ends_with("challenge CHALLENGE_BROKEN")) << details;
}

// The row's name becomes the suffix of each test name. GoogleTest accepts only letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Modes, ChallengeModesTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// The modes' own slots -----------------------------------------------------------------------

class BallChallengeTest : public ChallengeTest {};

// The ball is moved away from its platform in height and depth, and the break must bring it back.
// Depth returns from 9 to the platform's 7, and the sideways offset becomes the platform's x of
// 1.5.
TEST_F(BallChallengeTest, ABrokenGoalPutsTheBallBackOnItsPlatform) {
  node->SetPlaying(goal);
  level_->listSong.clear();
  auto& c = scene().Create("Ball").AddComponent<game::GlimberChallengeGameController>();
  c.setPlaySession(Record(kPlayId, {.songId = "w1a"}));
  auto& platform = scene().Create("Platform");
  platform.transform().SetPosition({1.5f, 0, 7});
  auto& ball = scene().Create("Player").AddComponent<game::Player>();
  ball.currentPlatform = &platform;
  c.player = &ball;
  // The controller starts in this step, so the playing state is set only afterwards.
  Step();
  ball.isMoving = true;  // in the air
  ball.transform().SetPosition({0, 2, 9});
  c.gameState = GameController::GameState::PLAYING;
  bus->PushActivity(std::make_shared<game::ChallengeBrokenActivity>(node, Record(kPlayId, {})));
  Step();
  EXPECT_EQ(c.gameState, GameController::GameState::PAUSE);
  EXPECT_FALSE(ball.isMoving);
  EXPECT_FLOAT_EQ(ball.transform().position().z, 7);
  EXPECT_FLOAT_EQ(ball.sidewaysOffset, 1.5f);
  EXPECT_EQ(Hand().gameResult, GameResultType::CHALLENGE_BROKEN);
}

class ShootingChallengeTest : public ChallengeTest {};

// Shows that shots alone are neither misses nor progress, then that the same shot with a note
// under the sight counts.
TEST_F(ShootingChallengeTest, FiringAtNothingPushesNoProgressAndAShotNoteDoes) {
  constexpr float kLine = -2.2f;  // the mode's tap line
  level_->listSong.clear();
  auto& c = scene().Create("Shooting").AddComponent<game::ShootingChallengeGameController>();
  c.gunContainerTrans = &scene().Create("GunContainer");
  c.boxsContainer = &scene().Create("boxsContainer");
  auto& line = scene().Create("tTapArea");
  line.transform().SetPosition({0, kLine, 0});
  // One object serves as tap line and perfect area, so a note at kLine lies exactly on both.
  c.tTapArea = &line;
  c.perfectArea = &line;
  c.boxSpeed = game::GameConfig::defaultNoteSpeed;
  game::GunTemplate t;
  t.gunID = "gun-test";
  t.sprite = "gun-1";
  c.gunsConfig.listGuns = {t};
  // Marks the hand-made gun list as loaded, so that PlaceGun can work from it.
  c.gunsConfigLoaded = true;
  game::GunController* gun = c.PlaceGun("gun-test");
  ASSERT_TRUE(gun);
  Step();
  c.gameState = GameController::GameState::PLAYING;
  gun->gunSightTrans->transform().SetPosition({0, kLine, 0});
  // The sight is on the line but no note exists yet: five shots must leave the queue and the miss
  // count at zero.
  for (int i = 0; i < 5; ++i) c.FireAtSight();
  EXPECT_EQ(Pending("PlayProgressActivity"), 0u);
  EXPECT_EQ(c.missCount, 0);

  game::NoteSkinSprites skin;
  for (int lane = 0; lane < 4; ++lane) {
    skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
    skin.bodies.push_back(skin.heads.back());
    skin.ends.push_back(skin.heads.back());
  }
  engine::GameObject& o = scene().Create("note", c.boxsContainer.get());
  game::BoxBase& note = game::BuildShortNote(o, skin, skin);
  note.setInfo(&c, &c.boxSquarePool);
  c.boxSquarePool.AddInUse(o);
  // Same point as the gun sight, so the next shot has this note under it.
  note.initBox(1, 1, {0, kLine, 0}, 1, 1, false, true, "", 0, 1, 60);
  note.setScaleBox(1);
  Step(2);
  c.FireAtSight();  // the note under the sight is shot: its rating and its score
  // The sum is checked because the case asks for one rating, whichever it is.
  EXPECT_EQ(c.perfectCount + c.goodCount + c.coolCount + c.badCount, 1);
  EXPECT_EQ(Pending("PlayProgressActivity"), 2u);
}

}  // namespace
}  // namespace challengetest
