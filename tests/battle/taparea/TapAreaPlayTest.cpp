// Tap areas during play: ChangeTapArea, the group-note buttons, the layer orders and the beat.
#include <gtest/gtest.h>

#include "battle/notes/NoteRef.h"
#include "battle/taparea/TapAreaFixture.h"
#include "battle/taparea/TapAreaGroupButton.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"

namespace {

using taptest::TapAreaTest;

// Checks tap areas once the battle is running: swapping one for another, the change hook, the
// buttons for linked notes, sorting orders and the beat glow. Tests load a tap area first, then
// act on the controller and look at both its references and the objects left in the world, since a
// swap must update the two together. The group-button tests skip loading and put notes straight
// into the controller's pools, which is where it looks for linked notes.
TEST_F(TapAreaTest, ChangeTapAreaTwiceLeavesOneRow) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    gc->isNoteDownToUp = mirrored;
    Load();
    engine::GameObject* original = gc->tTapArea.get();
    ASSERT_NE(original, nullptr);
    // Moved away from where loading put it, so the same height on the new tap area proves that it
    // was taken from the old one.
    original->transform().SetPosition({0, -2.5f, 0});
    gc->ChangeTapArea("test-skin/TapArea");
    // The second swap replaces an area that a swap made, which would leave an extra row if only
    // loaded areas were removed.
    gc->ChangeTapArea("test-skin/TapArea");
    // Lets pending destruction finish before the objects in the world are counted.
    Step();
    const int rows = mirrored ? 2 : 1;
    EXPECT_EQ(TapAreasOnBeatList(), rows);
    EXPECT_EQ(static_cast<int>(world().FindObjectsOfType<game::TapAreaController>().size()), rows);
    engine::GameObject* first = gc->tTapArea.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "test-skin/TapArea");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->transform().position().y, -2.5f) << "at the old tap area's place";
    // In this template the 0.5 scale sits on the lane sprites, so the root is expected at 1.
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1) << "the template's own scale";
    ASSERT_EQ(gc->listTouchEffect.size(), 4u);
    // The effect list must be gathered again from the new row, or presses would animate the
    // replaced one.
    for (const auto& effect : gc->listTouchEffect) EXPECT_TRUE(effect.get()->gameObject().IsChildOf(*first));
    if (mirrored) {
      ASSERT_NE(gc->tTapArea2.get(), nullptr);
      EXPECT_FLOAT_EQ(gc->tTapArea2.get()->transform().position().y, gc->tapArea2PosY);
      for (const auto& effect : gc->listNoteTargetEffect)
        EXPECT_TRUE(effect.get()->gameObject().IsChildOf(*gc->tTapArea2.get()));
    }
    // The next pass loads on the same controller and counts again, so nothing of this one may
    // remain.
    for (auto* tap : world().FindObjectsOfType<game::TapAreaController>()) engine::Destroy(&tap->gameObject());
    Step();
  }
}

TEST_F(TapAreaTest, ChangeTapAreaToAnUnknownTemplateChangesNothing) {
  Load();
  engine::GameObject* before = gc->tTapArea.get();
  testsupport::LogCapture logs;
  // The template has to be looked up before the current tap area is given up: the old one stays in
  // place and on the beat list.
  gc->ChangeTapArea("no/such/template");
  EXPECT_EQ(gc->tTapArea.get(), before);
  EXPECT_TRUE(logs.Contains("no tap-area template"));
  EXPECT_EQ(TapAreasOnBeatList(), 1);
}

TEST_F(TapAreaTest, TheChangeHookRunsAfterLoadAndChange) {
  class Counting : public looptest::LoopController {
   public:
    int changes = 0;
    void OnTapAreaChanged() override { ++changes; }
  };
  auto& counting = scene().Create("Counting").AddComponent<Counting>();
  counting.defaultTapAreaTemplate = "test/TapArea";
  counting.StartRoutine(counting.LoadTapArea());
  // Loading is a routine and needs frames before the hook has run, while ChangeTapArea has called
  // it by the time it returns, so the second count needs no step.
  Step(2);
  EXPECT_EQ(counting.changes, 1);
  counting.ChangeTapArea("test/TapArea");
  EXPECT_EQ(counting.changes, 2);
}

// Adds the button component with a left and a right group, and helpers that place notes where the
// controller searches for linked ones.
class GroupButtonTest : public TapAreaTest {
 protected:
  GroupButtonTest() {
    eng().templates().Register("test/GroupButtons", [](engine::GameObject& o) {
      auto& buttons = o.AddComponent<game::TapAreaGroupButton>();
      buttons.groupButtonLeft = &o.scene().Create("Left", &o);
      buttons.groupButtonRight = &o.scene().Create("Right", &o);
    });
    // Kept as a raw pointer; a test that destroys the component must not use it, or LeftShown and
    // RightShown, afterwards.
    buttons = eng().templates().Instantiate("test/GroupButtons")->GetComponent<game::TapAreaGroupButton>();
  }

  /// A short note in use at world height `y` in `lane`, linked to a partner when `linked`.
  game::BoxBase& NoteAt(float y, int lane, bool linked) {
    engine::GameObject& o = scene().Create("note", container);
    auto& box = o.AddComponent<game::BoxBase>();
    o.transform().SetPosition({0, y, 0});
    box.lane = lane;
    if (linked) box.relationshipBox = game::NoteRef::To(&partner());
    // A note is found through the pool's in-use list; being in the scene is not enough.
    gc->boxSquarePool.AddInUse(o);
    return box;
  }
  // Made on first use and shared by the linked notes. It enters no pool, so it does not count as a
  // note near the line itself.
  game::BoxBase& partner() {
    if (!partner_) partner_ = &scene().Create("partner").AddComponent<game::BoxBase>();
    return *partner_;
  }
  bool LeftShown() const { return buttons->groupButtonLeft.get()->activeSelf(); }
  bool RightShown() const { return buttons->groupButtonRight.get()->activeSelf(); }

  game::TapAreaGroupButton* buttons;
  game::BoxBase* partner_ = nullptr;
};

TEST_F(GroupButtonTest, ComponentRegistersAndHidesBothGroups) {
  EXPECT_EQ(game::TapAreaGroupButton::ins.get(), buttons);
  EXPECT_FALSE(LeftShown());
  EXPECT_FALSE(RightShown());
}

TEST_F(GroupButtonTest, LinkedNotesNearTheLineShowTheirGroup) {
  struct Row {
    float y;
    int lane;
    bool linked, left, right;
  };
  // The heights mark an open range: 0.99 and -2.99 show a group, 1.0 and -3.0 do not. Lanes 0 and
  // 1 light the left group, lanes 2 and 3 the right, and an unlinked note shows nothing.
  const Row rows[] = {{0.99f, 2, true, false, true},  {1.0f, 2, true, false, false}, {-2.99f, 0, true, true, false},
                      {-3.0f, 1, true, false, false}, {0.0f, 3, false, false, false}, {0.0f, 1, true, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "y " << r.y << " lane " << r.lane << " linked " << r.linked);
    buttons->SetGroupLeftActive(true);  // a gathered nothing hides both
    buttons->SetGroupRightActive(true);
    game::BoxBase& note = NoteAt(r.y, r.lane, r.linked);
    gc->CheckAndUpdateTapAreaButtonGroup();
    EXPECT_EQ(LeftShown(), r.left);
    EXPECT_EQ(RightShown(), r.right);
    // Taken out of use so that the next row's note is the only one searched.
    gc->boxSquarePool.Release(note.gameObject());
  }
}

TEST_F(GroupButtonTest, LongNotesCountAndBothSidesShowTogether) {
  NoteAt(0, 0, true);
  engine::GameObject& o = scene().Create("long", container);
  auto& box = o.AddComponent<game::BoxBase>();
  box.lane = 3;
  box.relationshipBox = game::NoteRef::To(&partner());
  // The long pool is separate from the short one, so this covers the second half of the search.
  gc->boxSquareLongPool.AddInUse(o);
  gc->CheckAndUpdateTapAreaButtonGroup();
  EXPECT_TRUE(LeftShown());
  EXPECT_TRUE(RightShown());
}

TEST_F(GroupButtonTest, WithoutTheComponentNothingHappens) {
  engine::Destroy(buttons);  // the groups stay, nothing drives them
  Step();
  EXPECT_EQ(game::TapAreaGroupButton::ins.get(), nullptr);
  // Found by name, because the component that referred to it is gone.
  engine::GameObject* left = scene().Find("Left");
  ASSERT_NE(left, nullptr);
  NoteAt(0, 0, true);
  gc->CheckAndUpdateTapAreaButtonGroup();
  EXPECT_FALSE(left->activeSelf()) << "a linked note in lane 0 shows nothing without the component";
}

TEST_F(TapAreaTest, LayerOrdersAndTheBeatGlow) {
  Load();
  game::TapAreaController& tap = *FirstTap();
  tap.ChangeLayer1(40);
  tap.ChangeLayer2(41);
  for (std::size_t lane = 0; lane < 4; ++lane) {
    EXPECT_EQ(tap.sNotesLayer1[lane].get()->sortingOrder, 40);
    EXPECT_EQ(tap.sNotesLayer2[lane].get()->sortingOrder, 41);
  }
  // An emptied reference stands in the middle of the list, so the change must step over it.
  tap.sNotesLayer1[1] = {};  // a missing sprite is skipped
  tap.ChangeLayer1(7);
  EXPECT_EQ(tap.sNotesLayer1[0].get()->sortingOrder, 7);
  // Loading leaves the tap area inactive, and it has to be active for its glow to fade over the
  // frames below.
  gc->tTapArea.get()->SetActive(true);
  tap.Tick(120);
  Step();
  const float glowing = tap.sNotesLayer2[0].get()->alpha();
  EXPECT_GT(glowing, tap.restAlpha);
  Step(30);
  EXPECT_FLOAT_EQ(tap.sNotesLayer2[0].get()->alpha(), tap.restAlpha) << "the glow fades back to rest";
  // The frames that ran after the single Tick must not count as beats.
  EXPECT_EQ(tap.beatsHeard(), 1);
}

}  // namespace
