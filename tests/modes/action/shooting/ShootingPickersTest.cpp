// The gun picker, the weapon picker, the guns' config and --gun.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "modes/action/shooting/guns/GunCommandLine.h"
#include "modes/action/shooting/guns/GunsConfig.h"
#include "modes/action/shooting/guns/PickerPanels.h"
#include "modes/action/shooting/guns/SelectGunController.h"
#include "modes/action/shooting/guns/WeaponProperty.h"
#include "modes/action/shooting/guns/WeaponSelect.h"
#include "modes/action/shooting/guns/WeaponSelectCell.h"
#include "modes/action/shooting/guns/WeaponStand.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::ProgressPrefs;
using game::SelectGunController;
using game::WeaponSelect;
using game::WeaponSelectCell;

constexpr const char* kGunKey = "current_gun_id";

game::GunsConfig ThreeGuns() {
  return game::GunsConfig::Parse(R"({"guns": [{"gunID": "gun-1"}, {"gunID": "gun-2"}, {"gunID": "gun-3"}]})");
}

class PickerTest : public testsupport::EngineTest {
 protected:
  // The gun in use lives in two places, the stored preference and the value in memory. Both are
  // reset, so that a later HasKey on the key tells whether the case itself stored something.
  PickerTest() {
    platform::Prefs().DeleteKey(kGunKey);
    ProgressPrefs::currentGunId() = "gun-1";
  }
  // Reads the value in memory back from the preferences, so a gun that a case set without storing
  // it does not reach the next test.
  ~PickerTest() override { ProgressPrefs::currentGunId() = ProgressPrefs::GetCurrentGunId(); }

  // Puts together just the parts the picker's logic needs, without the full panel that
  // BuildGunPicker makes. The config is set before Show, which is where the guns are made.
  SelectGunController& GunPicker(game::GunsConfig config) {
    engine::GameObject& panel = scene().Create("GunPicker");
    auto& picker = panel.AddComponent<SelectGunController>();
    picker.gunsConfig = std::move(config);
    picker.container = &scene().Create("Stand", &panel);
    picker.btnSelectGun = &scene().Create("Select", &panel);
    // Stands in for the advertisement and answers at once. It counts failed ones too, and adPays
    // is read when the ad is shown, so a case can change the outcome between two selections.
    picker.showRewardedAd = [this](SelectGunController::Action success, SelectGunController::Action fail) {
      ++adsShown;
      if (adPays) success();
      else if (fail) fail();
    };
    return picker;
  }
  bool SelectShown(const SelectGunController& p) const { return p.btnSelectGun->activeSelf(); }

  bool adPays = true;
  int adsShown = 0;
};

TEST_F(PickerTest, TheGunPickerOpensOnTheCurrentGunWithoutItsSelectButton) {
  ProgressPrefs::currentGunId() = "gun-2";
  SelectGunController& picker = GunPicker(ThreeGuns());
  picker.Show();
  EXPECT_EQ(picker.gunCount, 3);
  EXPECT_EQ(picker.ShownGunId(), "gun-2");
  EXPECT_FALSE(SelectShown(picker));
  // Opening the picker a second time must use the guns from the first time; making them again
  // would give 6 entries in the list.
  picker.Hide();
  picker.Show();  // the guns are made once
  EXPECT_EQ(picker.listGuns.size(), 3u);
}

// With gun-1 in use, a step back from it wraps to gun-3 and a step on returns to gun-1. The select
// button goes away whenever the gun in use is shown, as there is nothing to choose.
TEST_F(PickerTest, TheArrowsWrapAtBothEndsAndOfferOnlyOtherGuns) {
  SelectGunController& picker = GunPicker(ThreeGuns());
  picker.Show();
  struct Step {
    bool next;
    const char* shown;
    bool selectShown;
  } steps[] = {{false, "gun-3", true}, {true, "gun-1", false}, {true, "gun-2", true}, {true, "gun-3", true},
               {true, "gun-1", false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    if (s.next) picker.NextGun();
    else picker.PrevGun();
    EXPECT_EQ(picker.ShownGunId(), s.shown);
    EXPECT_EQ(SelectShown(picker), s.selectShown);
    // Counts the active gun objects, since the right id alone would not reveal an earlier gun left
    // visible behind the new one.
    int shown = 0;
    for (const auto& gun : picker.listGuns) shown += gun->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(PickerTest, APaidAdMakesTheShownGunCurrentAndStoresItAFailedOneChangesNothing) {
  SelectGunController& picker = GunPicker(ThreeGuns());
  picker.Show();
  picker.NextGun();
  // The failed ad comes first, while nothing is stored yet. The value in memory, the preference
  // and the button must all be as before, and the same gun can then be tried again.
  adPays = false;
  picker.SelectGun();
  EXPECT_EQ(ProgressPrefs::currentGunId(), "gun-1");
  EXPECT_FALSE(platform::Prefs().HasKey(kGunKey));
  EXPECT_TRUE(SelectShown(picker));
  adPays = true;
  picker.SelectGun();
  // Both attempts showed an ad, so a failure does not block the next one.
  EXPECT_EQ(adsShown, 2);
  EXPECT_EQ(ProgressPrefs::currentGunId(), "gun-2");
  EXPECT_EQ(platform::Prefs().GetString(kGunKey), "gun-2");
  EXPECT_FALSE(SelectShown(picker));
}

TEST_F(PickerTest, AnEmptyGunListLeavesAnEmptyPickerWhoseActionsDoNothing) {
  // Three ways to end up without guns: an empty list, text that cannot be parsed, and an entry
  // without a gunID, which is dropped. Each must lead to the same empty picker and not to an
  // error.
  for (const char* json : {R"({"guns": []})", "not json", R"({"guns": [{"name": "no id"}]})"}) {
    SCOPED_TRACE(json);
    SelectGunController& picker = GunPicker(game::GunsConfig::Parse(json));
    picker.Show();
    picker.NextGun();
    picker.PrevGun();
    picker.SelectGun();
    EXPECT_EQ(picker.gunCount, 0);
    EXPECT_EQ(picker.ShownGunId(), "");
    EXPECT_FALSE(SelectShown(picker));
    // SelectGun has to stop before the ad when there is no gun, or the player would watch one for
    // nothing.
    EXPECT_EQ(adsShown, 0);
    engine::Destroy(&picker.gameObject());
    Step();
  }
}

TEST_F(PickerTest, TheGunsConfigFindsGunsByIdAndKeepsItsValues) {
  const game::GunsConfig config = game::GunsConfig::Parse(
      R"({"guns": [{"gunID": "a", "sound": "Audio/a", "gunLocalPosition": [1, 2, 3], "sightMaxX": 2}, {"gunID": "b"}]})");
  ASSERT_NE(config.GetGunByID("a"), nullptr);
  EXPECT_EQ(config.GetGunByID("a")->sound, "Audio/a");
  EXPECT_EQ(config.GetGunByID("a")->gunLocalPosition.z, 3);
  EXPECT_EQ(config.GetGunByID("a")->sightMaxX, 2);
  // Gun b gives nothing but its id, so its rotation has to come from the defaults.
  EXPECT_EQ(config.GetGunByID("b")->gunBaseRotation.y, -20);  // the defaults
  EXPECT_EQ(config.GetGunByID("c"), nullptr);
  // The ids are listed in the order of the config; the message for an unknown gun is built on such
  // a list.
  EXPECT_EQ(config.KnownIds(), "a, b");
}

TEST_F(PickerTest, TheGunOptionPlaysAKnownGunWithoutStoringItAndNamesTheGunsOtherwise) {
  const game::GunsConfig config = ThreeGuns();
  // An empty string means success, any other text is the problem to report. The gun changes in
  // memory alone, so the choice holds for this run and the player's stored gun is untouched.
  EXPECT_EQ(game::UseGunFromCommandLine("gun-3", config), "");
  EXPECT_EQ(ProgressPrefs::currentGunId(), "gun-3");
  EXPECT_FALSE(platform::Prefs().HasKey(kGunKey));
  const std::string problem = game::UseGunFromCommandLine("gun-9", config);
  EXPECT_NE(problem.find("gun-9"), std::string::npos);
  EXPECT_NE(problem.find("gun-1, gun-2, gun-3"), std::string::npos);
  // The unknown id leaves the gun from the earlier call in use instead of falling back to some
  // other one.
  EXPECT_EQ(ProgressPrefs::currentGunId(), "gun-3");
}

// How much of the panel under its lowest shown part is left empty, in canvas units: the
// panel's own children as they are placed inside it (the corner close button aside).
float EmptyBelow(engine::GameObject& root) {
  engine::GameObject* panel = root.Find("Panel");
  // -1 fails the callers' check for at least 0, so a missing panel is noticed without a separate
  // assertion.
  if (!panel) return -1;
  const engine::Rect box = engine::ui::RectOf(*panel).rect();
  // Starts at the panel's top edge and moves down with each part. A panel with no visible part
  // thus returns its whole height, which fails the limit if it is above 100.
  float lowest = box.y + box.height;
  for (std::size_t i = 0; i < panel->childCount(); ++i) {
    engine::GameObject* child = panel->GetChild(i);
    if (!child || !child->activeSelf() || child->name() == "Close") continue;
    const engine::ui::RectTransform& r = engine::ui::RectOf(*child);
    // Works out each child's place from its anchors, pivot and size. The pivot's height plus the
    // rectangle's own y gives the bottom edge in the panel's space: with the panel's bottom at
    // -300 and a child's lowest edge at -240, 60 units are bare. A child hanging over the bottom
    // gives a negative result.
    const engine::ui::RectPlacement at =
        engine::ui::PlaceRect(box, r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(), r.sizeDelta());
    lowest = std::min(lowest, at.pivotPosition.y + at.rect.y);
  }
  return lowest - box.y;
}

// A panel fits its parts: whatever state it is in, at most this much of its bottom is bare.
constexpr float kMostEmptyBelow = 100;

TEST_F(PickerTest, TheGunPanelShowsTheInUsePlateWhereTheSelectButtonWouldBeAndLeavesNoBareBottom) {
  engine::GameObject& canvas = scene().Create("Canvas");
  // Uses the real panel, because its layout and the plate for the gun in use are what is tested.
  SelectGunController& picker = game::BuildGunPicker(canvas);
  picker.gunsConfig = ThreeGuns();
  picker.showRewardedAd = [](SelectGunController::Action success, SelectGunController::Action) { success(); };
  picker.Show();
  struct Step {
    const char* action;
    // Follows the gun in use: gun-1 at first, so "next" offers gun-2. "select" makes gun-2 current
    // and removes the button, "prev" offers gun-1 again, and "next" returns to the current gun-2.
    bool selectShown;
  } steps[] = {{"open", false}, {"next", true}, {"select", false}, {"prev", true}, {"next", false}};
  for (const Step& step : steps) {
    const std::string action = step.action;
    if (action == "next") picker.NextGun();
    if (action == "prev") picker.PrevGun();
    if (action == "select") picker.SelectGun();
    SCOPED_TRACE(action + " to " + picker.ShownGunId());
    ASSERT_NE(picker.inUseMark.get(), nullptr);
    EXPECT_EQ(picker.btnSelectGun->activeSelf(), step.selectShown);
    EXPECT_EQ(picker.inUseMark->activeSelf(), !step.selectShown);
    // Measured in every state, since button and plate take turns at the bottom and either could
    // leave a gap. The lower limit of 0 catches a part that sticks out below the panel.
    EXPECT_LE(EmptyBelow(picker.gameObject()), kMostEmptyBelow);
    EXPECT_GE(EmptyBelow(picker.gameObject()), 0);
  }
}

// The plate is not simply the opposite of the button: without any gun, both have to be hidden.
TEST_F(PickerTest, AnEmptyGunPanelShowsNeitherTheSelectButtonNorTheInUsePlate) {
  engine::GameObject& canvas = scene().Create("Canvas");
  SelectGunController& picker = game::BuildGunPicker(canvas);
  picker.gunsConfig = game::GunsConfig::Parse(R"({"guns": []})");
  picker.Show();
  EXPECT_FALSE(picker.btnSelectGun->activeSelf());
  ASSERT_NE(picker.inUseMark.get(), nullptr);
  EXPECT_FALSE(picker.inUseMark->activeSelf());
}

// The weapon picker ---------------------------------------------------------------------------------

class WeaponPickerTest : public testsupport::EngineTest {
 protected:
  // Preferences outlast a single case, so the unlocks and the weapon in use are deleted before the
  // picker is built. The unlock keys use the display names with spaces, while the ids in the
  // config have dashes; a key made from the id would clear nothing.
  WeaponPickerTest() {
    for (const char* name : {"foam blaster", "bubble rifle", "spark pistol"})
      platform::Prefs().DeleteKey(WeaponSelect::UnlockKey(name));
    platform::Prefs().DeleteKey(WeaponSelect::kInUseKey);
    engine::GameObject& canvas = scene().Create("Canvas");
    game::WeaponList list = game::WeaponList::Parse(
        R"({"defaults": ["foam-blaster"], "weapons": [{"id": "foam-blaster"}, {"id": "bubble-rifle"}, {"id": "spark-pistol", "coin": 0}]})");
    picker = &game::BuildWeaponPicker(canvas, list);
    picker->showRewardedAd = [this](WeaponSelect::Action success, WeaponSelect::Action fail) {
      // Answers at once, like the gun picker's ad, but without counting. Here the failure has a
      // visible result, the toast, and the cases check that instead.
      if (adPays) success();
      else fail();
    };
    picker->showToast = [this](const std::string& text) { toasts.push_back(text); };
    picker->sendEvent = [this](std::string_view e) { events.emplace_back(e); };
  }
  WeaponSelectCell& Cell(std::size_t i) { return *picker->Cells().at(i); }
  // A missing key reads as 0, the same as locked, so a weapon that was never unlocked needs no
  // entry.
  int Unlocked(const char* name) { return platform::Prefs().GetInt(WeaponSelect::UnlockKey(name), 0); }

  WeaponSelect* picker = nullptr;
  bool adPays = true;
  std::vector<std::string> toasts, events;
};

TEST_F(WeaponPickerTest, OpeningUnlocksTheDefaultsOnceAndSelectsTheWeaponInUse) {
  picker->Open();
  ASSERT_EQ(picker->Cells().size(), 3u);
  EXPECT_EQ(Unlocked("foam blaster"), 1);
  EXPECT_EQ(picker->selectedCell.get(), &Cell(0));
  EXPECT_TRUE(Cell(0).isInUse);
  EXPECT_FALSE(Cell(0).isLock);
  EXPECT_TRUE(Cell(1).isLock);
  EXPECT_EQ(picker->GetWeapon(), Cell(0).weaponModel.get());
  // Reopened after the default lost its unlock: the defaults are not written again.
  platform::Prefs().SetInt(WeaponSelect::UnlockKey("foam blaster"), 0);
  picker->Close();
  picker->Open();
  // The unlock was taken away by hand, so a 0 here proves that the second opening did not write
  // the defaults again. The weapon is still selected, as that follows the weapon in use and not
  // the unlock.
  EXPECT_EQ(Unlocked("foam blaster"), 0);
  EXPECT_EQ(picker->selectedCell.get(), &Cell(0));
}

TEST_F(WeaponPickerTest, AnAdUnlocksAndUsesTheSelectedWeaponAFailedAdShowsTheToast) {
  picker->Open();
  // Set directly, because a click on a cell does not select it.
  picker->selectedCell = &Cell(1);
  adPays = false;
  picker->OnPreviewUnlockWithAds();
  EXPECT_EQ(Unlocked("bubble rifle"), 0);
  EXPECT_EQ(toasts, std::vector<std::string>{WeaponSelect::kNoAdsToast});
  adPays = true;
  // One paid ad does two things: it unlocks the weapon and puts it in use, which takes the mark
  // from the previous cell.
  picker->OnPreviewUnlockWithAds();
  EXPECT_EQ(Unlocked("bubble rifle"), 1);
  EXPECT_EQ(picker->InUseWeapon(), "bubble rifle");
  EXPECT_TRUE(Cell(1).isInUse);
  EXPECT_FALSE(Cell(0).isInUse);
  // Exactly one event after both tries: the failed ad sent none, and using the weapon right after
  // its unlock adds no select event of its own.
  EXPECT_EQ(events, std::vector<std::string>{"Game:WeaponUnlock:bubble rifle"});
  picker->selectedCell = &Cell(0);
  // The weapon is unlocked already, so it changes without an ad and reports a select event, not an
  // unlock.
  picker->OnPreviewUse();
  EXPECT_EQ(picker->InUseWeapon(), "foam blaster");
  EXPECT_EQ(events.back(), "Game:WeaponSelect:foam blaster");
}

TEST_F(WeaponPickerTest, TheControlsFollowTheSelectedWeaponsState) {
  picker->Open();
  // A locked weapon of no price is offered for an ad, never for coins.
  picker->OnWeaponUse(&Cell(2));
  EXPECT_TRUE(picker->gButtonUnlockAds->activeSelf());
  EXPECT_FALSE(picker->gButtonUnlockCoin->activeSelf());
  EXPECT_FALSE(picker->gButtonUse->activeSelf());
  EXPECT_EQ(picker->tName->text(), "spark pistol");
}

TEST_F(WeaponPickerTest, WithoutASelectedWeaponTheActionsDoNothing) {
  // No cells: nothing to select.
  for (WeaponSelectCell* cell : picker->Cells()) cell->gameObject().SetActive(false);
  picker->Open();
  EXPECT_EQ(picker->selectedCell.get(), nullptr);
  picker->OnPreviewUse();
  picker->OnPreviewUnlockWithAds();
  // A null cell reported as unlocked must be ignored too: no event, no toast, and no weapon in
  // use.
  picker->OnCellUnlock(nullptr, true);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(picker->GetWeapon(), nullptr);
}

TEST_F(WeaponPickerTest, ACellClickChangesNothing) {
  picker->Open();
  Cell(1).OnClick();
  EXPECT_EQ(picker->selectedCell.get(), &Cell(0));
  EXPECT_EQ(picker->InUseWeapon(), "foam blaster");
}

// Checks that the stand follows the weapon in use through each change: on opening, after an unlock
// by ad, after a mere click and after going back to an unlocked weapon.
TEST_F(WeaponPickerTest, TheStandHoldsUpTheWeaponInUseWithItsDescription) {
  // Each weapon model gets a picture of its own, so the stand's can be told apart.
  std::vector<engine::SpritePtr> pictures;
  for (WeaponSelectCell* cell : picker->Cells()) {
    // Sprites are compared by pointer, so an empty one for each weapon is enough to tell them
    // apart.
    pictures.push_back(std::make_shared<engine::Sprite>());
    cell->weaponModel->GetComponent<engine::ui::Image>()->sprite = pictures.back();
    cell->weaponModel->GetComponent<game::WeaponProperty>()->description = "about " + cell->GetDisplayName();
  }
  auto* stand = picker->tWeaponShow->GetComponentInParent<game::WeaponStand>();
  ASSERT_NE(stand, nullptr);
  // Returns nothing on purpose, as ASSERT_NE needs a function without a result. A failed assertion
  // leaves just this helper, and the case goes on with its next step.
  auto shows = [&](std::size_t i) {
    SCOPED_TRACE(Cell(i).GetDisplayName());
    ASSERT_NE(stand->picture.get(), nullptr);
    EXPECT_TRUE(stand->picture->gameObject().activeInHierarchy());
    EXPECT_EQ(stand->picture->sprite, pictures[i]);
    EXPECT_EQ(stand->description->text(), "about " + Cell(i).GetDisplayName());
    EXPECT_TRUE(picker->gInUse->activeSelf());  // the "in use" plate where the controls would be
  };
  picker->Open();
  shows(0);
  picker->selectedCell = &Cell(1);
  picker->OnPreviewUnlockWithAds();  // unlocked and used
  shows(1);
  Cell(2).OnClick();  // a click alone changes nothing, on the stand either
  shows(1);
  picker->selectedCell = &Cell(0);
  picker->OnPreviewUse();
  shows(0);
}

TEST_F(WeaponPickerTest, TheWeaponPanelLeavesNoBareBottomAndAModelWithoutAPictureLeavesTheStandEmpty) {
  picker->Open();
  EXPECT_LE(EmptyBelow(picker->gameObject()), kMostEmptyBelow);
  EXPECT_GE(EmptyBelow(picker->gameObject()), 0);
  // Swaps the plate for the ad control, the other state in which the panel's bottom is measured.
  picker->OnWeaponUse(&Cell(2));  // locked: the ad control instead of the plate
  EXPECT_TRUE(picker->gButtonUnlockAds->activeSelf());
  EXPECT_FALSE(picker->gInUse->activeSelf());
  EXPECT_LE(EmptyBelow(picker->gameObject()), kMostEmptyBelow);
  auto* stand = picker->tWeaponShow->GetComponentInParent<game::WeaponStand>();
  ASSERT_NE(stand, nullptr);
  Cell(2).weaponModel->GetComponent<engine::ui::Image>()->sprite = nullptr;
  // Shown again by hand after the picture was removed, since changing the model's sprite does not
  // call the stand. A model without a picture hides the image object, so no blank rectangle is
  // left.
  stand->Show(Cell(2).weaponModel.get());
  EXPECT_FALSE(stand->picture->gameObject().activeSelf());
  // With no model at all the description is cleared as well, or the text of the last weapon would
  // remain under an empty stand.
  stand->Show(nullptr);
  EXPECT_FALSE(stand->picture->gameObject().activeSelf());
  EXPECT_EQ(stand->description->text(), "");
}

TEST(WeaponNames, TheDisplayNameHasSpacesForDashes) {
  // All dashes are replaced, including the one before the single letter. The result matters beyond
  // the label, because unlock keys and events carry this name.
  EXPECT_EQ(game::WeaponProperty::DisplayName("confetti-cannon-x"), "confetti cannon x");
  EXPECT_EQ(game::WeaponProperty::DisplayName(""), "");
}

}  // namespace
