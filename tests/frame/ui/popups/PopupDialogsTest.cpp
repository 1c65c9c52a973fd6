// The general dialog's five forms and its buttons, the error panel, the sliding panel base
// and the rate panel's flow.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/ui/popups/PopupViews.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "PopupFixture.h"

namespace {

using game::CommonPopup;

// Drives the popups as a player would, by pressing their buttons, and reads back their texts,
// visibility and side effects. The dialog tests call Show with differing numbers of label and
// action pairs and count the actions that run. The rate panel tests swap in in-memory preferences
// and a recording device, so the stored "Rated" value and the opened links can be checked. Time
// passes only through Step, which matters where the rate panel hides and comes back after a delay.
// The store link is a static setting, saved and restored around each rate test.
class CommonPopupTest : public testsupport::PopupTest {
 protected:
  CommonPopupTest() : dialog_(game::CreateCommonPopup()) { Step(1); }

  // Reads each button's own active flag, so the result does not depend on whether the dialog
  // around it is open.
  int VisibleButtons() const {
    int n = 0;
    for (const auto& b : dialog_.buttons) n += b->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  std::string Label(int i) const { return dialog_.buttonTexts[i]->text(); }
  void Click(int i) { dialog_.buttons[i]->Press(); }

  CommonPopup& dialog_;
  int clicks_[4] = {0, 0, 0, 0};
  // The action captures the fixture and the index, so one helper serves the four buttons and
  // `clicks_` tells which of them ran.
  CommonPopup::Action Count(int i) {
    return [this, i] { ++clicks_[i]; };
  }
};

TEST_F(CommonPopupTest, StartsClosedAndEachFormShowsItsButtons) {
  EXPECT_FALSE(dialog_.isOpen());
  EXPECT_EQ(CommonPopup::ins.get(), &dialog_);
  struct Case {
    int form;
    int visible;
  };
  // The order is deliberate: the visible count goes 1, 3, 4 and then back to 2, so the last pass
  // fails if buttons of a larger form stay on.
  for (const Case c : {Case{2, 1}, Case{4, 3}, Case{5, 4}, Case{3, 2}}) {
    SCOPED_TRACE(testing::Message() << "form " << c.form);
    switch (c.form) {
      case 2: dialog_.Show("T", "M", "a", Count(0), false); break;
      case 3: dialog_.Show("T", "M", "a", Count(0), "b", Count(1), false); break;
      case 4: dialog_.Show("T", "M", "a", Count(0), "b", Count(1), "c", Count(2), false); break;
      case 5: dialog_.Show("T", "M", "a", Count(0), "b", Count(1), "c", Count(2), "d", Count(3), false); break;
    }
    EXPECT_TRUE(dialog_.isOpen());
    EXPECT_EQ(VisibleButtons(), c.visible);
    // Together with the count above, this proves that the shown buttons are the first ones and the
    // rest are hidden.
    for (int i = 0; i < c.visible; ++i) EXPECT_TRUE(dialog_.buttons[i]->gameObject().activeSelf()) << i;
    EXPECT_EQ(dialog_.titleText->text(), "T");
    EXPECT_EQ(dialog_.messageText->text(), "M");
  }
}

TEST_F(CommonPopupTest, FormOneKeepsTheButtonsOfTheLastShow) {
  dialog_.Show("Quit?", "Leave the song?", "Yes", Count(0), "No", Count(1), true);
  dialog_.Hide();
  EXPECT_FALSE(dialog_.isOpen());
  // This form takes no labels or actions. It replaces the title, the message and the touch flag,
  // and the two buttons set before Hide remain, with their actions.
  dialog_.Show("Again", "Other message", false);
  EXPECT_TRUE(dialog_.isOpen());
  EXPECT_EQ(dialog_.messageText->text(), "Other message");
  EXPECT_EQ(VisibleButtons(), 2);
  EXPECT_EQ(Label(0), "Yes");
  EXPECT_EQ(Label(1), "No");
  Click(1);
  EXPECT_EQ(clicks_[1], 1) << "the old action";
  EXPECT_FALSE(dialog_.closeWhenTouchOut) << "the flag is the new one";
}

TEST_F(CommonPopupTest, ButtonsRunTheirActionAndLeaveTheDialogOpen) {
  dialog_.Show("T", "M", "Go", Count(0), "Nothing", nullptr, false);
  Click(1);  // no action: nothing happens
  EXPECT_TRUE(dialog_.isOpen());
  Click(0);
  EXPECT_EQ(clicks_[0], 1);
  EXPECT_TRUE(dialog_.isOpen()) << "an action closes the dialog itself when it should";
  // The dialog never closes by itself after a press, so an action that should close it has to call
  // Hide, as this one does.
  dialog_.Show("T", "M", "Close", [this] { dialog_.Hide(); }, false);
  Click(0);
  EXPECT_FALSE(dialog_.isOpen());
}

TEST_F(CommonPopupTest, TouchOutsideClosesOnlyWithTheFlag) {
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag);
    dialog_.Show("T", "M", "OK", Count(0), flag);
    // This button stands for a touch outside the panel. Even when it closes the dialog, it must
    // not run the OK action, so the count stays 0 in both passes.
    dialog_.buttonClose->Press();
    EXPECT_EQ(dialog_.isOpen(), !flag);
    EXPECT_EQ(clicks_[0], 0);
  }
}

TEST_F(CommonPopupTest, ActionThatThrowsIsLoggedAndTheDialogStaysUsable) {
  testsupport::LogCapture logs;
  dialog_.Show("T", "M", "Bad", [] { throw std::runtime_error("no save slot"); }, "Good", Count(1), false);
  // The exception has to be caught inside the press; if it got out, the test would end here. The
  // second button is pressed afterwards to show that the dialog still works.
  Click(0);
  EXPECT_TRUE(logs.Contains("no save slot"));
  EXPECT_TRUE(dialog_.isOpen());
  Click(1);
  EXPECT_EQ(clicks_[1], 1);
}

// The panel is shared by a screen's callers: a title given for one warning (a locked mode)
// does not stay for the next error.
TEST_F(CommonPopupTest, ErrorPanelShowsItsTextAndTitleAndItsButtonHidesIt) {
  game::SomethingWentWrong& warning = game::CreateSomethingWentWrong();
  Step(1);
  EXPECT_FALSE(warning.isShowing());
  // The call with its own title comes first, so that the next one, without a title, has something
  // to reset.
  warning.ShowWarning("Clear the first week to unlock.", "Mode locked");
  EXPECT_EQ(warning.txtTitle->text(), "Mode locked");
  warning.ShowWarning("The leaderboard could not be reached.");
  EXPECT_TRUE(warning.isShowing());
  EXPECT_EQ(warning.txtTitle->text(), "Something went wrong");
  EXPECT_EQ(warning.txtContent->text(), "The leaderboard could not be reached.");
  engine::GameObject* ok = warning.gameObject().Find("Panel/OK");
  ASSERT_NE(ok, nullptr);
  ok->GetComponent<engine::ui::Button>()->Press();
  EXPECT_FALSE(warning.isShowing());
}

class RatePopupTest : public testsupport::PopupTest {
 protected:
  // Members are built in the order they are declared: the preferences and the device first, then
  // their installations, then the popup, which therefore finds the replacements in place.
  // Destruction runs the other way, so each installation goes before the object it refers to.
  RatePopupTest() : installPrefs_(prefs_), installDevice_(device_), rate_(game::CreateRatePopup()) {
    savedLink_ = game::GameConfig::storePageUrl;
    // The setting is static and would leak into later tests, so the destructor puts the saved
    // value back.
    game::GameConfig::storePageUrl = "https://store.example/tempoclash";
    Step(1);
  }
  ~RatePopupTest() override { game::GameConfig::storePageUrl = savedLink_; }

  float PanelY() const { return rate_.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition().y; }
  std::string Question() const { return rate_.status->text(); }
  std::string YesText() const { return rate_.btnYes->gameObject().GetComponentInChildren<engine::ui::Text>()->text(); }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::DeviceRecorder device_;
  platform::DeviceInstallation installDevice_;
  game::RatePopup& rate_;
  std::string savedLink_;
};

TEST_F(RatePopupTest, StartsHiddenOnTheFirstQuestion) {
  EXPECT_FALSE(rate_.isShow());
  EXPECT_FLOAT_EQ(PanelY(), rate_.hidePos->anchoredPosition().y);
  EXPECT_EQ(Question(), game::RatePopup::enjoy);
  EXPECT_EQ(YesText(), "Có chứ <3");
}

TEST_F(RatePopupTest, RandomShowAsksAtTheSameVisitsForASeedAndDataFolderAndNeverOnceRated) {
  // The visits that ask, from a fresh data folder, with `noise` draws of the engine's random
  // source before each one (loads that end after a varying number of frames draw meanwhile).
  auto visits = [&](uint64_t seed, int noise) {
    prefs_.DeleteKey(game::RatePopup::kChancesKey);
    eng().random().Seed(seed);
    std::string asked;
    for (int i = 0; i < 16; ++i) {
      // These draws move the shared random source on. The string must not change, so the choice
      // may rest on the seed and the stored count but not on the source's current position.
      for (int n = 0; n < noise; ++n) eng().random().NextU64();
      rate_.RandomShow();
      asked += rate_.isShow() ? 'Q' : '-';
      rate_.hidePopup();
    }
    return asked;
  };
  for (const uint64_t seed : {7ull, 8ull, 1234ull}) {
    SCOPED_TRACE(seed);
    const std::string first = visits(seed, 0);
    EXPECT_EQ(visits(seed, 1), first);
    EXPECT_EQ(visits(seed, 57), first);
  }
  EXPECT_NE(visits(7, 0), visits(8, 0)) << "the seed decides";

  // One visit in three, over many visits.
  int asks = 0;
  // About 1000 of the 3000 chances should ask. The seed is fixed, so the sum is the same on every
  // run and the bounds of 900 and 1100 cannot fail by luck.
  for (int chance = 0; chance < 3000; ++chance) asks += game::RatePopup::AsksAt(7, chance) ? 1 : 0;
  EXPECT_GT(asks, 900);
  EXPECT_LT(asks, 1100);

  prefs_.SetInt("Rated", 1);
  prefs_.DeleteKey(game::RatePopup::kChancesKey);
  testsupport::LogCapture logs;
  // The panel is not hidden between calls, so a single ask would still be visible at the end. At
  // one in three, 30 visits without any would be very unlikely unless the stored rating stops
  // them.
  for (int i = 0; i < 30; ++i) rate_.RandomShow();
  EXPECT_FALSE(rate_.isShow());
  EXPECT_TRUE(logs.Contains(" Is rate True"));
  EXPECT_EQ(prefs_.GetInt(game::RatePopup::kChancesKey, 0), 0) << "a rated game draws nothing";
}

TEST_F(RatePopupTest, YesYesOpensTheStorePageAndStoresRated) {
  rate_.showPopup();
  EXPECT_FLOAT_EQ(PanelY(), rate_.showPos->anchoredPosition().y);
  rate_.btnYes->Press();
  EXPECT_EQ(Question(), game::RatePopup::like);
  EXPECT_EQ(YesText(), "Ngay và luôn");
  EXPECT_FALSE(rate_.isShow()) << "passes through hidden";
  // Six frames are 0.1 s, so the panel is still hidden; eight more make 14 frames or 0.23 s, just
  // past the delay.
  Step(6);  // less than the 0.2 s of the re-show
  EXPECT_FALSE(rate_.isShow());
  Step(8);
  EXPECT_TRUE(rate_.isShow());
  rate_.btnYes->Press();
  EXPECT_FALSE(rate_.isShow());
  // The list holds exactly one link, so the first yes opened nothing and the second opened it
  // once.
  EXPECT_EQ(device_.opened, std::vector<std::string>{"https://store.example/tempoclash"});
  EXPECT_EQ(prefs_.GetInt("Rated", 0), 1);
}

TEST_F(RatePopupTest, NoHidesAndRatesNothing) {
  struct Case {
    const char* name;
    bool yesFirst;
  };
  for (const Case c : {Case{"no at once", false}, Case{"yes then no", true}}) {
    SCOPED_TRACE(c.name);
    // A yes pressed after this call leads on to another question and does not rate: in the second
    // pass the panel comes back and nothing has been stored.
    rate_.ShowLikeQuestion();
    rate_.showPopup();
    if (c.yesFirst) {
      rate_.btnYes->Press();
      // 15 frames are 0.25 s, enough for the 0.2 s re-show.
      Step(15);
    }
    // A no pressed on a hidden panel would prove nothing, so the test stops here if the panel is
    // not up.
    ASSERT_TRUE(rate_.isShow());
    rate_.btnNo->Press();
    EXPECT_FALSE(rate_.isShow());
    EXPECT_FLOAT_EQ(PanelY(), rate_.hidePos->anchoredPosition().y);
    EXPECT_TRUE(device_.opened.empty());
    EXPECT_EQ(prefs_.GetInt("Rated", 0), 0);
  }
}

TEST_F(RatePopupTest, EmptyStoreLinkOnlyStoresRated) {
  game::GameConfig::storePageUrl = "";
  // Called directly, without showing the panel: the rating is stored even though there is no link
  // to open.
  rate_.RateNow();
  EXPECT_TRUE(device_.opened.empty());
  EXPECT_EQ(prefs_.GetInt("Rated", 0), 1);
}

}  // namespace
