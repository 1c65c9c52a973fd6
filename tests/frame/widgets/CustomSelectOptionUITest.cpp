/*
 * Drives a selector that shows one option object at a time and moves with a next and a previous
 * button. A move made by button or by Next and Previous reports the new index through a callback,
 * while setting the selection directly reports nothing. The tests compare three things after each
 * step: the index, which option is active, and the recorded callbacks. Buttons respond only after
 * a frame has let the component start.
 */
#include "frame/widgets/CustomSelectOptionUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class SelectorTest : public testsupport::EngineTest {
 protected:
  // Makes three options, so the valid indexes are 0 to 2, with both buttons and recording
  // callbacks. The fields are filled before the frame because start-up reads them: it shows the
  // first option and takes over the buttons.
  CustomSelectOptionUI& Make(bool circular) {
    auto& root = scene().Create("selector");
    auto& s = root.AddComponent<CustomSelectOptionUI>();
    s.isCircleLoop = circular;
    for (int i = 0; i < 3; ++i) s.optionObjs.push_back(&scene().Create("option", &root));
    next = &scene().Create("next", &root).AddComponent<engine::ui::Button>();
    previous = &scene().Create("previous", &root).AddComponent<engine::ui::Button>();
    s.btnNext = next;
    s.btnPrevious = previous;
    s.onNextAction = [this](int i) { nextCalls.push_back(i); };
    s.onPreviousAction = [this](int i) { previousCalls.push_back(i); };
    Step();
    return s;
  }

  // Reads the active flags in option order, so one comparison shows both that the right option is
  // visible and that the others are hidden.
  std::vector<bool> Shown(const CustomSelectOptionUI& s) const {
    std::vector<bool> out;
    for (const auto& o : s.optionObjs) out.push_back(o.get()->activeSelf());
    return out;
  }

  engine::ui::Button* next = nullptr;
  engine::ui::Button* previous = nullptr;
  std::vector<int> nextCalls;
  std::vector<int> previousCalls;
};

TEST_F(SelectorTest, StartsOnTheFirstOptionWithoutCallback) {
  auto& s = Make(false);
  EXPECT_EQ(s.GetCurrentSelection(), 0);
  EXPECT_EQ(Shown(s), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(previous->gameObject().activeSelf());
  EXPECT_TRUE(next->gameObject().activeSelf());
  EXPECT_TRUE(nextCalls.empty());
}

TEST_F(SelectorTest, NotCircularStopsAtTheEndsAndHidesTheButtonsThere) {
  auto& s = Make(false);
  next->Press();
  next->Press();
  EXPECT_EQ(s.GetCurrentSelection(), 2);
  EXPECT_EQ(Shown(s), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(next->gameObject().activeSelf());
  EXPECT_TRUE(previous->gameObject().activeSelf());
  // Called directly, since the button is hidden by now. At the end it changes nothing and raises
  // no callback: the record stays 1, 2.
  s.Next();
  EXPECT_EQ(s.GetCurrentSelection(), 2);
  EXPECT_EQ(nextCalls, (std::vector<int>{1, 2}));
  previous->Press();
  previous->Press();
  // The same limit at the other end: from 2 the two presses give 1 and 0, and this call adds no
  // third entry.
  s.Previous();
  EXPECT_EQ(s.GetCurrentSelection(), 0);
  EXPECT_EQ(previousCalls, (std::vector<int>{1, 0}));
  EXPECT_FALSE(previous->gameObject().activeSelf());
}

TEST_F(SelectorTest, CircularWrapsBothWaysAndLeavesTheButtons) {
  auto& s = Make(true);
  s.SetCurrentSelection(2);
  // From index 2, the last of three, the next one is 0. Previous then goes from 0 back to 2, and
  // each callback gets the index after the wrap.
  s.Next();
  EXPECT_EQ(s.GetCurrentSelection(), 0);
  EXPECT_EQ(nextCalls, std::vector<int>{0});
  s.Previous();
  EXPECT_EQ(s.GetCurrentSelection(), 2);
  EXPECT_EQ(previousCalls, std::vector<int>{2});
  EXPECT_EQ(Shown(s), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(next->gameObject().activeSelf());
  EXPECT_TRUE(previous->gameObject().activeSelf());
}

TEST_F(SelectorTest, SetCurrentSelectionIgnoresOutOfRangeAndRaisesNoCallback) {
  auto& s = Make(false);
  // Covers both sides of the range, with 3 as the first index past the end. A bad index leaves the
  // selection where it was instead of clamping it.
  for (int bad : {5, 3, -1}) {
    s.SetCurrentSelection(bad);
    EXPECT_EQ(s.GetCurrentSelection(), 0) << bad;
  }
  s.SetCurrentSelection(1);
  EXPECT_EQ(s.GetCurrentSelection(), 1);
  EXPECT_TRUE(nextCalls.empty());
  EXPECT_TRUE(previousCalls.empty());
}

TEST_F(SelectorTest, StartReplacesTheButtonsEarlierListeners) {
  auto& root = scene().Create("selector");
  auto& s = root.AddComponent<CustomSelectOptionUI>();
  s.optionObjs = {&scene().Create("a", &root), &scene().Create("b", &root)};
  auto& button = scene().Create("next", &root).AddComponent<engine::ui::Button>();
  int stale = 0;
  // Added before the component starts. Start-up clears the button's listeners, so this one must
  // not run.
  button.onClick.AddListener([&] { ++stale; });
  // A selector can be driven by this single button, and a press on it moves forward, here from 0
  // to 1.
  s.btnSelection = &button;
  Step();
  button.Press();
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(s.GetCurrentSelection(), 1);
}

TEST_F(SelectorTest, NoOptionsDoesNothing) {
  auto& s = scene().Create("empty").AddComponent<CustomSelectOptionUI>();
  Step();
  s.Next();
  s.Previous();
  // With no options there is no valid index, so the selection is -1, and moving either way leaves
  // it there.
  EXPECT_EQ(s.GetCurrentSelection(), -1);
}

}  // namespace
}  // namespace game
