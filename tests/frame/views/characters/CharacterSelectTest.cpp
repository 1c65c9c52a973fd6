// The picker base: the panel's buttons per cell state, the item in use (only Use and the ad
// unlock write it), the preview restarted by a second click, the ad and event unlocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneController.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/ui/popups/Toast.h"
#include "frame/views/characters/Pickers.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

namespace {

using game::CharacterSelect;
using game::CharacterSelectCell;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// Fixture that wires a picker by hand: three cells, the panel's buttons, a preview parent, and
// scripted ads, prefs and analytics in place of the real services. PopupTest is constructed first,
// so the engine, the scene and its Canvas are there when the constructor body and the ad network
// need them.
class CharacterSelectTest : public testsupport::PopupTest {
 protected:
  CharacterSelectTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(recorder_) {
    // With no fill for these two kinds, a missing rewarded ad has no other ad kind to fall back
    // on, so the script for Rewarded alone decides how an unlock ends.
    for (AdKind k : {AdKind::RewardedInterstitial, AdKind::Interstitial}) primary_.SetDefault(k, AdScript{.fill = false});
    engine::GameObject& canvas = *scene().Find("Canvas");
    engine::GameObject& root = scene().Create("ListIconPT", &canvas);
    root.SetActive(false);  // the picker starts when opened
    picker = &root.AddComponent<CharacterSelect>();
    picker->selectId = "PT-";
    // The cells hang under this parent. It must be set before the loop below, because AddCell
    // creates its objects under it.
    picker->tParentIcon = &scene().Create("Cells", &root);
    picker->previewParent = &scene().Create("Show", &root);
    picker->previewResourcePrefix = "chars/";
    picker->gButtonUse = &engine::ui::CreateButton(root, "Use", "Use").gameObject();
    engine::ui::Button& ad = engine::ui::CreateButton(root, "Ad", "");
    // The mark is found by name: the button table below reads it with Find("InUse") on the ad
    // button to check when it shows.
    scene().Create("InUse", &ad.gameObject());
    picker->gButtonUnlockAds = &ad.gameObject();
    picker->gButtonUnlockCoin = &engine::ui::CreateButton(root, "Coin", "").gameObject();
    picker->tName = &engine::ui::CreateText(root, "Name", "", 20, engine::ui::TextAnchor::MiddleCenter);
    for (const char* id : {"ana", "bo", "cy"}) {
      // The empty builder is enough, since a preview only has to exist under prefix plus id, for
      // example "chars/bo". A cell whose id is not registered here stands for a missing model.
      eng().templates().Register(std::string("chars/") + id, [](engine::GameObject&) {});
      AddCell(id);
    }
  }

  // Adds a cell with its three mark children, which exist before the component does. Tests that
  // need an extra cell call this before Open, while the picker is still inactive.
  CharacterSelectCell& AddCell(const std::string& id) {
    engine::GameObject& o = scene().Create(id, picker->tParentIcon.get());
    for (const char* mark : {"Lock", "Selected", "InUse"}) scene().Create(mark, &o);
    auto& cell = o.AddComponent<CharacterSelectCell>();
    cell.characterModel = id;
    cell.characterName = "Name of " + id;
    return cell;
  }
  // Looks the cell up through the picker's own list, so a cell the picker has not collected is not
  // found. It throws instead of returning null, so a wrong id ends the test with its name.
  CharacterSelectCell& Cell(const std::string& id) {
    for (CharacterSelectCell* c : picker->Cells())
      if (c->characterModel == id) return *c;
    throw std::runtime_error("no cell " + id);
  }
  // Steps four frames after the call, because start-up and the preview load are not finished when
  // Open returns.
  void Open() {
    picker->Open();
    Step(4);
  }
  // Calls the picker's handler directly and then gives the preview time to load. Tests about
  // overlapping clicks call OnCellClick themselves, without the frames.
  void Click(const std::string& id) {
    picker->OnCellClick(Cell(id));
    Step(4);
  }
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get()->activeSelf(); }
  std::string Stored() const { return prefs.GetString("PT-InUseCharacter", "<none>"); }
  // Counts exact matches since the fixture was built. The recorder is not cleared between table
  // rows, so a looping test compares against a count taken beforehand.
  long Events(const std::string& id) const {
    const auto ids = recorder_.designIds();
    return std::count(ids.begin(), ids.end(), id);
  }
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (game::Toast* t : world().FindObjectsOfType<game::Toast>()) texts.push_back(t->infoText);
    return texts;
  }

  // Declared before its installation, so it is constructed first and destroyed last. The ad and
  // analytics members below follow the same order: the service, then what installs it.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
  // Not owned here: the component belongs to its scene object, and the pointer is good only as
  // long as that object lives.
  CharacterSelect* picker = nullptr;
};

TEST_F(CharacterSelectTest, PanelButtonsFollowTheCellState) {
  struct Row {
    const char* name;
    bool unlocked, inUse;
    int coin;
    bool ads;
    const char* eventId;
    bool adButton;
    const char* adLabel;
    bool adMark, use;
  };
  // The rows reuse one cell, so each sets every input. A price hides the ad button even where ads
  // are allowed (coin 50, ads true). An event id keeps the button but changes its label to EVENT
  // and drops the mark. An owned cell offers Use unless it is already in use.
  const Row rows[] = {
      {"locked, free by ad", false, false, 0, true, "", true, "FREE", true, false},
      {"locked, no ads", false, false, 0, false, "", false, "", false, false},
      {"locked, event", false, false, 0, true, "EventX", true, "EVENT", false, false},
      {"locked, priced", false, false, 50, true, "", false, "", false, false},
      {"owned, not in use", true, false, 0, true, "", false, "", false, true},
      {"owned, in use", true, true, 0, true, "", false, "", false, false},
  };
  // Gives "ana" to the player from the start, so the rows where "bo" is not in use can name an
  // owned item instead.
  picker->listDefaultIds = {"ana"};
  Open();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CharacterSelectCell& cell = Cell("bo");
    cell.coin = r.coin;
    cell.canUnlockByAds = r.ads;
    cell.eventId = r.eventId;
    // Writing 0 locks the cell again after a row that unlocked it. The prefs change behind the
    // picker's back, so the click has to read them afresh for the row to pass.
    game::ProgressPrefs::SetEventCharacterUnlocked("PT-", "bo", r.unlocked ? 1 : 0);
    prefs.SetString("PT-InUseCharacter", r.inUse ? "bo" : "ana");
    Click("bo");
    EXPECT_EQ(Shown(picker->gButtonUnlockAds), r.adButton);
    if (r.adButton) {
      EXPECT_EQ(picker->gButtonUnlockAds->GetComponentInChildren<engine::ui::Text>(true)->text(), r.adLabel);
      EXPECT_EQ(picker->gButtonUnlockAds->Find("InUse")->activeSelf(), r.adMark);
    }
    EXPECT_FALSE(Shown(picker->gButtonUnlockCoin)) << "coins buy nothing";
    EXPECT_EQ(Shown(picker->gButtonUse), r.use);
    EXPECT_EQ(picker->tName->text(), "Name of bo");
    EXPECT_EQ(cell.isLock, !r.unlocked);
    EXPECT_TRUE(cell.isSelect);
  }
}

TEST_F(CharacterSelectTest, ItemInUseIsWrittenOnlyByUseAndFallsBackToTheFirstCell) {
  int changes = 0;
  // Counts change notifications, so the test can tell a real change from using the same item
  // again.
  picker->onCharacterChange.push_back([&] { ++changes; });
  // "cy" is left out on purpose: the end of the test needs a cell that is still locked.
  for (const char* id : {"ana", "bo"}) game::ProgressPrefs::SetEventCharacterUnlocked("PT-", id, 1);
  Open();  // no defaults and no stored id: the first cell is in use
  EXPECT_TRUE(Cell("ana").isInUse);
  EXPECT_EQ(changes, 0) << "using the item already in use is no change";

  Click("bo");
  // The test never wrote this key, so falling back to the first cell on opening also stored "ana",
  // and previewing "bo" left it alone.
  EXPECT_EQ(Stored(), "ana") << "a click only previews";
  EXPECT_TRUE(Cell("ana").isInUse);
  picker->OnPreviewUse();
  EXPECT_EQ(Stored(), "bo");
  EXPECT_TRUE(Cell("bo").isInUse);
  EXPECT_FALSE(Cell("ana").isInUse);
  EXPECT_EQ(changes, 1);
  // The event id joins "Game:", the picker's selectId and "CharacterSelect:" with the cell's id,
  // so pickers with different prefixes are counted apart.
  EXPECT_EQ(Events("Game:PT-CharacterSelect:bo"), 1);
  picker->OnPreviewUse();
  EXPECT_EQ(changes, 1);

  // Reset removes the key and moves the mark back to the first cell within the call, with no frame
  // in between. Unlike after opening, the key stays absent.
  picker->Reset();
  EXPECT_FALSE(prefs.HasKey("PT-InUseCharacter"));
  EXPECT_TRUE(Cell("ana").isInUse);
  EXPECT_FALSE(Cell("bo").isInUse);

  Click("cy");  // locked: Use does nothing
  picker->OnPreviewUse();
  EXPECT_FALSE(prefs.HasKey("PT-InUseCharacter"));
}

// The fallback to the first cell is for an absent id only. An id that matches no cell is kept as
// stored and leaves all cells unmarked.
TEST_F(CharacterSelectTest, StoredIdNoCellHasMarksNone) {
  prefs.SetString("PT-InUseCharacter", "gone");
  Open();
  for (CharacterSelectCell* c : picker->Cells()) EXPECT_FALSE(c->isInUse) << c->characterModel;
  EXPECT_EQ(Stored(), "gone");
}

TEST_F(CharacterSelectTest, SecondClickDropsTheFirstPreview) {
  Open();
  picker->OnCellClick(Cell("bo"));
  // No frame runs between the two clicks, so the load for "bo" is still pending. If it were not
  // dropped, two previews would end up under the parent.
  picker->OnCellClick(Cell("cy"));  // before bo's load is done
  Step(6);
  const auto& shown = picker->previewParent->children();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->name(), "chars/cy");
  Click("ana");
  int live = 0;
  // Destruction is deferred, so the replaced preview may still be listed among the children.
  // Counting those not pending gives the number really shown.
  for (engine::GameObject* o : picker->previewParent->children()) live += o->destroyPending() ? 0 : 1;
  EXPECT_EQ(live, 1);
}

TEST_F(CharacterSelectTest, MissingModelLogsAndLeavesTheShowAreaEmpty) {
  // Added without a registered template, and before Open so that the picker collects it with the
  // others.
  AddCell("nobody");
  Open();
  // Capture starts after opening, so the message found must come from the click.
  testsupport::LogCapture log;
  Click("nobody");
  EXPECT_TRUE(log.Contains("Character selection khong ton tai trong Resources/chars/nobody"));
  EXPECT_TRUE(picker->previewParent->children().empty());
}

TEST_F(CharacterSelectTest, RewardedAdUnlocksAndUsesTheCell) {
  struct Row {
    const char* name;
    AdScript script;
    bool unlocked;
  };
  const Row rows[] = {{"watched", AdScript{.outcome = AdShowEnd::Completed}, true},
                      {"no ad", AdScript{.fill = false}, false}};
  Open();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts with "cy" locked and nothing in use. Otherwise the second row would find the
    // unlock and the stored id the watched ad left behind.
    game::ProgressPrefs::SetEventCharacterUnlocked("PT-", "cy", 0);
    prefs.DeleteKey("PT-InUseCharacter");
    primary_.Release(AdKind::Rewarded);
    primary_.Script(AdKind::Rewarded, r.script);
    // The ads manager is renewed after the script is set, and the callback lets the helper run
    // frames itself.
    testsupport::FreshAdsManager([this](int n) { Step(n); });
    const long eventsBefore = Events("Game:PT-CharacterUnlock:cy");
    Click("cy");
    picker->OnPreviewUnlockWithAds();
    Step(12);
    EXPECT_EQ(picker->IsUnlocked("cy"), r.unlocked);
    // A completed ad both unlocks the cell and puts it in use, without a press on Use. With no ad
    // the key deleted above stays absent.
    EXPECT_EQ(Stored(), r.unlocked ? "cy" : "<none>");
    EXPECT_EQ(Events("Game:PT-CharacterUnlock:cy") - eventsBefore, r.unlocked ? 1 : 0);
    const auto toasts = Toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), CharacterSelect::kNoAdsToast), r.unlocked ? 0 : 1);
    Step(200);  // the toasts rise away
  }
}

TEST_F(CharacterSelectTest, EventCellLoadsItsSceneInsteadOfAnAd) {
  Open();
  // Set after opening, so the click below must read the event id from the cell at that moment.
  Cell("cy").eventId = "Other";
  Click("cy");
  {
    testsupport::LogCapture log;
    picker->OnPreviewUnlockWithAds();  // no scene controller in the scene
    EXPECT_TRUE(log.Contains("NOT FOUND SceneController in scene"));
  }
  scene().Create("Controller").AddComponent<game::SceneController>();
  Step(2);
  // Baseline for the check that the event path asks for no rewarded ad, even though it starts from
  // the same unlock call.
  const int shows = primary_.shows(AdKind::Rewarded);
  picker->OnPreviewUnlockWithAds();
  Step(240);
  // The scene is asked for again after the frames, since the load replaces the one the picker
  // lived in. Visiting the event's scene does not unlock the character by itself.
  EXPECT_EQ(scene().name(), "Other");
  EXPECT_EQ(primary_.shows(AdKind::Rewarded), shows);
  EXPECT_FALSE(game::ProgressPrefs::IsEventCharacterUnlocked("PT-", "cy"));
}

TEST_F(CharacterSelectTest, OpenHidesTheScreenBehindAndCloseBringsItBack) {
  engine::GameObject& modes = scene().Create("Modes", scene().Find("Canvas"));
  // Objects in this list are hidden while the picker is open and shown again when it closes.
  picker->listDisable.emplace_back(&modes);
  Open();
  EXPECT_TRUE(picker->gameObject().activeSelf());
  EXPECT_TRUE(picker->isInitialized);
  EXPECT_FALSE(modes.activeSelf());
  const std::size_t cells = picker->Cells().size();
  picker->Close();
  Step(2);
  EXPECT_FALSE(picker->gameObject().activeSelf());
  EXPECT_TRUE(modes.activeSelf());
  Open();  // a second opening keeps what the first set up
  // An unchanged count shows that the second opening does not collect the cells again and double
  // the list.
  EXPECT_EQ(picker->Cells().size(), cells);
  EXPECT_FALSE(modes.activeSelf());
}

}  // namespace
