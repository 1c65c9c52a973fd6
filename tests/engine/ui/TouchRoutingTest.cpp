// Touches reach the top-most element under them; groups, disabled buttons and drags decide
// whether a click happens; touches over UI are kept from the playfield.
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

using engine::InputAction;
using engine::Vec2;
using namespace engine::ui;

class TouchRoutingTest : public uitest::UiTest {
 public:
  int Counter(Button& b) {
    auto* n = &clicks_[b.gameObject().name()];
    b.onClick.AddListener([n] { ++*n; });
    return 0;
  }
  std::map<std::string, int> clicks_;
};

TEST_F(TouchRoutingTest, OverlappingButtonsTopMostTakesTheClick) {
  Button& under = AddButton("Under", {0, 0}, {200, 100});
  Button& over = AddButton("Over", {50, 0}, {200, 100});  // later sibling: drawn on top
  Counter(under);
  Counter(over);
  Tap(1, Screen({80, 0}));   // only "Over" is here
  Tap(1, Screen({0, 0}));    // both: the top one
  Tap(1, Screen({-80, 0}));  // only "Under"
  EXPECT_EQ(clicks_["Over"], 2);
  EXPECT_EQ(clicks_["Under"], 1);
  // Putting "Under" last brings it on top.
  under.gameObject().SetAsLastSibling();
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Under"], 2);
}

TEST_F(TouchRoutingTest, HigherSortingOrderCanvasWinsOverHierarchy) {
  Button& low = AddButton("Low", {0, 0}, {200, 100});
  auto& popupCanvas = engine::CreateObject("Popup").AddComponent<Canvas>();
  popupCanvas.sortingOrder = 10;
  RectOf(popupCanvas.gameObject());
  Button& high = AddButton("High", {0, 0}, {200, 100}, &popupCanvas.gameObject());
  Counter(low);
  Counter(high);
  popupCanvas.sortingOrder = 10;
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["High"], 1);
  popupCanvas.sortingOrder = -10;
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Low"], 1);
}

TEST_F(TouchRoutingTest, GroupsAndDisabledButtons) {
  Button& back = AddButton("Back", {0, 0}, {300, 300});
  Counter(back);
  auto& blockerRect = CreateRect(root(), "Overlay");
  blockerRect.Stretch();
  auto& overlayGroup = blockerRect.gameObject().AddComponent<CanvasGroup>();
  Button& front = AddButton("Front", {0, 0}, {100, 100}, &blockerRect.gameObject());
  Counter(front);

  // A group that does not block lets touches through to what is behind it.
  overlayGroup.blocksRaycasts = false;
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Back"], 1);
  EXPECT_EQ(clicks_["Front"], 0);

  // A non-interactable group still takes the touch, but its button does not click.
  overlayGroup.blocksRaycasts = true;
  overlayGroup.interactable = false;
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Front"], 0);
  EXPECT_EQ(clicks_["Back"], 1);

  // A disabled button is the same: no click, nothing passes through it.
  overlayGroup.interactable = true;
  front.SetInteractable(false);
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Front"], 0);
  EXPECT_EQ(clicks_["Back"], 1);
  front.SetInteractable(true);
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Front"], 1);
  // Invisible (alpha 0) but blocking still takes touches, as a fading popup does.
  overlayGroup.alpha = 0;
  Tap(1, Screen({0, 0}));
  EXPECT_EQ(clicks_["Front"], 2);
}

TEST_F(TouchRoutingTest, DragThatLeavesTheButtonDoesNotClick) {
  Button& b = AddButton("Play", {0, 0}, {200, 100});
  Counter(b);
  input().Inject(InputAction::TouchDown(1, Screen({0, 0})));
  Step();
  EXPECT_TRUE(b.pressed());
  input().Inject(InputAction::TouchMove(1, Screen({300, 0})));
  Step();
  input().Inject(InputAction::TouchUp(1));
  Step(2);
  EXPECT_EQ(clicks_["Play"], 0);
  EXPECT_FALSE(b.pressed());
  // Leaving and coming back before the release still clicks.
  input().Inject(InputAction::TouchDown(1, Screen({0, 0})));
  Step();
  input().Inject(InputAction::TouchMove(1, Screen({300, 0})));
  Step();
  input().Inject(InputAction::TouchMove(1, Screen({10, 0})));
  Step();
  input().Inject(InputAction::TouchUp(1));
  Step(2);
  EXPECT_EQ(clicks_["Play"], 1);
}

TEST_F(TouchRoutingTest, SeveralFingersAndLaneKeys) {
  Button& left = AddButton("Left", {-150, 0}, {150, 100});
  Button& right = AddButton("Right", {150, 0}, {150, 100});
  Counter(left);
  Counter(right);
  input().Inject(InputAction::TouchDown(1, Screen({-150, 0})));
  input().Inject(InputAction::TouchDown(2, Screen({150, 0})));
  Step();
  EXPECT_TRUE(left.pressed());
  EXPECT_TRUE(right.pressed());
  input().Inject(InputAction::TouchUp(2));
  Step();
  EXPECT_EQ(clicks_["Right"], 1);
  EXPECT_EQ(clicks_["Left"], 0);
  EXPECT_TRUE(left.pressed());
  input().Inject(InputAction::TouchUp(1));
  Step(2);
  EXPECT_EQ(clicks_["Left"], 1);

  // A lane key touches its lane's point, which may lie on a button: it must not click it.
  const Vec2 lane = input().LanePosition(0);
  Button& onLane = AddButton("OnLane", {lane.x - 270, 480 - lane.y}, {120, 120});
  Counter(onLane);
  input().Inject(InputAction::KeyDown(SDLK_d));
  Step();
  input().Inject(InputAction::KeyUp(SDLK_d));
  Step(2);
  EXPECT_EQ(clicks_["OnLane"], 0);
}

TEST_F(TouchRoutingTest, TouchesOverUiAreConsumed) {
  AddButton("Menu", {0, 0}, {200, 100});
  input().Inject(InputAction::TouchDown(1, Screen({0, 0})));
  input().Inject(InputAction::TouchDown(2, Screen({0, 400})));
  Step();
  EXPECT_TRUE(ui().events().TouchConsumed(1));
  EXPECT_FALSE(ui().events().TouchConsumed(2));
  EXPECT_TRUE(ui().IsPointerOverUI());
  // Still consumed after moving off the UI: it began there.
  input().Inject(InputAction::TouchMove(1, Screen({0, 300})));
  Step();
  EXPECT_TRUE(ui().events().TouchConsumed(1));
  // ... and in the frame it ends, so game code reading the Ended phase still skips it.
  input().Inject(InputAction::TouchUp(1));
  input().Inject(InputAction::TouchUp(2));
  Step();
  EXPECT_TRUE(ui().events().TouchConsumed(1));
  Step();
  EXPECT_FALSE(ui().events().TouchConsumed(1));
}

TEST_F(TouchRoutingTest, MouseHoverHighlightsAndExits) {
  Button& b = AddButton("Hover", {0, 0}, {200, 100});
  input().Inject(InputAction::MouseMove(Screen({0, 0})));
  Step(2);
  EXPECT_TRUE(b.hovered());
  EXPECT_EQ(b.currentState(), SelectionState::Highlighted);
  EXPECT_TRUE(ui().events().IsPointerOverUI(engine::kMouseFingerId));
  input().Inject(InputAction::MouseMove(Screen({0, 400})));
  Step(2);
  EXPECT_FALSE(b.hovered());
  // A mouse click is finger 0 and clicks like a touch.
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  input().Inject(InputAction::MouseMove(Screen({0, 0})));
  input().Inject(InputAction::MouseDown(Screen({0, 0})));
  Step();
  input().Inject(InputAction::MouseUp());
  Step(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b.hovered());  // the mouse stays over it after the click
}

TEST_F(TouchRoutingTest, RemoveAllListenersAndListenerAddedWhileFiring) {
  Button& b = AddButton("Once", {0, 0}, {200, 100});
  int first = 0, late = 0;
  b.onClick.AddListener([&] {
    ++first;
    b.onClick.AddListener([&] { ++late; });
  });
  b.Press();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(late, 0);  // added while firing: runs from the next click
  b.Press();
  EXPECT_EQ(late, 1);
  b.onClick.RemoveAllListeners();
  EXPECT_EQ(b.onClick.listenerCount(), 0u);
  b.Press();
  EXPECT_EQ(first, 2);
}

}  // namespace
