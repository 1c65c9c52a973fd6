// The note-skin picker screen: "Unlock (ad)" only for a locked skin an ad can unlock, a
// preview of any height kept inside its window, and its skins' icons fetched while it loads.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "battle/skins/ListNoteSelect.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "battle/skins/PickerStage.h"
#include "battle/skins/NoteThemeData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/ui/popups/PopupFixture.h"
#include "platform/files/DataFolders.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

class NoteSkinPickerTest : public testsupport::PopupTest {
 protected:
  NoteSkinPickerTest() : install_(prefs_) {}
  // The store must outlive its installation, so it is declared first and destroyed last.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
};

TEST_F(NoteSkinPickerTest, UnlockIsOfferedOnlyForALockedSkinAnAdCanUnlock) {
  auto& picker = scene().Create("Picker").AddComponent<game::ListNoteSelect>();
  auto& cell = scene().Create("Cell").AddComponent<game::CharacterSelectCell>();
  cell.characterModel = "gem-note";
  EXPECT_FALSE(game::NoteSkinPickerScreen::OffersUnlock(picker)) << "nothing selected";
  // The selection is set by hand, so the rule is tested without loading a skin list or running a
  // frame.
  picker.selectedCell = &cell;
  struct Case {
    bool owned, byAds, offered;
  };
  // Of the four combinations only "not owned and unlockable by ads" offers the button.
  for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}, Case{true, false, false}}) {
    // Ownership lives in the preferences and lasts from case to case, so it is written each time,
    // including back to 0.
    game::ProgressPrefs::SetEventCharacterUnlocked(game::ListNoteSelect::kSelectId, "gem-note", c.owned ? 1 : 0);
    cell.canUnlockByAds = c.byAds;
    EXPECT_EQ(game::NoteSkinPickerScreen::OffersUnlock(picker), c.offered) << "owned " << c.owned << " by ads " << c.byAds;
  }
}

TEST_F(NoteSkinPickerTest, ACellsLockSitsInsideTheCellAndOffItsIcon) {
  game::RegisterNoteSkinPicker(eng().scenes());
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  engine::GameObject* cell = eng().templates().Instantiate(game::kNoteSkinCellTemplate, &canvas);
  ASSERT_NE(cell, nullptr);
  engine::ui::RectOf(*cell).SetAnchoredPosition({0, 0});
  // The layout needs frames to settle before the screen rectangles are read.
  Step(2);
  engine::GameObject* lock = cell->Find("Lock");
  engine::GameObject* icon = cell->Find("Icon");
  ASSERT_TRUE(lock && icon);
  const engine::Rect box = engine::ui::RectOf(*cell).screenRect();
  const engine::Rect l = engine::ui::RectOf(*lock).screenRect();
  const engine::Rect i = engine::ui::RectOf(*icon).screenRect();
  EXPECT_TRUE(l.x >= box.x && l.y >= box.y && l.x + l.width <= box.x + box.width && l.y + l.height <= box.y + box.height);
  // Two rectangles are apart when one lies wholly to the left, right, above or below the other;
  // touching edges count as apart.
  const bool apart = l.x >= i.x + i.width || i.x >= l.x + l.width || l.y >= i.y + i.height || i.y >= l.y + l.height;
  EXPECT_TRUE(apart) << "the lock covers the skin's picture";
}

// Each skin's icon is cut from its sheet: a load of the picker in the background decodes the
// sheets on the picture workers, so they are in (held under their files) before the picker's
// first frame, which then decodes none of them.
TEST_F(NoteSkinPickerTest, ALoadOfThePickerFetchesItsSkinsSheetsAhead) {
  game::RegisterNoteSkinPicker(eng().scenes());
  const auto sheets = game::ListNoteResourceCollection::IconPictures(platform::InstalledAssetsFolder());
  // With fewer than two sheets the checks below would prove little, so the test stops here.
  ASSERT_GE(sheets.size(), 2u) << "the installed skins";
  auto op = eng().scenes().LoadSceneAsync(std::string(game::kNoteSkinPickerScene));
  // Step() advances the load on this thread while the sleep gives the picture workers time to
  // decode. The limit of 5000 rounds ends a stuck load after five seconds or more, and the
  // assertion after the loop reports it.
  for (int i = 0; i < 5000 && !op->isDone(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(op->isDone());
  // The cache is asked by resolved and normalised path, so each sheet name must be converted the
  // same way or Contains() would miss it.
  engine::TextureCache& textures = rs_.textures();
  for (const std::string& sheet : sheets)
    EXPECT_TRUE(textures.Contains(textures.Resolve(sheet).lexically_normal().string())) << sheet << " in before the first frame";
  // Taken after the load and before the picker's first frames, so any later increase is a decode
  // made by the picker itself.
  const std::size_t before = textures.decodeCount();
  Step(3);  // the picker lists its cells
  EXPECT_EQ(textures.decodeCount(), before) << "nothing decoded as the picker started";
  // An entry in the cache may still be a placeholder, so each sheet must also hold its real
  // picture.
  for (const std::string& sheet : sheets) EXPECT_FALSE(textures.Get(sheet)->placeholder()) << sheet;
}

TEST_F(NoteSkinPickerTest, APreviewOfAnyHeightIsFittedInsideItsWindow) {
  engine::GameObject& camObject = scene().Create("Main Camera");
  camObject.transform().SetLocalPosition({0, 0, -10});
  auto& camera = camObject.AddComponent<engine::Camera>();
  // An orthographic size of 5 is half the view's height, so the camera sees 10 world units from
  // bottom to top.
  camera.orthographicSize = 5;
  engine::ui::RectTransform& window =
      engine::ui::CreateRect(engine::ui::CreateCanvas("Canvas").gameObject(), "Window");
  window.Place({0.5f, 1}, {300, 200}, {0, -200});  // the upper middle of the screen
  engine::GameObject& stand = scene().Create("Stand");
  auto& fit = stand.AddComponent<game::FitPreviewInto>();
  fit.camera = &camera;
  fit.window = &window;

  // One preview is too tall, one too wide, and one so small that only the scale limit stops it
  // from growing.
  for (const engine::Vec2 size : {engine::Vec2{1, 9}, engine::Vec2{8, 0.5f}, engine::Vec2{0.2f, 0.2f}}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    engine::GameObject& preview = scene().Create("Preview", &stand);
    engine::GameObject& tall = scene().Create("Note", &preview);
    tall.transform().SetLocalPosition({0.5f, 3, 0});  // off centre, like a long note above its lane
    auto& sprite = tall.AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = size;
    // The pivot is at the bottom centre, so the 1 x 9 note at height 3 reaches from 3 to 12 before
    // fitting, well past the camera's top edge at 5. Fitting must therefore move the preview as
    // well as shrink it.
    sprite.sprite = engine::Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0}, 100);
    Step(3);
    const engine::Rect target = fit.WindowInWorld();
    // An empty target would make the comparisons below meaningless, so it ends the test.
    ASSERT_GT(target.width, 0);
    const engine::Rect drawn = sprite.bounds();
    // The small tolerance absorbs float error from scaling and moving; all four edges are checked.
    EXPECT_GE(drawn.x, target.x - 1e-3f);
    EXPECT_GE(drawn.y, target.y - 1e-3f);
    EXPECT_LE(drawn.x + drawn.width, target.x + target.width + 1e-3f);
    EXPECT_LE(drawn.y + drawn.height, target.y + target.height + 1e-3f);
    EXPECT_LE(stand.transform().localScale().x, fit.maxScale + 1e-4f);
    // The old preview must be gone before the next one is added to the same stand, or both would
    // count towards the fit. The extra step lets the destruction take effect.
    engine::Destroy(&preview);
    Step(1);
  }
}

}  // namespace
