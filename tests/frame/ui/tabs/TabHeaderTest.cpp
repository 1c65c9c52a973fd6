// Tab groups: one active header per controller, the shown and hidden objects, label colours,
// and headers that join the group late or start inactive.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "support/EngineFixture.h"

namespace {

using game::TabController;
using game::TabHeader;

bool SameColor(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class TabHeaderTest : public testsupport::EngineTest {
 protected:
  TabHeaderTest() : group(scene().Create("Group")), controller(group.AddComponent<TabController>()) {}

  /// A header under `parent` with an "on" object, an "off" object and a label.
  TabHeader& Header(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = scene().Create(name, &parent);
    auto& h = o.AddComponent<TabHeader>();
    h.listObjActive.emplace_back(&scene().Create("On", &o));
    h.objInActive = &scene().Create("Off", &o);
    h.text = &engine::ui::CreateText(o, "Label", name, 20, engine::ui::TextAnchor::MiddleCenter);
    return h;
  }
  static bool Shows(const TabHeader& h, bool on) {
    return h.listObjActive[0]->activeSelf() == on && h.objInActive->activeSelf() == !on;
  }

  engine::GameObject& group;
  TabController& controller;
};

TEST_F(TabHeaderTest, OneHeaderOfTheGroupIsActiveWithItsObjectsAndColours) {
  TabHeader& a = Header(group, "A");
  TabHeader& b = Header(group, "B");
  TabHeader& c = Header(group, "C");
  Step();
  ASSERT_EQ(controller.tabs.size(), 3u);
  ASSERT_EQ(a.tabController.get(), &controller);

  for (TabHeader* pick : {&a, &b, &c, &a}) {
    pick->setActive(true);
    for (TabHeader* h : {&a, &b, &c}) {
      const bool on = h == pick;
      EXPECT_EQ(h->active, on) << h->gameObject().name();
      EXPECT_TRUE(Shows(*h, on)) << h->gameObject().name();
      EXPECT_TRUE(SameColor(h->text->color(), on ? game::GameConfig::mainColor : engine::Color::white()))
          << h->gameObject().name();
    }
  }
}

TEST_F(TabHeaderTest, ActivatingTheActiveHeaderLeavesTheOthersAlone) {
  TabHeader& a = Header(group, "A");
  TabHeader& b = Header(group, "B");
  Step();
  a.setActive(true);
  b.active = true;  // a group left with two marks by hand: activating a again must not reset b
  a.setActive(true);
  EXPECT_TRUE(a.active);
  EXPECT_TRUE(b.active);
}

TEST_F(TabHeaderTest, InactiveAndNestedHeadersAreCollected) {
  engine::GameObject& row = scene().Create("Row", &group);
  TabHeader& nested = Header(row, "Nested");
  TabHeader& hidden = Header(group, "Hidden");
  hidden.gameObject().SetActive(false);
  Step();
  ASSERT_EQ(controller.tabs.size(), 2u);
  EXPECT_EQ(nested.tabController.get(), &controller);
  hidden.setActive(true);  // switched on while its object is inactive: still one group
  nested.setActive(true);
  EXPECT_FALSE(hidden.active);
}

TEST_F(TabHeaderTest, HeaderMadeAtRunTimeJoinsNextFrame) {
  TabHeader& a = Header(group, "A");
  Step();
  a.setActive(true);
  TabHeader& late = Header(group, "Late");
  Step();
  ASSERT_EQ(controller.tabs.size(), 2u);
  late.setActive(true);
  EXPECT_FALSE(a.active);
  controller.DisableAllTab();
  EXPECT_FALSE(late.active);
  EXPECT_TRUE(Shows(late, false));
}

TEST_F(TabHeaderTest, HeaderWithoutControllerTogglesAlone) {
  engine::GameObject& loose = scene().Create("Loose");
  TabHeader& a = Header(loose, "A");
  TabHeader& b = Header(loose, "B");
  a.text = nullptr;  // a header may have no label
  Step();
  EXPECT_FALSE(a.tabController);
  a.setActive(true);
  b.setActive(true);
  EXPECT_TRUE(a.active);
  EXPECT_TRUE(b.active);
  EXPECT_TRUE(Shows(a, true));
}

}  // namespace
