// The challenge road map: which nodes are open on a build, the node shapes and their lines,
// the goal marks, a goal tap opening its detail and keeping the scroll position, and the
// build's guards against a node reached twice (a shared successor, a cycle).
#include <gtest/gtest.h>

#include "ChallengeScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/LogCapture.h"

namespace challengetest {
namespace {

using game::NodeShape;

// The road these tests start from: a leads to b, b forks into c, d and e, and e leads on to f.
TEST_F(ChallengeScreensTest, OnlyNodesAfterAGotOverNodeAreOpen) {
  struct Case {
    const char* what;
    std::vector<std::string> gotOver;
    bool unlockAll;
    std::vector<std::string> open;
  };
  // Getting over a node opens the nodes right after it and no further: with b done, c, d and e
  // open while f stays locked behind e. The start is open from the beginning, and b stays open
  // although a was never got over.
  const Case cases[] = {
      {"fresh player", {}, false, {"a"}},
      {"the start got over", {"a"}, false, {"a", "b"}},
      {"one goal of b got over", {"b"}, false, {"a", "b", "c", "d", "e"}},
      {"unlock-all flag", {}, true, {"a", "b", "c", "d", "e", "f"}},
  };
  for (const Case& c : cases) {
    prefs_.DeleteAll();
    // Marks and flag are stored before OpenMap(), as the locks are settled when the map is built.
    for (const std::string& id : c.gotOver) GoalOf(id).MarkClearedInChallenge(id);
    if (c.unlockAll) prefs_.SetInt("UnlockAllChallengeKey", 1);
    OpenMap();
    // All six nodes are checked, so a node opened by mistake is noticed as well as one left
    // locked.
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
      const bool open = std::find(c.open.begin(), c.open.end(), id) != c.open.end();
      EXPECT_EQ(Locked(id), !open) << c.what << ": " << id;
    }
  }
}

// The branches of a fork are stages of their own: the cards are numbered row by row, left to
// right in a row, across forks (row 4 holds d's two branches, then e's follow-up).
TEST_F(ChallengeScreensTest, ForkBranchesTakeTheirShapesLinesAndStageNumbers) {
  Link("c", {"x", "y"});  // dangling names: nothing
  // The nodes are added before d is linked to them, as links go by name.
  tree.nodes.push_back(MakeNode("g"));
  tree.nodes.push_back(MakeNode("h"));
  Link("d", {"g", "h"});
  OpenMap();
  struct Case {
    const char* id;
    NodeShape shape;
    float left, right;
    bool bottom;
    const char* stage;
  };
  // A line that isn't wanted is faded to this alpha, so the checks compare colours and not active
  // flags.
  constexpr float off = NodeShape::kHiddenAlpha;
  // The shape follows from the place among the siblings: the leftmost has a line only to its
  // right, the rightmost only to its left, a middle one both, a single child none. The bottom line
  // shows when a real node follows, so c with its two dangling names has none. Rows hold a, then
  // b, then c d e, then g h f, which makes f stage 8.
  const Case cases[] = {
      {"a", NodeShape::Alone(), off, off, true, "Stage 1"},   {"b", NodeShape::Alone(), off, off, true, "Stage 2"},
      {"c", NodeShape::Left(), off, 1, false, "Stage 3"},     {"d", NodeShape::Center(), 1, 1, true, "Stage 4"},
      {"e", NodeShape::Right(), 1, off, true, "Stage 5"},     {"f", NodeShape::Alone(), off, off, false, "Stage 8"},
      {"g", NodeShape::Left(), off, 1, false, "Stage 6"},     {"h", NodeShape::Right(), 1, off, false, "Stage 7"},
  };
  for (const Case& c : cases) {
    game::ChallengeItemController& card = Card(c.id);
    EXPECT_EQ(card.shape().text(), c.shape.text()) << c.id;
    EXPECT_FLOAT_EQ(card.left->color().a, c.left) << c.id;
    EXPECT_FLOAT_EQ(card.right->color().a, c.right) << c.id;
    EXPECT_EQ(card.bottom->activeSelf(), c.bottom) << c.id;
    engine::GameObject* header = card.gameObject().Find("Card/Goals/Header");
    ASSERT_NE(header, nullptr) << c.id;
    EXPECT_EQ(header->GetComponent<engine::ui::Text>()->text(), c.stage) << c.id;
  }
  // Each card holds what follows it: the fork of b's three branches is under b's card.
  EXPECT_TRUE(Card("d").gameObject().IsChildOf(Card("b").gameObject()));
  EXPECT_TRUE(Card("f").gameObject().IsChildOf(Card("e").gameObject()));
  // Six nodes of the road plus g and h; x and y got no card.
  EXPECT_EQ(map.view->items().size(), 8u);
}

TEST_F(ChallengeScreensTest, ALockedCardsPadlockStaysOnItsCardClearOfItsGoals) {
  engine::ui::UiSystem layout(eng(), nullptr, nullptr, nullptr);
  // A fixed screen size makes the rectangles below the same on each run.
  layout.SetScreenSizeOverride(engine::Vec2{540, 960});
  // A card of two goals and one of one.
  tree.FindNode("b")->challengeAchievements.push_back(MakeNode("x")->challengeAchievements.front());
  OpenMap();
  Step();
  // Run by hand so that the screen rectangles are up to date before they are read.
  layout.Layout();
  // Strict comparisons, so rectangles that only touch don't count: one from 0 to 10 and one from
  // 10 to 20 fail at 10 < 10.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const auto rectOf = [](const engine::GameObject& o) { return o.GetComponent<engine::ui::RectTransform>()->screenRect(); };
  // Both are locked for a fresh player; b now has two goals, f has one.
  for (const char* id : {"b", "f"}) {
    ASSERT_TRUE(Locked(id)) << id;
    const engine::GameObject* padlock = Card(id).lockObject->Find("Icon");
    ASSERT_NE(padlock, nullptr);
    const engine::Rect lock = rectOf(*padlock);
    // A padlock that got no size would make the position checks below meaningless.
    ASSERT_GT(lock.width, 0) << id;
    const engine::Rect card = rectOf(Card(id).gameObject());
    EXPECT_TRUE(lock.x >= card.x && lock.x + lock.width <= card.x + card.width && lock.y >= card.y &&
                lock.y + lock.height <= card.y + card.height)
        << id << ": on its own card, not over a neighbour";
    // Counted so that a card without goal rows can't pass just because the loop had nothing to
    // compare.
    int goals = 0;
    for (const auto* goal : Card(id).challengeAchievementContainer->GetComponentsInChildren<game::ChallengeAchievementItemController>()) {
      ++goals;
      EXPECT_FALSE(overlap(lock, rectOf(goal->gameObject()))) << id << ": over " << goal->txtTitle->text();
    }
    EXPECT_GT(goals, 0) << id;
  }
}

TEST_F(ChallengeScreensTest, AGoalShowsItsFaceAndMarkByHowItWasPassed) {
  GoalOf("a").MarkClearedInChallenge("a");
  GoalOf("b").MarkPassedByAdInChallenge("b");
  OpenMap();
  struct Case {
    const char* id;
    bool collected, byPass;
    float alpha;
  };
  // Cleared and passed by ad exclude each other's mark, but both show the face at full strength;
  // an open goal's face is dimmed to 0.3.
  for (const Case& c : {Case{"a", true, false, 1.0f}, Case{"b", false, true, 1.0f}, Case{"c", false, false, 0.3f}}) {
    game::ChallengeAchievementItemController& icon = GoalIcon(c.id);
    EXPECT_EQ(icon.collectedIcon->activeSelf(), c.collected) << c.id;
    EXPECT_EQ(icon.byPassIcon->activeSelf(), c.byPass) << c.id;
    EXPECT_FLOAT_EQ(icon.icon->color().a, c.alpha) << c.id;
    EXPECT_TRUE(icon.icon->gameObject().activeSelf()) << c.id << ": the song's face";
    EXPECT_EQ(icon.txtTitle->text(), "Goal " + std::string(c.id));
  }
  // The goal rows come after the card's first child (its header).
  EXPECT_EQ(GoalIcon("a").gameObject().GetSiblingIndex(), 1);
}

TEST_F(ChallengeScreensTest, TappingAGoalOpensItsDetailAndKeepsTheScrollPosition) {
  OpenMap();
  EXPECT_FALSE(Detail().shown());
  // Moved away from its opening position, so that a stored value can be told from an untouched
  // one.
  map.view->scrollContainer->SetVerticalNormalizedPosition(0.25f);
  GoalIcon("a").OnClick();
  EXPECT_TRUE(Detail().shown());
  EXPECT_EQ(Detail().goal().get(), &GoalOf("a"));
  EXPECT_EQ(Detail().txtTitle->text(), "Goal a");
  // Compared with what the scroll reports now, not with 0.25, as the view has the last word on its
  // position.
  EXPECT_FLOAT_EQ(game::BaseChallenge::VerticalMapScrollValue, map.view->scrollContainer->verticalNormalizedPosition());
}

// The stored position alone isn't enough: it is used only when a goal is set as playing. Otherwise
// the map stays at 1, where it opens.
TEST_F(ChallengeScreensTest, AfterAPlayedGoalTheMapScrollsBackToWhereTheGoalWasTapped) {
  struct Case {
    const char* what;
    bool played;
    float expected;
  };
  for (const Case& c : {Case{"no goal played in this run", false, 1.0f}, Case{"a goal played", true, 0.25f}}) {
    // Set again in each round, because a map opened before may have changed it.
    game::BaseChallenge::VerticalMapScrollValue = 0.25f;
    game::BaseChallenge::PlayingChallenge = c.played ? tree.FindNode("a") : nullptr;
    OpenMap();
    // The scroll back takes time, so the check waits for its full length and half a second more.
    StepSeconds(game::ChallengeMapView::kScrollRestoreSeconds + 0.5f);
    EXPECT_NEAR(map.view->scrollContainer->verticalNormalizedPosition(), c.expected, 0.01f) << c.what;
  }
}

TEST_F(ChallengeScreensTest, ANodeReachedTwiceIsBuiltOnceAndOpensWhenAnyParentIsGotOver) {
  // Made by hand past the loader, which refuses both: "f" follows "c" and "d", and leads back
  // to "a".
  Link("c", {"f"});
  Link("d", {"f"});
  // Closes the circle: a build that followed each link without remembering its nodes would never
  // end.
  Link("f", {"a"});
  // Clearing c is what opens f; clearing b opens c and d, while d itself is not got over.
  GoalOf("c").MarkClearedInChallenge("c");
  GoalOf("b").MarkClearedInChallenge("b");
  testsupport::LogCapture warnings(engine::Log(), spdlog::level::warn);
  OpenMap();
  EXPECT_EQ(map.view->items().size(), 6u) << "each node once";
  EXPECT_FALSE(Locked("f")) << "c, one of its parents, is got over; d, the last one, is not";
  // At least two: f is met again from another parent, and a is met again from f.
  EXPECT_GE(warnings.Count("is reached a second time"), 2);
}

// Two odd trees in one view: one without a start, then one whose only goal names an unknown song.
TEST_F(ChallengeScreensTest, AnEmptyMapShowsItsLineAndAGoalWithoutSongHasNoFaceAndNoPlay) {
  tree.start = nullptr;
  OpenMap();
  EXPECT_TRUE(map.view->items().empty());
  EXPECT_TRUE(map.root->Find("Column/Road/Empty")->activeSelf());
  // Even an empty map must leave the player a way out.
  EXPECT_TRUE(map.back->gameObject().activeInHierarchy());

  tree.nodes = {MakeNode("lost", "no-such-song")};
  tree.start = tree.nodes.front();
  // Shown again on the same view, so the empty line has to be switched off as well as on.
  map.view->Show();
  Step();
  EXPECT_FALSE(map.root->Find("Column/Road/Empty")->activeSelf());
  EXPECT_FALSE(GoalIcon("lost").icon->gameObject().activeSelf());
  GoalIcon("lost").OnClick();
  EXPECT_FALSE(Detail().playButton->interactable());
  // Calls the handler directly, past the disabled button, to see that it refuses by itself too.
  Detail().OnPlayButtonClicked();
  StepSeconds(2);
  EXPECT_TRUE(gameLoads.empty());
}

}  // namespace
}  // namespace challengetest
