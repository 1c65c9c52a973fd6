// The result screen as built for the game, drawn headless: the game-over panel that Home and
// Replay confirm (its own animator, or the one it is given), the button row that closes up
// around the buttons an outcome hides, lines that break only between items, and the cast the
// portraits show.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/hud/HudArt.h"
#include "battle/lose/GameOverController.h"
#include "battle/result/GameResultScene.h"
#include "battle/result/GameResultSceneController.h"
#include "battle/result/ItemListText.h"
#include "battle/result/ResultCast.h"
#include "battle/result/ResultLayout.h"
#include "battle/result/ResultPanels.h"
#include "battle/result/ZorbGameResult.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;
namespace names = game::scenes;

// Makes no-break spaces visible as underscores so that expected strings can be typed and read. The
// character takes two bytes in UTF-8, hence the extra step of i. At the last byte compare sees
// only one character, which cannot equal two, so nothing is read past the end.
std::string Bound(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xC2\xA0") == 0) {
      out += '_';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// BindListItems keeps a separator with the item before it and ties the words of an item together,
// which leaves the space after the dash as the one place to wrap.
TEST(ItemListRules, OnlyTheSpaceAfterASeparatorMayBreak) {
  struct Row {
    const char* text;
    const char* bound;  // '_' marks a no-break space
  };
  // The rows cover spaces inside items, items wrapped in colour tags, and hyphens that are part of
  // a name: Jay-Z and Up-Beat have no spaces around the hyphen, so it is not taken for a
  // separator.
  const Row rows[] = {
      {"Nova Star - Song first - easy", "Nova_Star_- Song_first_- easy"},
      {"\nScore:1,500 - <color=#FBEF73>High score: 1,500</color>", "\nScore:1,500_- <color=#FBEF73>High_score:_1,500</color>"},
      {"Bad:3 - <color=#B3B3B3>Shit:2</color> - Accuracy:80.5%", "Bad:3_- <color=#B3B3B3>Shit:2</color>_- Accuracy:80.5%"},
      {"Jay-Z - Up-Beat", "Jay-Z_- Up-Beat"},
      {"", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(Bound(game::result::BindListItems(r.text)), r.bound);
  }
}

TEST(ResultCastRules, ThePicksFirstThenTheDefaultHeroAndTheSongsSinger) {
  const game::ResourceManager registry = game::ResourceManager::BuiltIn();
  // An empty character stands for no pick. The one with the id default-hero is treated the same
  // way, and in both cases the hero comes out as rico.
  game::CharacterResource none;
  game::CharacterResource defaultHero;
  defaultHero.id = "default-hero";
  game::CharacterResource pickedHero;
  pickedHero.id = "pippa";
  pickedHero.name = "Pippa";
  game::CharacterResource pickedOpponent;
  pickedOpponent.id = "grit";
  pickedOpponent.name = "Grit";
  // The pointers refer to the locals above, which outlive the table. The expected ids and moods
  // are those of the screen's slots, hero and opponent, not of the player and the rival.
  struct Row {
    const char* what;
    const char* singer;
    const game::CharacterResource* hero;
    const game::CharacterResource* opponent;
    bool win;
    bool swapped;  // the player played the other side
    const char* heroId;
    const char* heroMood;
    const char* opponentId;
    const char* opponentMood;
  };
  // A win gives the hero slot happy and the opponent slot sad; a loss gives sad and smug. Swapping
  // sides exchanges the characters but not the moods, because win is still the player's result. In
  // the last row the opponent pick grit therefore stands in the hero slot and is sad, while pippa
  // is smug.
  const Row rows[] = {
      {"the singer's full name", "Vela Brightwire", &none, &none, true, false, "rico", "happy", "vela", "sad"},
      {"any case, first name only", "BITSY", &defaultHero, &none, false, false, "rico", "sad", "bitsy", "smug"},
      {"the player's picks", "Vela Brightwire", &pickedHero, &pickedOpponent, true, false, "pippa", "happy", "grit", "sad"},
      {"sides swapped: the singer in the player's slot", "Vela Brightwire", &none, &none, true, true, "vela", "happy",
       "rico", "sad"},
      {"sides swapped, lost", "Vela Brightwire", &pickedHero, &pickedOpponent, false, true, "grit", "sad", "pippa",
       "smug"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const game::result::ResultCast cast = game::result::CastFor(registry, r.singer, *r.hero, *r.opponent, r.win, r.swapped);
    EXPECT_EQ(cast.hero.artId, r.heroId);
    EXPECT_EQ(cast.hero.mood, r.heroMood);
    EXPECT_EQ(cast.opponent.artId, r.opponentId);
    EXPECT_EQ(cast.opponent.mood, r.opponentMood);
    EXPECT_FALSE(cast.opponent.name.empty());
    EXPECT_FALSE(cast.hero.name.empty());
  }
  const game::result::ResultCast unknown = game::result::CastFor(registry, "Nobody Known", none, none, true);
  EXPECT_FALSE(unknown.opponent.artId.empty()) << "an unknown singer still gets an opponent";
  // rfind with position 0 can match only at the very start, so this is a prefix test: the id must
  // not begin with default-.
  EXPECT_NE(unknown.opponent.artId.rfind("default-", 0), 0u) << "never a slot id without art";
}

/// The item at `at` has its number after its colon on the same line (spaces between allowed).
bool NumberFollows(const std::string& line, std::size_t at) {
  // Starts at the item and takes the next colon, so a label of two words works: for High score:
  // 2,000,000 the colon after score is found, the space is skipped and the 2 is accepted.
  std::size_t i = line.find(':', at);
  if (i == std::string::npos) return false;
  for (++i; i < line.size(); ++i) {
    if (line[i] == ' ') continue;
    // The no-break space is two bytes: one is skipped here and the other by the loop.
    if (line.compare(i, 2, "\xC2\xA0") == 0) {
      ++i;
      continue;
    }
    // The first character that is not a space decides. The cast is needed because isdigit is
    // undefined for negative char values, which bytes of UTF-8 text can be. A line that ends after
    // the colon falls out of the loop and fails.
    return std::isdigit(static_cast<unsigned char>(line[i])) != 0;
  }
  return false;
}

game::SongPtr MakeSong(const std::string& id) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  // A singer that the built-in registry knows, so the portraits have a real opponent to show.
  s->singer = "Vela Brightwire";
  s->unlock = true;
  return s;
}

class ResultScreenTest : public testsupport::PopupTest {
 protected:
  ResultScreenTest() {
    game::RegisterLoadingTemplates(eng().templates());
    // Empty scenes, so that Home and Replay have somewhere to go when a test presses them.
    for (std::string_view name : {names::SCENE_GAME, names::SCENE_LEVEL_SELECT, names::SCENE_MODE_SELECT})
      eng().scenes().Register(std::string(name), [](engine::Scene&) {});
    game::RegisterGameResultScene(eng().scenes());
    engine::GameObject& holder = scene().Create("Level");
    // The level controller has to survive the scene loads done by Open, since the result scene is
    // loaded after it is made and, in some tests, several times.
    world().DontDestroyOnLoad(holder);
    level = &holder.AddComponent<game::InTreeLevelController>();
    game::SongData data;
    data.listSong = {MakeSong("one"), MakeSong("two")};
    level->SetCatalogue(std::move(data));
    level->currentSongId = 0;
    game::DataTransaction& hand = *game::DataTransaction::Instance();
    hand.matchRecorder = std::make_shared<game::PlaySession>();
    hand.gameResult = game::GameResultType::LOSE;
  }
  ~ResultScreenTest() override { game::DataTransaction::Instance()->matchRecorder = nullptr; }

  // Mode, outcome, scores and unlocks must be set before this call, because the scene is built
  // from them. Both pointers are fetched again each time, as the objects of an earlier result
  // scene are gone by then.
  void Open() {
    eng().scenes().LoadScene(std::string(names::SCENE_GAME_RESULT));
    Step(3);
    controller = game::GameResultSceneController::ins.get();
    ASSERT_NE(controller, nullptr);
    panel = controller->gGameResult->GetComponent<game::ZorbGameResult>();
    ASSERT_NE(panel, nullptr);
  }

  static engine::Rect ScreenRect(const engine::Handle<engine::GameObject>& go) {
    return go->GetComponent<engine::ui::RectTransform>()->screenRect();
  }

  // The store comes before its installation, so it is destroyed after it.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  game::InTreeLevelController* level = nullptr;
  // Null until Open has run.
  game::GameResultSceneController* controller = nullptr;
  game::ZorbGameResult* panel = nullptr;
};

TEST_F(ResultScreenTest, ABackgroundLoadFetchesThePortraitsAndTheBackdropBeforeTheBuild) {
  engine::TextureCache& textures = rs_.textures();
  // The song before the result holds the interface sheets, as the battle does.
  const game::hud::HudArt held = game::hud::HudArt::Load();
  // Two readings of the decode counter, taken as the old scene starts to go and when the new one
  // is complete. Their difference is the decoding done during the switch itself; pictures fetched
  // earlier in the background fall outside it.
  std::size_t atTeardown = 0, afterBuild = 0;
  // The connections are kept in locals so that both subscriptions last through the two rounds. The
  // handlers also run for the load of Other, but the result scene's load overwrites those
  // readings.
  engine::Connection unloading =
      eng().scenes().sceneUnloading.Subscribe([&](const std::string&) { atTeardown = textures.decodeCount(); });
  engine::Connection loaded = eng().scenes().sceneLoaded.Subscribe([&](const std::string&) { afterBuild = textures.decodeCount(); });
  std::map<bool, std::size_t> buildDecodes;  // by background or not
  for (const bool background : {true, false}) {
    SCOPED_TRACE(background ? "a background load" : "a load at once");
    ASSERT_TRUE(eng().scenes().LoadScene("Other"));
    Step(2);  // the last frame drawn held the old scene's pictures
    // The cache must really let go of the pictures, or the second round would find them already
    // decoded and show no difference between the two ways of loading.
    for (int i = 0; i < 2; ++i) textures.ReleaseUnused();  // the first keeps what the last load fetched
    if (background) {
      auto op = eng().scenes().LoadSceneAsync(std::string(names::SCENE_GAME_RESULT));
      // The fetch runs in real time while Step advances frames, so each round also sleeps a
      // millisecond. The limit of 5000 rounds makes a load that never finishes fail instead of
      // hanging.
      for (int i = 0; i < 5000 && !op->isDone(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_TRUE(op->isDone());
    } else {
      ASSERT_TRUE(eng().scenes().LoadScene(std::string(names::SCENE_GAME_RESULT)));
    }
    Step();
    buildDecodes[background] = afterBuild - atTeardown;
    // Both portraits show on the first frame.
    auto* result = game::GameResultSceneController::ins.get()->gGameResult->GetComponent<game::ZorbGameResult>();
    ASSERT_NE(result, nullptr);
    for (const auto* face : {&result->heroFace, &result->opponentFace}) {
      ASSERT_TRUE(face->get());
      ASSERT_TRUE(face->get()->sprite && face->get()->sprite->texture);
      // The sprite may exist before its picture does, so the check goes down to the texture and
      // rules out the placeholder.
      EXPECT_FALSE(face->get()->sprite->texture->placeholder());
    }
  }
  // The build after a background load decoded none of the listed pictures (the backdrop and two
  // portrait sheets), which the build at once did.
  const std::vector<std::string> listed = game::GameResultPictures();
  EXPECT_EQ(listed.size(), 3u);
  // Subtracting cancels whatever both builds decode alike. If the build after a background load
  // decodes k pictures, the build at once must decode k + 3.
  EXPECT_EQ(buildDecodes[false] - buildDecodes[true], listed.size());
}

TEST_F(ResultScreenTest, HomeAndReplayConfirmTheGameOverPanelsOwnAnimator) {
  struct Row {
    const char* what;
    bool home;
  };
  const Row rows[] = {{"home", true}, {"replay", false}};
  // Each round opens a new result scene, since the press of the round before has already confirmed
  // the panel and started to leave.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Open();
    ASSERT_TRUE(controller->gGameOver);
    EXPECT_FALSE(controller->gGameOver->activeSelf()) << "built closed";
    auto* over = controller->gGameOver->GetComponent<game::GameOverController>();
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(over->animator);
    // Null means that no other animator is supplied, so the panel goes on using its own.
    controller->ShowGameOverScreen(nullptr);
    EXPECT_TRUE(controller->gGameOver->activeSelf());
    Step();
    // Checked before the press as well; otherwise a panel that starts in the confirmed state would
    // pass.
    EXPECT_FALSE(over->animator->GetCurrentAnimatorStateInfo().IsName(game::result::kConfirmedState));
    if (r.home) controller->OnBtnHomeClick();
    else controller->OnBtnReplayClick();
    // The press only sets things going; the animator needs a frame to move to its new state.
    Step();
    EXPECT_TRUE(over->animator->GetCurrentAnimatorStateInfo().IsName(game::result::kConfirmedState));
  }
}

TEST_F(ResultScreenTest, AGivenAnimatorBecomesThePanelsAndTakesTheConfirm) {
  Open();
  engine::GameObject& custom = scene().Create("MapGameOver");
  auto& animator = custom.AddComponent<engine::Animator>();
  // The controller data has the trigger and no states, so nothing here consumes the trigger, and
  // the test can read it straight after the press without stepping a frame.
  auto controllerData = std::make_shared<engine::AnimatorController>();
  controllerData->AddParameter("Confirm", engine::ParameterType::Trigger);
  animator.SetController(controllerData);
  // Switched off first, so that the check after the call shows that ShowGameOverScreen activates
  // the animator's object.
  custom.SetActive(false);
  controller->ShowGameOverScreen(&animator);
  EXPECT_TRUE(custom.activeSelf());
  EXPECT_TRUE(controller->gGameOver->activeSelf());
  EXPECT_EQ(controller->gGameOver->GetComponent<game::GameOverController>()->animator.get(), &animator);
  controller->OnBtnReplayClick();
  EXPECT_TRUE(animator.IsTriggerSet("Confirm"));
}

TEST_F(ResultScreenTest, TheButtonsTheOutcomeLeavesStandCentredInOneRow) {
  struct Row {
    const char* what;
    GameMode mode;
    game::GameResultType result;
    int shown;
  };
  // The counts follow the button matrix: a story loss leaves home and replay, a story win leaves
  // next, and a free play win with both songs unlocked leaves home, replay and next.
  const Row rows[] = {{"story loss: home and replay", GameMode::StoryMode, game::GameResultType::LOSE, 2},
                      {"story win: next alone", GameMode::StoryMode, game::GameResultType::WIN, 1},
                      {"free play win: home, replay, next", GameMode::FreePlay, game::GameResultType::WIN, 3}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    level->SetGameMode(r.mode);
    // With both songs unlocked, the free play row gets the plain replay and next buttons instead
    // of their unlock versions.
    game::ProgressPrefs::SetSongUnlocked(r.mode, "one", 1);
    game::ProgressPrefs::SetSongUnlocked(r.mode, "two", 1);
    game::DataTransaction::Instance()->gameResult = r.result;
    Open();
    Step(2);
    std::vector<engine::Rect> shown;
    // Listed from left to right as they stand in the row, because front and back are taken below
    // as its two ends.
    for (auto* b : {&panel->btnHome, &panel->btnReplay, &panel->btnUnlockAndReplay, &panel->btnNext,
                    &panel->btnUnlockAndNext})
      if ((*b)->activeSelf()) shown.push_back(ScreenRect(*b));
    ASSERT_EQ(static_cast<int>(shown.size()), r.shown);
    const float left = shown.front().x, right = shown.back().x + shown.back().width;
    // The middle of the visible buttons is compared, not that of the whole row, so a hidden button
    // that still took up space would push it off centre.
    EXPECT_NEAR((left + right) / 2, kW / 2.0f, 2) << "the row is centred on the screen";
    // Measures from the right edge of one button to the left edge of the next. A slot kept for a
    // hidden button would show up as a gap far wider than 20. With a single button there is
    // nothing to compare.
    for (std::size_t i = 1; i < shown.size(); ++i)
      EXPECT_LT(shown[i].x - (shown[i - 1].x + shown[i - 1].width), 20) << "no hole between buttons " << i;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, kW);
  }
}

TEST_F(ResultScreenTest, TheResultLinesNeverBreakInsideAnItem) {
  // Long numbers make the lines too wide for the panel, and a top percentage below 91 adds the
  // last line, so the text has four lines before wrapping.
  game::DataTransaction& hand = *game::DataTransaction::Instance();
  hand.perfectCount = 1234;
  hand.goodCount = 567;
  hand.coolCount = 89;
  hand.badCount = 12;
  hand.missCount = 3;
  hand.gameAccuracy = 100;
  hand.topPercent = 5;
  level->currentScore = 1234567;
  Open();
  // Six seconds of frames, enough for the result text to be complete, which the next check
  // confirms before the layout is read.
  Step(60 * 6);
  ASSERT_TRUE(panel->isResultShown);
  const auto& block = panel->txtResult->block();
  // More laid-out lines than written ones proves that wrapping took place; without it, the checks
  // in the loop would pass for nothing.
  ASSERT_GT(block.lines.size(), 4u) << "the long lines wrap at this width";
  for (const auto& line : block.lines) {
    std::string text;
    // A line is stored in pieces, so an item and its number may lie in different ones. They are
    // joined before the search.
    for (const auto& piece : line.pieces) text += piece.text;
    SCOPED_TRACE(text);
    EXPECT_NE(text.rfind("-", 0), 0u) << "a line never starts with the separator";
    // High stands for the two-word label High score, the one most easily torn apart. An item that
    // is not on this line is passed over, as it will be found on another.
    for (const char* item : {"Sick", "Good", "Bad", "Shit", "Misses", "Accuracy", "High"}) {
      const auto at = text.find(item);
      if (at == std::string::npos) continue;
      EXPECT_TRUE(NumberFollows(text, at)) << item << " keeps its number on its line";
    }
  }
  // Binding happens only on the way to the layout, so code that reads the text back gets ordinary
  // spaces.
  EXPECT_EQ(panel->txtResult->text().find("\xC2\xA0"), std::string::npos) << "the text itself is kept as written";
}

}  // namespace

namespace {

class ResultLayoutTest : public testsupport::EngineTest {};

TEST_F(ResultLayoutTest, PortraitsStandAboveInTallWindowsAndFlankThePanelInWideOnes) {
  engine::GameObject& root = engine::ui::CreateRect(engine::ui::CreateCanvas("Canvas").gameObject(), "Root").gameObject();
  auto& layout = root.AddComponent<game::result::ResultLayout>();
  engine::GameObject& left = engine::ui::CreateRect(root, "Left").gameObject();
  engine::GameObject& right = engine::ui::CreateRect(root, "Right").gameObject();
  engine::GameObject& versus = engine::ui::CreateRect(root, "Versus").gameObject();
  using Place = game::result::ResultLayout::Place;
  // Each piece has a place for tall windows and one for wide ones, both as position and size. The
  // last number is the side that the portrait moves to when wide, -1 for left and 1 for right.
  // Versus has no side, and its wide place is marked false, which hides it.
  layout.pieces = {{&left, Place{{-150, 275}, {250, 285}}, Place{{0, 115}, {400, 456}}, -1},
                   {&right, Place{{150, 275}, {250, 285}}, Place{{0, 115}, {400, 456}}, 1},
                   {&versus, Place{{0, 290}, {120, 90}}, Place{{0, 0}, {0, 0}, false}}};
  struct Row {
    const char* what;
    engine::Vec2 area;
    bool wide;
    float x, width;  // of the right portrait
  };
  // When wide, the portrait is centred between x 350 and the window's edge. At 16:9 half the width
  // is 1011.35, which leaves 661.35, and the full 400 fits. At 4:3 half is 758.5, the room is
  // 408.5, and less a margin of 48 the width becomes 360.5, centred at 554.25.
  const Row rows[] = {
      {"phone", {640, 1137.8f}, false, 150, 250},
      {"a square window is still tall", {1137.8f, 1137.8f}, false, 150, 250},
      {"16:9 landscape", {2022.7f, 1137.8f}, true, (350 + 1011.35f) / 2, 400},
      {"4:3 landscape: shrunk to its room", {1517, 1137.8f}, true, (350 + 758.5f) / 2, 758.5f - 350 - 48},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // One layout object goes through all the sizes, as it does when a window is resized, so each
    // call must set everything anew and not build on the last arrangement.
    layout.Arrange(r.area);
    EXPECT_EQ(layout.wide(), r.wide);
    const auto& rect = *right.GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(rect.anchoredPosition().x, r.x, 0.5f);
    EXPECT_NEAR(rect.sizeDelta().x, r.width, 0.5f);
    // The left portrait mirrors the right one, so the same expected value is used with its sign
    // turned.
    EXPECT_NEAR(left.GetComponent<engine::ui::RectTransform>()->anchoredPosition().x, -r.x, 0.5f);
    EXPECT_LE(r.x + r.width / 2, r.area.x / 2) << "inside the window";
    EXPECT_EQ(versus.activeSelf(), !r.wide);
  }
}

}  // namespace
