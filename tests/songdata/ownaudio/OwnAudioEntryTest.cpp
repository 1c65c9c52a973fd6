// How the player's audio reaches the screen (a drop on the home or mode-select screen, a
// drop on the screen itself) and how it stops playing once the player is back in the menus.
#include <gtest/gtest.h>

#include "OwnAudioFixture.h"
#include "frame/scenes/SceneBuilder.h"

namespace {

using ownaudiotest::ClickWav;

// Drives the own-audio feature from outside: scenes are loaded and file drops are raised on the
// app event, then the tests look at the active scene, the converter's clip and the level's
// customAudioClip. A drop on a menu that accepts it leaves a pending file, which the screen takes
// when it opens.
class OwnAudioEntryTest : public ownaudiotest::OwnAudioTest {
 protected:
  OwnAudioEntryTest() {
    for (const char* name : {"Home", "ModeSelect2"})
      eng().scenes().Register(name, [](engine::Scene& s) { game::scenes::BuildSceneBase<game::SceneController>(s); });
  }
  void Load(const std::string& scene) {
    eng().scenes().LoadScene(scene);
    Step(2);
  }
  void Drop(const std::string& path) { eng().app().fileDropped.Invoke(path); }
};

TEST_F(OwnAudioEntryTest, ADropOnHomeOrModeSelectOpensTheScreenWithTheFile) {
  const std::string file = WriteFile("mine.wav", ClickWav(1.5, {0.5, 1.0}));
  for (const char* from : {"Home", "ModeSelect2"}) {
    SCOPED_TRACE(from);
    Load(from);
    Drop(file);
    // Waits for the scene change, since the drop does not have to switch scenes within the same
    // frame.
    ASSERT_TRUE(StepUntil([this] { return active() == game::kOwnAudioScene; }));
    ASSERT_TRUE(AnalyseUntilPicker());
    EXPECT_EQ(converter()->audioClip->name(), "mine.wav");
    EXPECT_TRUE(game::OwnAudioEntry::Instance()->pendingFile().empty()) << "the file is opened once";
  }
}

TEST_F(OwnAudioEntryTest, ADropElsewhereIsIgnoredAndOnTheScreenReplacesTheFile) {
  const std::string first = WriteFile("first.wav", ClickWav(1.0, {0.5}));
  const std::string second = WriteFile("second.wav", ClickWav(1.0, {0.3, 0.7}));
  for (const char* elsewhere : {"Game", "GameResult", "LevelSelect2"}) {
    SCOPED_TRACE(elsewhere);
    Load(elsewhere);
    Drop(first);
    Step(10);
    EXPECT_EQ(active(), elsewhere);
    EXPECT_TRUE(game::OwnAudioEntry::Instance()->pendingFile().empty());
  }
  // The first file must be fully analysed, with its picker up, so that the second drop has
  // something to replace.
  OpenScreenWith(first);
  ASSERT_TRUE(AnalyseUntilPicker());
  Drop(second);
  // Checked with no frame stepped since the drop: the picker has to go at once, or the next wait
  // would end on the old one.
  EXPECT_FALSE(PickerShown()) << "the new file is analysed first";
  ASSERT_TRUE(AnalyseUntilPicker());
  EXPECT_EQ(converter()->audioClip->name(), "second.wav");
  EXPECT_EQ(level_->customAudioClip, converter()->audioClip);
}

TEST_F(OwnAudioEntryTest, TheClipIsClearedBackInTheMenusAndKeptIntoTheGame) {
  const auto clip = std::make_shared<const engine::AudioClip>("mine", 1, 8000, std::vector<float>(8000, 0.0f));
  struct Case {
    const char* scene;
    bool kept;
  };
  for (const Case& c : {Case{"Game", true}, Case{"GameResult", true}, Case{"Home", false}, Case{"ModeSelect2", false},
                        Case{"LevelSelect2", false}}) {
    SCOPED_TRACE(c.scene);
    // Set again for each scene, because the menu cases clear it.
    level_->customAudioClip = clip;
    Load(c.scene);
    EXPECT_EQ(level_->customAudioClip != nullptr, c.kept);
  }
}

}  // namespace
