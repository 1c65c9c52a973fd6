// Toasts: where they show, how they are sized and timed, the pool behind them, and a toast
// kept across a reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastManager.h"
#include "support/LogCapture.h"
#include "PopupFixture.h"

namespace {

using game::Toast;
using game::ToastManager;

// Follows toasts from showToast to their return to the pool, moving the clock by whole frames.
// Each toast is placed on the current scene's holder, is fitted to its text, rises and fades, and
// then calls its onDone and goes back to the pool. The tests read its position, size, alpha and
// object identity at chosen frames, along with the pool's counts. Others take away what a toast
// needs, such as the holder, the scene or the template, and check that onDone stays silent.
class ToastTest : public testsupport::PopupTest {
 protected:
  ToastManager& manager() { return *ToastManager::Instance(); }
  static engine::ui::RectTransform& RectOf(Toast& t) { return *t.gameObject().GetComponent<engine::ui::RectTransform>(); }

  /// The toasts shown on the current holder now.
  std::vector<Toast*> Shown() {
    // Counts just the active toasts directly under the current holder, so those resting in the
    // pool are left out. With no holder the list is empty.
    std::vector<Toast*> shown;
    game::ToastHolder* holder = game::ToastHolder::Instance.get();
    for (Toast* t : world().FindObjectsOfType<Toast>())
      if (holder && t->gameObject().activeInHierarchy() && t->gameObject().parent() == &holder->gameObject())
        shown.push_back(t);
    return shown;
  }

  static constexpr int kRiseFrames = 152;  // 2.5 s at 60 frames a second, and a little more
};

TEST_F(ToastTest, NoHolderShowsNothingAndCallsNothing) {
  eng().scenes().Register("Bare", [](engine::Scene&) {});
  eng().scenes().LoadScene("Bare");
  Step(1);
  testsupport::LogCapture logs;
  int done = 0;
  manager().showToast("hello", false, [&] { ++done; });
  Step(kRiseFrames);
  EXPECT_TRUE(logs.Contains("Can not find toast holder. Please add one"));
  // The toast is not even created without a holder, so nothing waits for one to turn up later.
  EXPECT_TRUE(world().FindObjectsOfType<Toast>().empty());
  EXPECT_EQ(done, 0);
}

TEST_F(ToastTest, TwoInOneFrameStartTogetherNewestOnTopBothReturn) {
  int done1 = 0, done2 = 0;
  manager().showToast("first", false, [&] { ++done1; });
  manager().showToast("second", false, [&] { ++done2; });
  std::vector<Toast*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  // The order of the found objects is not relied on; the two are told apart by their text.
  Toast* first = shown[0]->infoText == "first" ? shown[0] : shown[1];
  Toast* second = first == shown[0] ? shown[1] : shown[0];
  EXPECT_FLOAT_EQ(RectOf(*first).anchoredPosition().y, -400);
  EXPECT_FLOAT_EQ(RectOf(*second).anchoredPosition().y, -400);
  // Siblings are drawn in index order, so the higher index ends up on top.
  EXPECT_GT(second->gameObject().GetSiblingIndex(), first->gameObject().GetSiblingIndex()) << "drawn above";

  const auto alpha = [](Toast* t) { return t->gameObject().GetComponent<engine::ui::CanvasGroup>()->GetAlpha(); };
  Step(60);
  EXPECT_GT(RectOf(*first).anchoredPosition().y, -400) << "rising";
  EXPECT_FLOAT_EQ(alpha(first), 1) << "fully visible for most of the rise";
  EXPECT_EQ(done1 + done2, 0);
  Step(84);  // 2.4 s
  EXPECT_LT(alpha(second), 0.5f) << "fading out at the end";
  // 60 + 84 = 144 frames have passed, so these last 8 complete the 152 of a full rise.
  Step(kRiseFrames - 144);
  // The objects can still be read after their return because the pool keeps them. The rise covers
  // 50 units, from -400 to -350.
  EXPECT_NEAR(RectOf(*first).anchoredPosition().y, -350, 0.01);
  EXPECT_EQ(done1, 1);
  EXPECT_EQ(done2, 1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(manager().pool().freeCount(), 2u);
  EXPECT_EQ(manager().pool().inUseCount(), 0u);
  // A second full rise with nothing shown would reveal a callback that fires again.
  Step(kRiseFrames);
  EXPECT_EQ(done1 + done2, 2) << "each onDone once";
}

TEST_F(ToastTest, StripFitsTheTextAfterTwoFixedStepsAlsoWhenPaused) {
  const std::string longText(120, 'w');
  struct Case {
    const char* name;
    std::string text;
    float timeScale;
  };
  const Case cases[] = {
      {"short", "Saved", 1},
      {"sentence", "Load asset fail, please try again!", 1},
      {"sentence paused", "Load asset fail, please try again!", 0},
      {"too wide for the screen", longText, 1},
      {"too wide, paused", "many words " + longText, 0},
      {"empty", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With a time scale of 0 the fit still has to happen, so it must not depend on scaled time.
    eng().time().timeScale = c.timeScale;
    manager().showToast(c.text);
    Toast* toast = Shown().back();
    engine::ui::Text& label = *toast->label();
    const engine::Vec2 before = RectOf(*toast).sizeDelta();
    Step(1);  // one frame (1/60 s) is less than two fixed steps (2/50 s)
    EXPECT_EQ(RectOf(*toast).sizeDelta(), before) << "not fitted yet";
    // Three frames in all are 0.05 s, past the 0.04 s of two fixed steps.
    Step(2);
    const engine::Vec2 strip = RectOf(*toast).sizeDelta();
    const engine::Vec2 text = label.preferredSize();
    if (c.text.empty()) {
      EXPECT_GT(strip.y, Toast::kPadding) << "an empty text still has a strip";
    } else if (text.x + Toast::kPadding <= Toast::kMaxWidth) {
      EXPECT_NEAR(strip.x, text.x + 10, 0.01);
      EXPECT_NEAR(strip.y, text.y + 10, 0.01);
    } else {
      EXPECT_LE(strip.x, Toast::kMaxWidth);
      EXPECT_GT(strip.y, 2 * text.y) << "wrapped over several lines";
      // The padding is taken off the maximum width before wrapping, so the height has to match
      // text wrapped at that narrower width.
      EXPECT_NEAR(strip.y, label.preferredSizeWrapped(Toast::kMaxWidth - Toast::kPadding).y + 10, 0.01);
    }
    eng().time().timeScale = 1;
    // Lets the toast finish at normal speed, so the next case finds no other toast on the holder.
    Step(kRiseFrames);
  }
}

TEST_F(ToastTest, ToastGoneWithItsScreenIsNotReusedAndCallsNothing) {
  int done = 0;
  manager().showToast("going", false, [&] { ++done; });
  // Keeps the ID and not the pointer, since the object is destroyed with its scene.
  const engine::HandleId gone = Shown().at(0)->gameObject().handleId();
  Step(30);
  eng().scenes().LoadScene("Other");
  // Waits past the time at which the rise would have ended, so a late callback would show up in
  // the count.
  Step(kRiseFrames);
  EXPECT_EQ(done, 0) << "destroyed before its rise ended";

  manager().showToast("fresh");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0]->gameObject().handleId(), gone);
  EXPECT_EQ(world().FindObjectsOfType<Toast>().size(), 1u);
}

TEST_F(ToastTest, ThirdToastReusesAReturnedObject) {
  manager().showToast("one");
  manager().showToast("two");
  std::vector<engine::HandleId> made;
  for (Toast* t : Shown()) made.push_back(t->gameObject().handleId());
  Step(kRiseFrames);
  manager().showToast("three");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(std::find(made.begin(), made.end(), Shown()[0]->gameObject().handleId()), made.end());
  // One toast is up and one is free, which makes two: the third call created no new object.
  EXPECT_EQ(world().FindObjectsOfType<Toast>().size() + manager().pool().freeCount(), 2u);
  EXPECT_FLOAT_EQ(RectOf(*Shown()[0]).anchoredPosition().y, -400) << "starts over";
  EXPECT_EQ(Shown()[0]->label()->text(), "three");
}

TEST_F(ToastTest, ToastKeptForTheNextScreenShowsOnceAfterTheReload) {
  int done = 0;
  manager().ShowToastOnNextScreen("Load asset fail, please try again!", [&] { ++done; });
  // The text has to survive the reload, which replaces the holder, so it is kept by the manager
  // until the new screen is up.
  eng().scenes().ReloadScene();
  Step(1);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->label()->text(), "Load asset fail, please try again!");
  EXPECT_EQ(manager().pendingCount(), 0u);
  Step(kRiseFrames);
  EXPECT_EQ(done, 1);
  // A further scene change must not bring the toast back, since the pending list was emptied when
  // it was shown.
  eng().scenes().LoadScene("Other");
  Step(2);
  EXPECT_TRUE(Shown().empty()) << "shown once";
}

class ToastWithoutTemplateTest : public testsupport::PopupTest {
 protected:
  // Passing false skips the template registration; the scenes and their holders are set up as
  // usual.
  ToastWithoutTemplateTest() : PopupTest(false) {}
};

TEST_F(ToastWithoutTemplateTest, MissingTemplateIsLoggedOnceAndShowsNothing) {
  testsupport::LogCapture logs;
  int done = 0;
  ToastManager::Instance()->showToast("a", false, [&] { ++done; });
  ToastManager::Instance()->showToast("b", false, [&] { ++done; });
  // 200 frames are 3.3 s, longer than a full rise, so neither call may report its end even late.
  // The log count below stays at one for both calls.
  Step(200);
  EXPECT_EQ(logs.Count("no template 'Toast'"), 1);
  EXPECT_TRUE(world().FindObjectsOfType<Toast>().empty());
  EXPECT_EQ(done, 0);
}

}  // namespace
