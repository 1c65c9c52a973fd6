// The character picker: cells from a collection, a locked character shown as its icon with
// the event-only guide, an owned one as its model, and the selected-character slot written
// only when a character is used.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/pickers/CharacterResourceCollectionController.h"
#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/characters/Character.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::CharacterResourceCollectionController;
using game::SelectedCharacterResource;

// Name and description are made from the id: "bo" gives "The bo" and "bo sings high". With ads set
// to false the character can be had from an event only.
std::shared_ptr<game::CharacterResource> Resource(const std::string& id, bool ads = true) {
  auto r = std::make_shared<game::CharacterResource>();
  r->id = id;
  r->name = "The " + id;
  r->description = id + " sings high";
  r->canUnlockByAds = ads;
  return r;
}

// Builds a partner picker by hand over three characters: ana is the default, bo can be unlocked by
// an ad and cy only by an event. Tests open it, click cells and then compare three things: what is
// on show, the partner slot and the stored preferences.
class CollectionPickerTest : public testsupport::EngineTest {
 protected:
  CollectionPickerTest() {
    // The slot is static and outlives a test, so it is emptied here and again in the destructor.
    SelectedCharacterResource::Partner.reset();
    // One model template for each character, named by its id under Characters/, so that an owned
    // character has a model to show.
    for (const char* id : {"ana", "bo", "cy"})
      eng().templates().Register(std::string("Characters/") + id, [](engine::GameObject& o) { o.AddComponent<game::Character>(); });
    eng().templates().Register("cell", [](engine::GameObject& o) {
      auto& cell = o.AddComponent<game::CharacterSelectCell>();
      cell.image = &o.AddComponent<engine::ui::Image>();
    });
    auto collection = std::make_shared<game::CharacterResourceCollection>();
    collection->characterResources = {Resource("ana"), Resource("bo"), Resource("cy", false)};
    engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
    engine::GameObject& root = scene().Create(CharacterResourceCollectionController::kPartnerPicker, &canvas);
    // Switched off while its fields are filled in; each test starts it with Open.
    root.SetActive(false);
    picker = &root.AddComponent<CharacterResourceCollectionController>();
    // The prefix of this picker's stored keys, as in "PT-InUseCharacter", which keeps partners
    // apart from heroes.
    picker->selectId = "PT-";
    // With nothing stored, this is the character that opening puts in use.
    picker->listDefaultIds = {"ana"};
    picker->characterResourceTemplate = "cell";
    picker->collection = collection;
    picker->tParentIcon = &scene().Create("Cells", &root);
    picker->previewParent = &scene().Create("Show", &root);
    picker->imgCharacterAvatar = &engine::ui::CreatePanel(root, "Avatar", engine::Color::white(), 0);
    picker->guideText = &engine::ui::CreateText(root, "Guide", "", 20, engine::ui::TextAnchor::MiddleCenter);
    picker->tName = &engine::ui::CreateText(root, "Name", "", 20, engine::ui::TextAnchor::MiddleCenter);
    picker->tDescription = &engine::ui::CreateText(root, "Description", "", 20, engine::ui::TextAnchor::MiddleCenter);
  }
  ~CollectionPickerTest() override { SelectedCharacterResource::Partner.reset(); }

  // Throws for an unknown id, so a missing cell fails the test with its name and no null reference
  // is handed out.
  game::CharacterSelectCell& Cell(const std::string& id) {
    for (game::CharacterSelectCell* c : picker->Cells())
      if (c->characterModel == id) return *c;
    throw std::runtime_error("no cell " + id);
  }
  // Calls the click handler directly, then runs four frames so that the preview can settle before
  // the checks.
  void Click(const std::string& id) {
    picker->OnCellClick(Cell(id));
    Step(4);
  }
  std::string PartnerId() const {
    return SelectedCharacterResource::Partner && SelectedCharacterResource::Partner->resource
               ? SelectedCharacterResource::Partner->resource->id
               : "<none>";
  }

  // Declared before the installation that refers to it, so it is built first and destroyed last.
  // Both are in place before the constructor body makes the picker.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  CharacterResourceCollectionController* picker = nullptr;
};

TEST_F(CollectionPickerTest, CellsComeFromTheCollectionAndAnOwnedOneShowsItsModel) {
  picker->Open();
  Step(4);
  ASSERT_EQ(picker->Cells().size(), 3u);
  EXPECT_EQ(picker->Cells()[1]->characterName, "The bo");
  EXPECT_TRUE(Cell("ana").isInUse);
  // Written after the cells were built, so it is the click that finds bo owned and shows the model
  // in place of the icon.
  game::ProgressPrefs::SetEventCharacterUnlocked("PT-", "bo", 1);
  Click("bo");
  EXPECT_EQ(picker->tName->text(), "The bo");
  EXPECT_EQ(picker->tDescription->text(), "bo sings high");
  // Has to stop the test here, since the next line goes through the pointer.
  ASSERT_NE(picker->preview.get(), nullptr);
  EXPECT_NE(picker->preview->GetComponent<game::Character>(), nullptr);
  EXPECT_FALSE(picker->imgCharacterAvatar->gameObject().activeSelf());
  EXPECT_EQ(picker->guideText->text(), "");
}

TEST_F(CollectionPickerTest, LockedEventOnlyCharacterShowsItsIconAndTheGuide) {
  picker->Open();
  Step(4);
  // cy is neither a default nor unlocked, and has no ad offer, so the guide text takes the place
  // of a way to get it.
  Click("cy");
  EXPECT_EQ(picker->guideText->text(), CharacterResourceCollectionController::kEventOnlyGuide);
  EXPECT_TRUE(picker->imgCharacterAvatar->gameObject().activeSelf());
  EXPECT_FALSE(picker->previewParent->activeSelf());
  EXPECT_EQ(picker->preview.get(), nullptr);
  EXPECT_FALSE(picker->gButtonUnlockAds) << "no ad button was given; nothing to show";
}

TEST_F(CollectionPickerTest, OnlyUsingACharacterFillsThePartnerSlot) {
  picker->Open();
  Step(4);
  const std::string afterOpen = PartnerId();
  EXPECT_EQ(afterOpen, "ana") << "opening uses the character in use";
  Click("cy");  // a locked preview
  // bo is still locked at this point, so this click too gives only a preview.
  Click("bo");
  EXPECT_EQ(PartnerId(), "ana") << "clicks write no slot";
  EXPECT_EQ(prefs.GetString("PT-InUseCharacter", ""), "ana");
  game::ProgressPrefs::SetEventCharacterUnlocked("PT-", "bo", 1);
  // Now that bo is owned, it is clicked again to become the previewed character. OnPreviewUse then
  // writes both the partner slot and the stored id, which must agree.
  Click("bo");
  picker->OnPreviewUse();
  EXPECT_EQ(PartnerId(), "bo");
  EXPECT_EQ(prefs.GetString("PT-InUseCharacter", ""), "bo");
}

TEST_F(CollectionPickerTest, MissingCollectionGivesAnEmptyRowAndOneError) {
  // Without a collection the picker turns to the resource path, which leads nowhere. The single
  // error must name that path, and opening must still finish with no cells.
  picker->collection = nullptr;
  picker->collectionResourcePath = "chars/nowhere.json";
  testsupport::LogCapture log;
  picker->Open();
  Step(4);
  EXPECT_TRUE(picker->Cells().empty());
  EXPECT_EQ(log.Count("chars/nowhere.json"), 1);
}

}  // namespace
