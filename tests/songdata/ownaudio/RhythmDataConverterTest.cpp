// The own-audio screen from a file to the game scene: the analysis and its log line, the clip
// handed to the level state, the picker, the rewarded ad, the interstitial gate, the stage
// song, and files that cannot be played.
#include <gtest/gtest.h>

#include "OwnAudioFixture.h"
#include "engine/audio/RhythmScan.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/AdsFixture.h"

namespace {

using ownaudiotest::ClickWav;
using platform::AdKind;
using platform::AdShowEnd;

// Drives the own-audio screen with generated WAV files and watches what reaches the log, the
// toasts, the analytics and the level state. A conversion opens a file, analyses it over several
// frames and ends at the stage picker; Play then needs a completed rewarded ad before the game
// scene loads. The fixture's records last for a whole test, so looping tests clear them or compare
// counts before and after. These click times, in seconds, are both the input of the usual test
// file and the onsets expected back from it.
const std::vector<double> kClicks{0.4, 1.1, 1.5, 2.3, 2.9, 3.6};

class RhythmDataConverterTest : public ownaudiotest::OwnAudioTest {
 protected:
  std::string ClickFile() { return WriteFile("clicks.wav", ClickWav(4.5, kClicks)); }

  /// Opens the screen with `file` and runs it up to the open picker.
  void ConvertToPicker(const std::string& file) {
    OpenScreenWith(file);
    // A fatal assertion in a helper leaves just the helper, so the calling test carries on after a
    // failure here; the first toast is printed because it usually says why no picker came.
    ASSERT_TRUE(AnalyseUntilPicker()) << (record_.toasts.empty() ? "no picker" : record_.toasts.front());
  }
  // Counts over the whole recorded history, so a test that starts several games has to take the
  // difference between two calls.
  int StartEvents() const {
    const auto ids = analytics_.designIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), "DataConvert:start-game"));
  }
  /// Presses the picker's Play button and steps until the game scene is active.
  bool PlayUntilGame(int frames = 300) {
    game::OwnAudioStagePicker* p = picker();
    if (!p || !p->nextButton.get()) return false;
    p->nextButton->Press();
    // Running out of frames is reported as false, not as a test failure, because some cases expect
    // the game not to start.
    for (int i = 0; i < frames && active() != "Game"; ++i) Step(1);
    return active() == "Game";
  }
};

TEST_F(RhythmDataConverterTest, TheFilesOnsetsAreCountedAndItsClipGoesToTheLevelState) {
  // The capture has to exist before the conversion, since the onset line is written while the
  // analysis runs.
  testsupport::LogCapture log;
  ConvertToPicker(ClickFile());
  game::RhythmDataConverter* c = converter();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(log.Contains("Onset count " + std::to_string(kClicks.size())));
  // The size is asserted first because the loop below indexes the onsets by the click list. Each
  // onset may be off by 0.03 s, so the click at 1.1 passes from 1.07 to 1.13.
  ASSERT_EQ(c->rhythmData.onsets.size(), kClicks.size());
  for (std::size_t i = 0; i < kClicks.size(); ++i) EXPECT_NEAR(c->rhythmData.onsets[i], kClicks[i], 0.03);
  ASSERT_NE(c->audioClip, nullptr);
  EXPECT_NEAR(c->audioClip->length(), 4.5, 0.01);
  // The same clip object is expected here, not one of equal length.
  EXPECT_EQ(level_->customAudioClip, c->audioClip);
  EXPECT_EQ(record_.sounds, std::vector<std::string>{"confirmMenu"});
  EXPECT_TRUE(Sent("DataConvert:end-load-data"));
  EXPECT_FALSE(Sent("DataConvert:start-game"));
  Step(60);
  EXPECT_EQ(game::AlphaLoading::Existing(), nullptr) << "the fade overlay of the analysis has ended";
  EXPECT_EQ(active(), game::kOwnAudioScene);
}

TEST_F(RhythmDataConverterTest, ASilentFileStillStartsTheGame) {
  testsupport::LogCapture log;
  // No clicks means two seconds of silence; zero onsets must count as a finished analysis and not
  // as a file error.
  ConvertToPicker(WriteFile("quiet.wav", ClickWav(2.0, {})));
  EXPECT_TRUE(log.Contains("Onset count 0"));
  RewardedWill(AdShowEnd::Completed);
  ASSERT_TRUE(PlayUntilGame());
  EXPECT_EQ(Built("Game"), 1);
  ASSERT_NE(level_->customAudioClip, nullptr);
  EXPECT_NEAR(level_->customAudioClip->length(), 2.0, 0.01);
  EXPECT_EQ(level_->gameMode, game::GameMode::FreePlay);
  EXPECT_TRUE(Sent("DataConvert:start-game"));
  Step(60);
  EXPECT_EQ(game::AlphaLoading::Existing(), nullptr) << "the overlay ends once the game scene is up";
}

TEST_F(RhythmDataConverterTest, TheRewardedAdDecidesTheStart) {
  struct Case {
    const char* name;
    std::optional<AdShowEnd> outcome;
    bool starts;
    const char* toast;  // nullptr: none
  };
  // An outcome of nullopt stands for no ad being available, which is the one case that tells the
  // player something. A skipped ad refuses the start without a toast or a log line.
  for (const Case& c : {Case{"completed", AdShowEnd::Completed, true, nullptr},
                        Case{"none", std::nullopt, false, game::RhythmDataConverter::kNoAdsToast},
                        Case{"skipped", AdShowEnd::Skipped, false, nullptr}}) {
    SCOPED_TRACE(c.name);
    record_.toasts.clear();
    built_.clear();
    ConvertToPicker(ClickFile());
    // Opened after the conversion, so the capture holds just what the Play press writes.
    testsupport::LogCapture log;
    const int startsBefore = StartEvents();
    RewardedWill(c.outcome);
    EXPECT_EQ(PlayUntilGame(), c.starts);
    EXPECT_EQ(StartEvents() - startsBefore, c.starts ? 1 : 0);
    EXPECT_EQ(Built("Game"), c.starts ? 1 : 0);
    EXPECT_EQ(log.Contains(game::RhythmDataConverter::kNoAdsLog), c.toast != nullptr);
    EXPECT_EQ(record_.toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    // The completed case is already in the game scene, so there is no picker left to try again
    // with.
    if (c.starts) continue;
    EXPECT_TRUE(PickerShown()) << "the picker stays for another try";
    // Checks that no scene load was even begun, which the active scene's name alone would not
    // show.
    EXPECT_EQ(converter()->gameSceneLoads(), 0);
    // The retry presses Play on the same picker, without converting the file again.
    RewardedWill(AdShowEnd::Completed);
    EXPECT_TRUE(PlayUntilGame()) << "a second try with an ad works";
  }
}

TEST_F(RhythmDataConverterTest, TheInterstitialGateLoadsTheGameOnce) {
  struct Case {
    int plays;
    bool fill;
    int interstitials;
  };
  // With a gate of 2, the cases with 0 and 1 plays lie below it, 2 sits on it and 5 lies past it.
  // The last case repeats 2 plays with no interstitial to show.
  game::GameConfig::playsBeforeSceneInterstitial = 2;
  // Past the gate the converter asks for an interstitial, but it comes right after the
  // rewarded ad that unlocked the start: the ad manager's reward gap holds it back, and the
  // game loads once either way.
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 0}, Case{2, true, 0}, Case{5, true, 0}, Case{2, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.plays << " plays, interstitial " << (c.fill ? "ready" : "none"));
    built_.clear();
    game::ProgressPrefs::SetGamePlayCount(c.plays);
    InterstitialWill(c.fill);
    // The ad counter runs on across the cases, so each one is judged by its increase.
    const int shownBefore = primary_.shows(AdKind::Interstitial);
    ConvertToPicker(ClickFile());
    RewardedWill(AdShowEnd::Completed);
    bool percentShown = false;
    picker()->nextButton->Press();
    // Steps by hand instead of through PlayUntilGame because the overlay's text has to be sampled
    // on each frame of the load. Existing() can return null, and one frame with a percentage is
    // enough to set the flag for good.
    for (int i = 0; i < 400 && active() != "Game"; ++i) {
      Step(1);
      if (game::AlphaLoading* fade = game::AlphaLoading::Existing(); fade && fade->isCustomText())
        percentShown = percentShown || fade->shownText().ends_with("%");
    }
    EXPECT_EQ(active(), "Game");
    EXPECT_EQ(primary_.shows(AdKind::Interstitial) - shownBefore, c.interstitials);
    EXPECT_TRUE(percentShown) << "the overlay shows the load's progress";
    // A second load would come after the scene is first active, so extra frames pass before the
    // builds are counted.
    Step(30);
    EXPECT_EQ(Built("Game"), 1) << "the game scene loads exactly once";
  }
}

TEST_F(RhythmDataConverterTest, TheStageSongIsTheChoiceOrAKeptRandomPick) {
  // No choice: a random song of the list, kept for the next conversion.
  ConvertToPicker(ClickFile());
  RewardedWill(AdShowEnd::Completed);
  ASSERT_TRUE(PlayUntilGame());
  const std::string first = prefs_.GetString("MAP-InUseCharacter");
  // The pick is random, so any song of the list is accepted; what matters is that the stored id
  // and the level's current song agree.
  ASSERT_TRUE(first == "alpha" || first == "beta" || first == "gamma") << first;
  EXPECT_EQ(level_->GetCurrentSong()->id, first);
  ConvertToPicker(ClickFile());
  EXPECT_EQ(picker()->chosenId(), first) << "the picker opens on the kept song";
  RewardedWill(AdShowEnd::Completed);
  ASSERT_TRUE(PlayUntilGame());
  EXPECT_EQ(level_->GetCurrentSong()->id, first);

  // A stage chosen in the picker lends its song's chart; "Random" picks again.
  ConvertToPicker(ClickFile());
  picker()->Choose("gamma");
  EXPECT_EQ(prefs_.GetString("MAP-InUseCharacter"), "gamma");
  RewardedWill(AdShowEnd::Completed);
  ASSERT_TRUE(PlayUntilGame());
  EXPECT_EQ(level_->GetCurrentSong()->id, "gamma");
  EXPECT_EQ(prefs_.GetString("MAP-InUseCharacter"), "gamma");
  ConvertToPicker(ClickFile());
  // Choosing the default entry makes the stored value count as no choice, so the next start
  // replaces it with a fresh pick.
  picker()->Choose("default-map");
  RewardedWill(AdShowEnd::Completed);
  ASSERT_TRUE(PlayUntilGame());
  // The new pick may happen to be "gamma" again, so the test compares it with the stored id and
  // does not ask for a change.
  EXPECT_NE(prefs_.GetString("MAP-InUseCharacter"), "default-map");
  EXPECT_EQ(level_->GetCurrentSong()->id, prefs_.GetString("MAP-InUseCharacter"));
}

TEST_F(RhythmDataConverterTest, FilesThatCannotBePlayedGiveAToastAndTheScreenStays) {
  const std::string good = ClickWav(1.0, {0.5});
  struct Case {
    const char* name;
    std::string address;
  };
  // Each case fails for a different reason. The truncated file keeps 30 bytes, which ends inside
  // the WAV header, as its RIFF and format parts alone take 36. The long one lasts 10 * 60 + 5 =
  // 605 seconds.
  const Case cases[] = {
      {"empty", WriteFile("empty.wav", "")},
      {"truncated", WriteFile("cut.wav", good.substr(0, 30))},
      {"not audio", WriteFile("notes.ogg", "these are my notes, not music")},
      {"missing", (folder_ / "nowhere.mp3").string()},
      {"too long", WriteFile("long.wav", ClickWav(10 * 60 + 5, {}, 1000))},
      {"refused address", "file:///tmp/x.ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record_.toasts.clear();
    testsupport::LogCapture log;
    OpenScreenWith(c.address);
    ASSERT_TRUE(StepUntil([this] { return !record_.toasts.empty(); }));
    // The first toast ends the wait; the further frames give a second toast, a late analysis or a
    // picker time to appear before the checks.
    Step(40);
    EXPECT_EQ(record_.toasts.size(), 1u);
    EXPECT_TRUE(record_.toasts.front().starts_with("Can't play this file: ")) << record_.toasts.front();
    EXPECT_TRUE(log.Contains("File load error.\n"));
    EXPECT_FALSE(log.Contains("Onset count")) << "no analysis runs";
    EXPECT_EQ(converter()->analyzer, nullptr);
    EXPECT_EQ(level_->customAudioClip, nullptr);
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(game::AlphaLoading::Existing(), nullptr) << "no overlay is left up";
    EXPECT_EQ(active(), game::kOwnAudioScene);
  }
  record_.toasts.clear();
  // Opens the file on the converter that has just refused one, which shows that a failure leaves
  // no state blocking the next file.
  converter()->OpenFile(WriteFile("fine.wav", good));
  EXPECT_TRUE(AnalyseUntilPicker()) << "a good file afterwards works";
}

TEST_F(RhythmDataConverterTest, ANewFileReplacesTheOneBeingAnalysed) {
  testsupport::LogCapture log;
  const std::string longFile = WriteFile("long.wav", ClickWav(30.0, {1.0, 2.0}));
  const std::string shortFile = WriteFile("short.wav", ClickWav(2.0, {0.5, 1.0, 1.5}));
  OpenScreenWith(longFile);
  // Waits for the analyzer so that the replacement hits a running analysis and not a file still
  // being loaded.
  ASSERT_TRUE(StepUntil([this] { return converter()->analyzer != nullptr; }));
  EXPECT_FALSE(converter()->analyzer->isDone()) << "thirty seconds take thirty frames";
  converter()->OpenFile(shortFile);
  ASSERT_TRUE(AnalyseUntilPicker());
  // The long file has two clicks and the short one three. A single line saying 3 therefore shows
  // that the first analysis was dropped before it could report.
  EXPECT_EQ(log.Count("Onset count"), 1);
  EXPECT_TRUE(log.Contains("Onset count 3"));
  EXPECT_EQ(converter()->audioClip->name(), "short.wav");
  EXPECT_EQ(level_->customAudioClip, converter()->audioClip);
}

}  // namespace

namespace {

TEST_F(RhythmDataConverterTest, BackClosesThePickerThenLeavesForModeSelect) {
  ConvertToPicker(ClickFile());
  // The same app-wide event is sent both times; whether the picker is open decides if it closes
  // the picker or leaves the screen.
  eng().app().backPressed.Invoke();
  Step(1);
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(active(), game::kOwnAudioScene);
  eng().app().backPressed.Invoke();
  for (int i = 0; i < 200 && active() != "ModeSelect2"; ++i) Step(1);
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_EQ(level_->customAudioClip, nullptr) << "back in the menus, songs play their own audio";
}

}  // namespace

namespace {

TEST_F(RhythmDataConverterTest, APathTypedOnTheScreenIsOpened) {
  // Loads the scene directly, without a file, so that the text field is the sole source of the
  // path.
  eng().scenes().LoadScene(game::kOwnAudioScene);
  Step(2);
  engine::ui::InputField* field = nullptr;
  engine::ui::Button* open = nullptr;
  for (auto* f : world().FindObjectsOfType<engine::ui::InputField>())
    if (f->gameObject().name() == "Path") field = f;
  for (auto* b : world().FindObjectsOfType<engine::ui::Button>())
    if (b->gameObject().name() == "Open") open = b;
  ASSERT_NE(field, nullptr);
  ASSERT_NE(open, nullptr);
  // Pressing Open on an empty field is not an error: neither an analysis nor a toast may follow in
  // the next five frames.
  open->Press();
  Step(5);
  EXPECT_EQ(converter()->analyzer, nullptr) << "an empty field opens nothing";
  EXPECT_TRUE(record_.toasts.empty());
  field->SetText(WriteFile("typed.wav", ClickWav(1.0, {0.5})));
  open->Press();
  ASSERT_TRUE(AnalyseUntilPicker());
  // The whole path was typed, but the clip and the label carry just the file name.
  EXPECT_EQ(converter()->audioClip->name(), "typed.wav");
  EXPECT_EQ(converter()->fileLabel->text(), "typed.wav");
}

}  // namespace
