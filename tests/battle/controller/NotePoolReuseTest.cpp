// Notes come back to their pools and are reused: after one pass over a chart a second pass
// makes no new note object, and a reset that destroys the notes leaves nothing pointing at
// them (run under ASan).
#include <gtest/gtest.h>

#include <vector>

#include "FeedFixture.h"

namespace {

using feedtest::Note;
using game::BoxBase;

class NotePoolReuseTest : public feedtest::FeedTest {
 protected:
  std::vector<game::BoxBaseData> Chart() const {
    std::vector<game::BoxBaseData> notes;
    for (int i = 0; i < 40; ++i) notes.push_back(Note(1.0f + 0.3f * i, i % 4, i % 3 != 0, i % 5 == 0 ? 1.0f : 0));
    notes.push_back(Note(20, 1, true, 0, "bomb"));
    return notes;
  }
  std::size_t ObjectsInPools() {
    std::size_t n = 0;
    for (game::ObjectPool* p : gc->NotePools()) n += p->freeCount() + p->inUseCount();
    return n;
  }
  void ReleaseEveryNote() {
    for (game::ObjectPool* p : gc->NotePools()) {
      std::vector<engine::GameObject*> inUse;
      p->ForEachInUse([&](engine::GameObject& o) { inUse.push_back(&o); });
      for (auto* o : inUse) p->Release(*o, false);
    }
  }
};

TEST_F(NotePoolReuseTest, ASecondPassMakesNoNewNote) {
  SetChart(Chart());
  FeedAll();
  const std::size_t made = ObjectsInPools();
  ASSERT_GT(made, 0u);
  const std::size_t objects = scene().objectCount();
  ReleaseEveryNote();
  gc->ResetGameData(false);
  SetChart(Chart());
  FeedAll();
  EXPECT_EQ(ObjectsInPools(), made);
  EXPECT_EQ(scene().objectCount(), objects) << "no object made on the second pass";
  EXPECT_EQ(gc->numNoteGenerated, static_cast<int>(Chart().size()));
}

TEST_F(NotePoolReuseTest, ResetThatDestroysNotesLeavesNoLinkToThem) {
  SetChart(Chart());
  FeedAll();
  ASSERT_TRUE(gc->lastGeneratedBox);
  gc->ResetGameData(true);
  EXPECT_FALSE(gc->lastGeneratedBox);
  EXPECT_FALSE(gc->lastBoxTransform);
  for (const auto& r : gc->lastBoxByLane) EXPECT_FALSE(r);
  SetChart(Chart());
  FeedAll();  // same frame: the old notes are still being destroyed
  Step();
  const auto placed = Placed();
  ASSERT_FALSE(placed.empty());
  EXPECT_FALSE(placed.front()->previousBox) << "the chain starts again";
  for (BoxBase* n : placed) EXPECT_FALSE(n->gameObject().destroyPending());
}

}  // namespace
