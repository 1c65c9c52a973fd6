// The console's commands, the console itself, the checkers and the small developer widgets.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScriptText.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/devtools/ContentChecks.h"
#include "frame/devtools/DebugList.h"
#include "frame/devtools/DevConsole.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/devtools/TestCharacterController.h"
#include "frame/settings/SettingOptions.h"
#include "frame/storage/StorageHub.h"
#include "frame/views/BPMTick.h"
#include "frame/views/BattleView.h"
#include "frame/views/GameClock.h"
#include "frame/views/characters/Character.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

class DevToolsTest : public testsupport::EngineTest {
 protected:
  // notDie is static and keeps its value between tests, so it is cleared both here and in the
  // destructor, which also drops any clock offset a test has set.
  DevToolsTest() : install_(prefs_) { BattleView::notDie = false; }
  ~DevToolsTest() override {
    BattleView::notDie = false;
    GameClock::ResetDebugTime();
  }
  const DevCommands& commands() { return DebugList::Instance()->commands(); }
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
};

TEST_F(DevToolsTest, EveryCommandIsRegisteredWithItsDescription) {
  // The comparison covers order as well as text, so adding or moving a command means changing this
  // list.
  EXPECT_EQ(commands().Help(), (std::vector<std::string>{"kc: Khong chet", "uw: Unlock Story Mode",
                                                         "un: Unlock Note Up Mode", "sc: Swap Character",
                                                         "uac: Unlock all Challenge", "dct: Debug Change Time",
                                                         "drt: Debug Reset Time", "da: Drop Ads"}));
}

TEST_F(DevToolsTest, NoDeathFollowsTheSignAndBadArgumentsChangeNothing) {
  // The rows build on one another, since notDie is not reset between them. "kc x" expects true
  // because "kc 0" has just set it, and "kc" expects false because "kc -1" has cleared it. Zero
  // counts as non-negative, and a surplus argument is refused like a missing one.
  struct Case {
    const char* line;
    bool notDie;
    bool usage;
  } cases[] = {{"kc 0", true, false}, {"kc x", true, true},   {"kc -1", false, false},
               {"kc", false, true},   {"kc 5", true, false}, {"kc 1 2", true, true}};
  for (const Case& c : cases) {
    const std::string answer = commands().Execute(c.line);
    EXPECT_EQ(BattleView::notDie, c.notDie) << c.line;
    // rfind with position 0 can match only at the very start, so this tests for the prefix
    // "usage:".
    EXPECT_EQ(answer.rfind("usage:", 0) == 0, c.usage) << c.line << " -> " << answer;
  }
}

TEST_F(DevToolsTest, UnlockCommandsStoreTheirWeeksAndTheChallenges) {
  auto& profile = StorageHub::Instance().GetPlayerProfileStorage();
  const int before = profile.GetCurrentWeekUnlock();
  EXPECT_EQ(commands().Execute("uw").rfind("usage:", 0), 0u);
  EXPECT_EQ(profile.GetCurrentWeekUnlock(), before) << "no number: nothing changes";
  commands().Execute("uw 3");
  EXPECT_EQ(profile.GetCurrentWeekUnlock(), 3);
  // Note Up progress is stored separately from the story weeks set above, so it has its own
  // getter.
  commands().Execute("un 2");
  EXPECT_EQ(profile.GetNoteUpCurrentWeekUnlock(), 2);
  commands().Execute("uac");
  // The unlock is read back as the stored preference, which is all this command is checked for.
  EXPECT_EQ(platform::Prefs().GetInt("UnlockAllChallengeKey"), 1);
  EXPECT_NE(commands().Execute("nope 1").find("unknown command"), std::string::npos);
}

TEST_F(DevToolsTest, ChangeTimeTakesOnlyTheStrictDayMonthYearForm) {
  // The texts fail for different reasons: a day that February lacks, another field order, a day of
  // one digit, the hour 24, a trailing character and letters in place of digits.
  for (const char* bad : {"31/02/2026 10:00:00", "2026-12-31", "1/12/2026 10:00:00", "31/12/2026 24:00:00",
                          "31/12/2026 23:59:00x", "aa/bb/cccc dd:ee:ff"}) {
    const std::string answer = commands().Execute(std::string("dct ") + bad);
    EXPECT_NE(answer.find("unchanged"), std::string::npos) << bad;
    // A refused text must leave the clock exactly on real time, not on a partly parsed date.
    EXPECT_EQ(GameClock::Offset().count(), 0) << bad;
  }
  commands().Execute("dct 31/12/2026 23:59:00");
  // In std::tm months count from 0 and years from 1900, so 11 and 126 mean December 2026. An isdst
  // of -1 lets mktime work out whether daylight saving applies.
  std::tm tm{};
  tm.tm_mday = 31;
  tm.tm_mon = 11;
  tm.tm_year = 126;
  tm.tm_hour = 23;
  tm.tm_min = 59;
  tm.tm_isdst = -1;
  const auto expected = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  // The shifted clock keeps running after the command, so the result is compared with five seconds
  // of tolerance.
  EXPECT_LT(std::chrono::abs(GameClock::Now() - expected), std::chrono::seconds(5));
  commands().Execute("drt");
  EXPECT_EQ(GameClock::Offset().count(), 0);
  EXPECT_TRUE(ParseLocalDateTime("29/02/2028 00:00:00").has_value()) << "a leap day";
  // 2027 is not a leap year, so 29 February has to be rejected, not carried over to 1 March.
  EXPECT_FALSE(ParseLocalDateTime("29/02/2027 00:00:00").has_value());
}

TEST_F(DevToolsTest, SwapFlipsTheLevelStatesFlagAndSaysWhenThereIsNone) {
  // Nothing in this test creates a level state, so the command has nothing to flip and must say so
  // in its answer.
  EXPECT_NE(commands().Execute("sc").find("no level state"), std::string::npos);
}

TEST_F(DevToolsTest, TheConsolePrintsLinesAndAnswersAndOnlyOpensInDeveloperRuns) {
  DevConsole& console = DevConsole::Create();
  Step();
  console.Toggle();
  EXPECT_FALSE(console.open()) << "a player run never opens it";
  // Submit works on a closed console too, so commands can be checked without a developer run.
  EXPECT_EQ(console.Submit("kc 0"), "kc: no death on");
  console.Submit("help");
  ASSERT_GE(console.lines().size(), 5u);
  // Index 0 holds a line that was there before the first command. Each submitted line is echoed
  // behind "> " and followed by its answer, so index 3 is the echo of help and index 4 its first
  // row.
  EXPECT_EQ(console.lines()[1], "> kc 0");
  EXPECT_EQ(console.lines()[2], "kc: no death on");
  EXPECT_EQ(console.lines()[4], "kc: Khong chet");
  // Every submit adds at least its echo, so thirty of them overrun the buffer, and the size must
  // then stop at kLines.
  for (int i = 0; i < 30; ++i) console.Submit("drt");
  EXPECT_EQ(console.lines().size(), DevConsole::kLines);
}

TEST(DevConsoleEditorTest, BackquoteTogglesTheConsoleInDeveloperRuns) {
  // The fixture's engine counts as a player run, so this test builds its own from the same
  // configuration, with isEditor set before the engine is constructed.
  engine::EngineConfig cfg = testsupport::EngineTest::MakeConfig();
  cfg.platform.isEditor = true;
  engine::Engine eng(std::move(cfg));
  DevConsole& console = DevConsole::Create();
  eng.Frame();
  console.Toggle();
  EXPECT_TRUE(console.open());
  console.Toggle();
  EXPECT_FALSE(console.open());
}

// The console opened by its key takes what is typed at once, line after line (typed text goes to
// the selected field, which its key and each line's Return leave it to be), as a player's
// keyboard or an input script types it.
TEST(DevConsoleEditorTest, TextTypedAfterTheKeyRunsOnReturnLineAfterLine) {
  engine::EngineConfig cfg = testsupport::EngineTest::MakeConfig();
  cfg.platform.isEditor = true;
  engine::Engine eng(std::move(cfg));
  // The input system uses the pump and the UI uses both, so they are declared in this order and
  // destroyed in reverse, each before what it refers to.
  engine::EventPump pump(eng);
  engine::InputSystem input(eng, &pump);
  engine::ui::UiSystem ui(eng, &input, nullptr, &pump);
  // Fixes the layout size, so the result does not depend on a real window.
  ui.SetScreenSizeOverride(engine::Vec2{540, 960});
  DevConsole& console = DevConsole::Create();
  eng.Frame();
  // Each script line starts with the frame it applies to. The backquote opens the console at frame
  // 0, and the two commands follow at frames 2 and 5 with no click or other selection between
  // them.
  input.Play(engine::ParseInputScript("0 key_down `\n1 key_up `\n"
                                      "2 text kc 0\n3 key_down Return\n4 key_up Return\n"
                                      "5 text drt\n6 key_down Return\n7 key_up Return\n"));
  // The last script entry is at frame 7, so ten frames play all of it.
  for (int i = 0; i < 10; ++i) eng.Frame();
  ASSERT_TRUE(console.open());
  std::vector<std::string> commands;
  for (const std::string& line : console.lines())
    if (line.starts_with("> ")) commands.push_back(line);
  EXPECT_EQ(commands, (std::vector<std::string>{"> kc 0", "> drt"}));
}

// ---- Checkers ----

TEST(MapNameRuleTest, TheClipNameUpToItsUnderscoreMustBeInTheMapName) {
  // The part before the underscore is searched for in the map name without regard to case. A clip
  // without an underscore is used whole, so "abc" matches Song_Abc. "_Inst" leaves an empty part,
  // which every name contains, while "abcd" is not found in Song_Abc.
  struct Case {
    const char* clip;
    const char* map;
    bool ok;
  } cases[] = {{"abc_Inst", "Song_Abc", true},     {"xyz_Inst", "Song_Abc", false},
               {"ABC_Voices", "song_abc_2", true}, {"abc", "Song_Abc", true},
               {"_Inst", "Song_Abc", true},        {"abcd_Inst", "Song_Abc", false}};
  for (const Case& c : cases) EXPECT_EQ(MapClipNameMatches(c.clip, c.map), c.ok) << c.clip << " on " << c.map;
}

TEST_F(DevToolsTest, CharacterCheckNamesEveryMissingPart) {
  auto& whole = scene().Create("whole");
  auto& ok = whole.AddComponent<Character>();
  ok.animator = &whole.AddComponent<engine::Animator>();
  ok.idleClip = std::make_shared<engine::AnimationClip>();
  auto sprite = engine::Sprite::Create(nullptr, {0, 0, 1, 1});
  ok.icon = ok.iconDie = sprite;
  auto& noIcon = scene().Create("noicon");
  auto& partial = noIcon.AddComponent<Character>();
  // Everything except icon is set on this one, so exactly one missing part should be reported for
  // it.
  partial.animator = &noIcon.AddComponent<engine::Animator>();
  partial.idleClip = ok.idleClip;
  partial.iconDie = sprite;
  // Has no Character component at all, which is reported as such instead of as a list of missing
  // parts.
  auto& plain = scene().Create("plain");
  auto& check = scene().Create("Check").AddComponent<CharacterDataUnitTest>();
  check.listCharacters = {&whole, &noIcon, &plain};
  testsupport::LogCapture log;
  // noicon and plain account for the 2; whole adds nothing.
  EXPECT_EQ(check.Check(), 2);
  EXPECT_TRUE(log.Contains("START Checking character whole"));
  EXPECT_TRUE(log.Contains("noicon :: Character thieu icon"));
  EXPECT_FALSE(log.Contains("noicon :: Character thieu iconDie"));
  EXPECT_TRUE(log.Contains("plain :: thieu class Character"));
  EXPECT_FALSE(log.Contains("whole ::"));
}

TEST_F(DevToolsTest, SongCheckReportsMissingMapsAndLevelsAndGoesOn) {
  auto data = std::make_shared<SongData>();
  // Builds one song. An empty fileId means that the id also serves as the base name of its files.
  auto song = [](std::string id, bool inBuild, std::string fileId = {}) {
    auto s = std::make_shared<Song>();
    s->id = std::move(id);
    s->fileId = std::move(fileId);
    s->isIncludeInBuild = inBuild;
    return s;
  };
  data->listSong = {song("complete", true), song("nolevel", true), song("online", false), song("renamed", true, "file7")};
  auto& check = scene().Create("Check").AddComponent<SongDataUnitTest>();
  check.songData = data;
  // These stubs replace resource access: the map exists for every song but online, and an empty
  // text means that there is no level.
  check.resourceExists = [](const std::string& p) { return p != "maps/online"; };
  check.loadText = [](const std::string& p) {
    return p == "Level/complete" || p == "Level/online" || p == "Level/file7" ? std::string("{}") : std::string();
  };
  testsupport::LogCapture log;
  // Only nolevel counts. online lacks its map but is not part of the build, and renamed finds its
  // level at Level/file7 through its fileId.
  EXPECT_EQ(check.Check(), 1);
  EXPECT_TRUE(log.Contains("Thieu level trong build nolevel"));
  EXPECT_FALSE(log.Contains("Thieu map trong build online")) << "not in the build: no map needed";
  EXPECT_FALSE(log.Contains("renamed")) << "the level is read by the audio base name";
  // The closing message shows that the check went on to the end after the failure in the second
  // song.
  EXPECT_TRUE(log.Contains("Hoan thanh unit test songData"));
}

// ---- Widgets ----

TEST_F(DevToolsTest, ColorPickerReportsAlphaOneAfterASliderChange) {
  auto& go = scene().Create("Picker");
  // The object stays inactive until the sliders and the callback are assigned, so the picker
  // starts up with all of them in place.
  go.SetActive(false);
  auto& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  auto& picker = go.AddComponent<ColorPicker>();
  picker.rSlider = &engine::ui::CreateSlider(canvas, "R");
  picker.gSlider = &engine::ui::CreateSlider(canvas, "G");
  picker.bSlider = &engine::ui::CreateSlider(canvas, "B");
  std::vector<engine::Color> reported;
  picker.OnColorChanged = [&](engine::Color c) { reported.push_back(c); };
  go.SetActive(true);
  Step();
  // The sliders move to the new values without a report, so a caller can set a colour without
  // being told about its own change.
  picker.SetDefaultColor(engine::Color{0.2f, 0.4f, 0.6f, 0.5f});
  EXPECT_TRUE(reported.empty()) << "setting the default reports nothing";
  EXPECT_FLOAT_EQ(picker.gSlider.get()->value(), 0.4f);
  picker.bSlider.get()->SetValue(0.8f);
  ASSERT_EQ(reported.size(), 1u);
  // Red and green come from the default set above and blue from the moved slider. Alpha is 1
  // although the default colour had 0.5, since there is no slider for it.
  EXPECT_EQ(reported[0], (engine::Color{0.2f, 0.4f, 0.8f, 1}));
}

TEST_F(DevToolsTest, FrameRateTextChangesAtMostOncePerSecond) {
  auto& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  auto& text = engine::ui::CreateText(canvas, "Fps", "");
  auto& fps = canvas.AddComponent<FpsCounter>();
  fps._fpsText = &text;
  std::vector<std::string> shown;
  // 181 frames at 60 per second are just over three seconds, which allows three or four refreshes
  // depending on when the first one falls.
  for (int frame = 0; frame < 60 * 3 + 1; ++frame) {
    Step();
    if (shown.empty() || shown.back() != text.text()) shown.push_back(text.text());
  }
  EXPECT_LE(fps.refreshes(), 4);
  EXPECT_GE(fps.refreshes(), 3);
  ASSERT_EQ(text.text().rfind("FPS: ", 0), 0u) << text.text();
  // The number starts after the five characters of "FPS: ".
  const int shownFps = std::stoi(text.text().substr(5));
  // 59 is accepted because the measured interval can come out slightly longer than a second, and
  // the rate is shown as a whole number.
  EXPECT_GE(shownFps, 59) << "whole frames a second at 60 frames a second";
  EXPECT_LE(shownFps, 60);
  // The list also holds the text seen before the first refresh, so four refreshes can give five
  // entries.
  EXPECT_LE(shown.size(), 5u) << "the text changed at most once a second";
}

TEST_F(DevToolsTest, FrameRateCounterStartsHiddenWhenTheHudIsOff) {
  SettingOptions::setIsShowHUD(false);
  auto& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  auto& text = engine::ui::CreateText(canvas, "Fps", "");
  canvas.AddComponent<FpsCounter>()._fpsText = &text;
  Step();
  EXPECT_FALSE(text.gameObject().activeSelf()) << "its own option is on, the HUD's is off";
}

// A stage character that counts its beats and lane calls.
class CountingCharacter final : public Character {
 public:
  // Stores the tempo passed with each beat, so one comparison checks both the number of beats and
  // their speed.
  void Tick(int bpm) override { beats.push_back(bpm); }
  void Sing(int lane) override { calls.push_back("sing " + std::to_string(lane)); }
  void MissNote(int lane) override { calls.push_back("miss " + std::to_string(lane)); }
  void SingLongStart(int lane) override { calls.push_back("long " + std::to_string(lane)); }
  void SingLongEnd(int lane) override { calls.push_back("end " + std::to_string(lane)); }
  std::vector<int> beats;
  std::vector<std::string> calls;
};

TEST_F(DevToolsTest, CharacterTesterPlaysEachModeAndKeepsTheCharacterOnA100BpmBeat) {
  auto& character = scene().Create("Hero").AddComponent<CountingCharacter>();
  auto& tester = scene().Create("Tester").AddComponent<TestCharacterController>();
  // The tester is given no character; it picks one up from the scene during this frame.
  Step();
  ASSERT_EQ(tester.character.get(), &character) << "found in the scene";
  EXPECT_EQ(tester.gameObject().GetComponent<BPMTick>(), nullptr) << "no beat before the first press";
  // The mode is still the default one, in which a press starts a long note and the release ends
  // it.
  tester.Press(2);
  tester.Release(2);
  tester.mode = TestCharacterController::Mode::Sing;
  tester.Press(0);
  tester.mode = TestCharacterController::Mode::Miss;
  tester.Press(3);
  // A release adds no call in Miss mode; only the long note mode reacts to it.
  tester.Release(3);
  EXPECT_EQ(character.calls, (std::vector<std::string>{"long 2", "end 2", "sing 0", "miss 3"}));
  // The ticker is added on the first press and reused by the later ones. A second one would double
  // the beats counted below.
  EXPECT_EQ(tester.gameObject().GetComponents<BPMTick>().size(), 1u) << "one ticker for all presses";
  const BPMTick* ticker = tester.gameObject().GetComponent<BPMTick>();
  ASSERT_TRUE(ticker);
  EXPECT_EQ(ticker->bpm, 100);
  // The next beat would come at 3.0 s, after the run has ended, so exactly five are expected.
  Step(170);  // about 2.8 s at 100 bpm: beats at 0, 0.6, 1.2, 1.8 and 2.4
  // The parentheses matter: they make five elements of 100, where braces would make the two
  // elements 5 and 100.
  EXPECT_EQ(character.beats, std::vector<int>(5, 100));
}

TEST_F(DevToolsTest, AnimalCellShowsItsName) {
  auto& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  auto& cell = canvas.AddComponent<AnimalCellView>();
  // The label has to be assigned before SetData, which writes the name straight into it.
  cell.animalNameText = &engine::ui::CreateText(canvas, "Name", "");
  cell.SetData({"Otter"});
  EXPECT_EQ(cell.animalNameText.get()->text(), "Otter");
}

}  // namespace
}  // namespace game
