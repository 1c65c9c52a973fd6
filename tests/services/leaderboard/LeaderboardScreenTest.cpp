// The leaderboard scene over the test server: the name popup of the first visit, the rows,
// the failure panel, the story post, and the button that opens the scene.
#include "services/leaderboard/screen/LeaderboardController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "frame/screens/ModeSelectScreen.h"
#include "engine/ui/RectTransform.h"
#include "services/leaderboard/GameModeLeaderboard.h"
#include "services/leaderboard/LeaderboardInstall.h"
#include "services/leaderboard/LeaderboardFixture.h"
#include "services/leaderboard/screen/LeaderboardButtonController.h"
#include "services/leaderboard/screen/LeaderboardItemController.h"
#include "services/leaderboard/screen/PlayerNameButtonController.h"
#include "services/leaderboard/screen/PlayerNames.h"
#include "services/leaderboard/screen/PlayerNamePopup.h"

namespace {

using game::GameMode;
using game::LeaderboardController;
using game::LeaderboardItemController;
using game::PlayerNamePopup;

// Drives the leaderboard scene from its opening to the way out, reading the interface objects as a
// player would see them. A test prepares the stored name, the best score and the server's rows,
// calls Open, and steps until rows or the error panel appear. The static
// LeaderboardController::gameMode tells the scene which board to show, so it has to be set before
// the scene loads. A stored name lets the load start at once; without one it waits for the popup.
// Further tests cover the name rules alone and the button that leads here from mode select.
class LeaderboardScreenTest : public lbtest::LeaderboardTest {
 protected:
  LeaderboardScreenTest() {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    game::LeaderboardRegistry::Install(game::MakeGameModeLeaderboards(client.get()));
    eng().scenes().Register("Leaderboard", game::BuildLeaderboardScene);
    eng().scenes().Register("ModeSelect2", [](engine::Scene& s) { game::scenes::BuildPlaceholderScene(s, "ModeSelect2"); });
    LeaderboardController::gameMode = GameMode::StoryMode;
  }

  /// Opens the scene under the loading overlay, as a scene change leaves it.
  void Open() {
    game::SceneLoading::Instance()->StartLoading();
    eng().scenes().LoadScene("Leaderboard");
    Step(2);
  }
  // The cast is unchecked, so this may be called only while the leaderboard scene is the current
  // one, which is after Open and before leaving it.
  LeaderboardController& controller() { return *static_cast<LeaderboardController*>(game::SceneController::ins.get()); }
  PlayerNamePopup& popup() { return *controller().playerNamePopup.get(); }
  std::vector<LeaderboardItemController*> Rows() {
    std::vector<LeaderboardItemController*> rows;
    // Rows waiting to be destroyed are still children, so they are skipped. Otherwise a refilled
    // list would count its old rows with the new ones.
    for (engine::GameObject* child : controller().leaderboardContainer->children())
      if (!child->destroyPending()) rows.push_back(child->GetComponent<LeaderboardItemController>());
    return rows;
  }
  bool overlayShowing() { return game::SceneLoading::Instance()->showing(); }

  engine::TweenManager tweens{eng()};
};

TEST_F(LeaderboardScreenTest, FirstVisitAsksForANameThenShowsTheBoardOnce) {
  PutRows("StoryMode", 3, 300, 100);
  Open();
  ASSERT_TRUE(popup().isShowing());
  Step(30);
  EXPECT_FALSE(overlayShowing()) << "the overlay ends for the popup";
  EXPECT_EQ(Requests(), 0) << "no load before the name";
  engine::ui::Button& save = *popup().saveButton.get();
  EXPECT_FALSE(save.interactable()) << "nothing to save yet";
  // Spaces pass the filter but trim to nothing, so the button has to stay disabled.
  popup().nameField->SetText("   ");
  EXPECT_FALSE(save.interactable());
  // Called directly, past the disabled button, to check that saving refuses an empty name by
  // itself.
  popup().SaveName();
  EXPECT_TRUE(popup().isShowing()) << "an empty name is refused";

  // The filter drops ë, _ and ! but keeps the outer spaces, giving "  ZoQ  " in the field. Only
  // saving trims it to "ZoQ".
  popup().nameField->SetText("  Zoë_Q!  ");
  EXPECT_EQ(popup().nameField->text(), "  ZoQ  ") << "filtered as typed";
  EXPECT_TRUE(save.interactable());
  save.Press();
  EXPECT_FALSE(popup().isShowing());
  EXPECT_EQ(prefs.GetString("PlayerNameKey"), "ZoQ") << "trimmed";
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3; }));
  // Steps on after the rows appear, so that a second request would be counted below.
  Step(20);
  EXPECT_EQ(Requests(), 1) << "one load after the save; no story best to post";
  auto* nameButton = world().Find("PlayerName")->GetComponent<game::PlayerNameButtonController>();
  ASSERT_NE(nameButton, nullptr);
  EXPECT_EQ(nameButton->playerName->text(), "ZoQ") << "the header follows the saved name";
}

TEST_F(LeaderboardScreenTest, RowsShowRankPlainNamesGroupedScoresAndThisDevice) {
  prefs.SetString("PlayerNameKey", "Rin");
  PutRows("StoryMode", 2, 500, 100);
  {
    std::lock_guard lock(book->mutex);
    book->table.Keep({.name = "<color=#FF0000>x</color>", .playerId = "red", .gamePackageId = lbtest::kPackage,
                      .gameModeName = "StoryMode", .gameMode = 1, .score = 1234567});
    // Kept on the server under an older name but with this device's id. The row is recognised by
    // the id, and the stored name "Rin" is shown in its place.
    book->table.Keep({.name = "Old name", .playerId = lbtest::kMyId, .gamePackageId = lbtest::kPackage,
                      .gameModeName = "StoryMode", .gameMode = 1, .score = 450});
  }
  Open();
  EXPECT_FALSE(popup().isShowing()) << "a stored name: no popup";
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 4; }));
  Step(30);
  EXPECT_FALSE(overlayShowing());
  // The scores 1234567, 500, 450 and 400 put the tagged name at index 0 and this device at index
  // 2.
  const auto rows = Rows();
  EXPECT_EQ(rows[0]->txtOrder->text(), "1");
  EXPECT_EQ(rows[0]->txtPlayerName->text(), "<color=#FF0000>x</color>");
  // With rich text on, the tags would be taken as markup and only the x would be seen.
  EXPECT_FALSE(rows[0]->txtPlayerName->supportRichText) << "shown as typed, no colour";
  EXPECT_EQ(rows[0]->textPlayerScore->text(), "1,234,567");
  EXPECT_EQ(rows[0]->background->color(), LeaderboardItemController::kOtherPlayerColor);
  EXPECT_EQ(rows[2]->txtPlayerName->text(), "Rin") << "this device's row shows the stored name";
  EXPECT_EQ(rows[2]->background->color(), LeaderboardItemController::kMainPlayerColor);
}

TEST_F(LeaderboardScreenTest, StoryBoardPostsTheStoryBestAndShowsTheReply) {
  prefs.SetString("PlayerNameKey", "Rin");
  // No best is stored for the board yet, so 777 beats the 0 read from its key and opening the
  // scene posts it.
  game::ProgressPrefs::TrySetHighScore(GameMode::StoryMode, "mode-story", 777);
  PutRows("StoryMode", 2, 900, 100);
  Open();
  // The load brings two rows and the third comes only with the reply to the post, so this waits
  // for both exchanges.
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3; }));
  EXPECT_EQ(Rows()[2]->txtPlayerName->text(), "Rin") << "900, 800, then this device's 777";
  EXPECT_EQ(prefs.GetInt("LeaderboardStoryMode"), 777);
  Step(20);
  EXPECT_EQ(Requests(), 2) << "a load and one post; the repeated post stops at once";
}

TEST_F(LeaderboardScreenTest, AFailedLoadEndsTheOverlayAndShowsTheErrorPanel) {
  prefs.SetString("PlayerNameKey", "Rin");
  server.Route("/", testsupport::LoopbackReply{.status = 503, .body = "{}"});
  // Two ways of failing must end in the same panel: a 503 from the server, then a load that fails
  // because the switch is off.
  for (int on : {1, 0}) {
    SCOPED_TRACE(on ? "service down" : "online services switched off");
    // Set before Open, because with a name stored the load starts as the scene opens.
    game::GameConfig::onlineServicesEnabled = on;
    Open();
    // Fetched again after each Open, since loading the scene replaces the controller and its
    // panel.
    game::SomethingWentWrong* panel = controller().somethingWentWrong.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->isShowing(); }));
    EXPECT_EQ(panel->txtContent->text(), LeaderboardController::kLoadFailed);
    Step(30);
    EXPECT_FALSE(overlayShowing());
    EXPECT_TRUE(Rows().empty());
  }
}

TEST_F(LeaderboardScreenTest, BackAndEscapeGoToModeSelect) {
  prefs.SetString("PlayerNameKey", "Rin");
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Back");
    // Opened on each pass, because the pass before ended in ModeSelect2.
    Open();
    // With no delay left before the change, the wait below does not have to sit it out.
    controller().delayLoadingTime = 0;
    if (escape)
      eng().app().backPressed.Invoke();
    else
      world().Find("Back")->GetComponent<engine::ui::Button>()->Press();
    ASSERT_TRUE(StepUntil([&] { return eng().scenes().activeSceneName() == "ModeSelect2"; }));
  }
}

TEST_F(LeaderboardScreenTest, ButtonIsShownWhenOnlineAndOpensTheBoardOnce) {
  eng().scenes().LoadScene("ModeSelect2");
  Step(1);
  game::SceneController::ins->delayLoadingTime = 0;
  // Off comes first, so the loop ends with the switch on and a pressed button, as the scene change
  // checked below needs.
  for (int on : {0, 1}) {
    game::GameConfig::onlineServicesEnabled = on;
    engine::GameObject& go = scene().Create(on ? "On" : "Off");
    auto& button = go.AddComponent<game::LeaderboardButtonController>();
    button.gameMode = GameMode::FreePlay;
    button.leaderboardBackgroundColor = engine::Color{1, 0, 0, 0.5f};
    Step(1);
    EXPECT_EQ(go.activeSelf(), on == 1);
    if (!on) continue;
    button.OnClicked();
    // The second press follows with no step between, while the first change of scene is still
    // pending.
    button.OnClicked();
    EXPECT_TRUE(button.started);
    EXPECT_EQ(LeaderboardController::gameMode, GameMode::FreePlay);
  }
  // Stored before the scene changes, so the board opens without the name popup.
  prefs.SetString("PlayerNameKey", "Rin");
  ASSERT_TRUE(StepUntil([&] { return eng().scenes().activeSceneName() == "Leaderboard"; }));
  Step(2);
  // The half-transparent red set on the button has been carried over to the scene's background.
  EXPECT_EQ(controller().background->color(), (engine::Color{1, 0, 0, 0.5f}));
}

TEST(PlayerNames, FilterTrimAndCap) {
  // Filtering keeps outer spaces and cuts at 20 characters, so the 40 letters of the last row end
  // at "t". Saving also trims, and refuses a name with nothing left.
  const struct {
    const char* typed;
    const char* filtered;
    const char* saved;  // null: refused
  } rows[] = {
      {"a_b-c!", "abc", "abc"},
      {"Zoë", "Zo", "Zo"},
      {"  Bob  ", "  Bob  ", "Bob"},
      {"", "", nullptr},
      {"   ", "   ", nullptr},
      {"<b>x</b>", "bxb", "bxb"},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    EXPECT_EQ(game::FilterPlayerName(r.typed), r.filtered);
    // Given the text as typed and not the filtered one, so this function has to filter too:
    // "a_b-c!" must still come out as "abc".
    const auto saved = game::SavablePlayerName(r.typed);
    EXPECT_EQ(saved.has_value(), r.saved != nullptr);
    // An empty optional must not be read; a mismatch has already been reported by the line above.
    if (saved && r.saved) {
      EXPECT_EQ(*saved, r.saved);
    }
  }
  // The 24 letters kept here take 48 bytes in UTF-8. A cut counted in bytes would come sooner and
  // could split a letter.
  EXPECT_EQ(game::ShownPlayerName("ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ-more"), "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ") << "cut by letters, not bytes";
}

}  // namespace

namespace {

// The same fixture under its own suite name, for the path that starts at mode select.
class LeaderboardInstallTest : public LeaderboardScreenTest {};

TEST_F(LeaderboardInstallTest, ModeSelectGetsTheButtonBesideTheGearAndItOpensTheStoryBoard) {
  // Replaces the placeholder registered by the fixture, and comes before InstallLeaderboard so
  // that the button is added to the full scene.
  eng().scenes().Register("ModeSelect2", game::BuildModeSelectScene);
  game::InstallLeaderboard(eng().scenes());
  // Installed last, so the registry holds boards on the test client when the scene opens.
  game::LeaderboardRegistry::Install(game::MakeGameModeLeaderboards(client.get()));  // the test server's
  prefs.SetString("PlayerNameKey", "Rin");
  PutRows("StoryMode", 2, 200, 100);
  // Starts on another mode, so StoryMode after the press must have come from the button.
  LeaderboardController::gameMode = GameMode::FreePlay;
  eng().scenes().LoadScene("ModeSelect2");
  Step(2);
  engine::GameObject* button = world().Find("Leaderboard");
  engine::GameObject* gear = world().Find("Settings");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(gear, nullptr);
  ASSERT_NE(button->GetComponent<game::LeaderboardButtonController>(), nullptr);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(button->parent(), gear->parent());
  EXPECT_LT(engine::ui::RectOf(*button).anchoredPosition().x, engine::ui::RectOf(*gear).anchoredPosition().x);
  game::SceneController::ins->delayLoadingTime = 0;
  button->GetComponent<engine::ui::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return eng().scenes().activeSceneName() == "Leaderboard"; }));
  EXPECT_EQ(LeaderboardController::gameMode, GameMode::StoryMode) << "the story board";
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 2; }));
}

}  // namespace
