// The login bonus on mode select: the popup opened once per run at the first visit with a
// day to claim (after the review question, when that is asked), the header's calendar button
// that reopens it, what switches it off, and the
// developer console's clock moved to the next day giving login day 2.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>

#include "LoginFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/devtools/DebugList.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/views/GameClock.h"
#include "progression/ScenesFixture.h"
#include "progression/content/ProgressionContent.h"
#include "progression/login/LoginBonusController.h"
#include "progression/login/LoginBonusItem.h"
#include "progression/login/LoginBonusPopup.h"
#include "progression/screens/ModeSelectParts.h"

namespace {

using game::LoginBonusItem;
using game::ProgressPrefs;
namespace scenes = game::scenes;

// Opens the real mode select scene with calendars installed as content and checks when the popup
// opens, when the button shows and what gets counted. Each test sets up prefs, content or
// configuration first and then calls Open, since the controller reads them as the scene starts.
// The popup opens by itself at most once per run, remembered in the static loginBonusPopupShown;
// after that only the calendar button brings it up. The accessors look up the objects of the scene
// that is open at the time of the call.
class LoginBonusScreenTest : public progressiontest::ScenesTest {
 protected:
  LoginBonusScreenTest() {
    game::RegisterProgressionModeSelect(eng().scenes());
    InstallBonuses({logintest::Bonus("week", 7)});
    ProgressPrefs::loginBonusPopupShown = false;
    prefs.SetInt(game::RatePopup::kRatedKey, 1);  // no review question unless a test asks for it
  }
  // Content, flag, switch and debug clock are shared by the whole process. Left as they are, a
  // moved clock or a switched-off bonus would change the tests that run afterwards.
  ~LoginBonusScreenTest() override {
    game::ProgressionContent::Install(std::make_shared<game::ProgressionContent>());
    ProgressPrefs::loginBonusPopupShown = false;
    game::GameConfig::loginBonusEnabled = 1;
    game::GameClock::ResetDebugTime();
  }

  // Goes through the fixture's collection to get the matching reward records as well, because the
  // days name their rewards only by id.
  static void InstallBonuses(std::vector<game::LoginBonusMaster> bonuses) {
    auto content = std::make_shared<game::ProgressionContent>();
    const auto collection = logintest::Collection(std::move(bonuses));
    content->listLoginBonusMasters = collection->listLoginBonusMasters;
    content->rewards = collection->rewards;
    game::ProgressionContent::Install(std::move(content));
  }

  // Found by name on every call and not kept, so it is still right after an Open has switched
  // scenes.
  game::LoginBonusController& Controller() {
    engine::GameObject* holder = scene().Find("LoginBonusController");
    EXPECT_NE(holder, nullptr);
    return *holder->GetComponent<game::LoginBonusController>();
  }
  game::ModeSelectController& ModeSelect() {
    return *scene().Find("SceneController")->GetComponent<game::ModeSelectController>();
  }
  game::LoginBonusPopup& Popup() { return *Controller().loginBonusPopup.get(); }
  engine::GameObject& CalendarButton() { return *Controller().btnLoginBonus.get(); }
  std::string LoginDayText() { return Popup().loginDayTxt->text(); }
};

TEST_F(LoginBonusScreenTest, AFreshProfileMeetsThePopupOnceAndTheButtonReopensIt) {
  Open(scenes::SCENE_MODE_SELECT);
  EXPECT_EQ(CalendarButton().parent(), scene().Find("Modes")) << "a tile of the mode grid, the header being full";
  EXPECT_TRUE(CalendarButton().activeSelf());
  ASSERT_TRUE(Popup().isOpen());
  EXPECT_EQ(LoginDayText(), "Login Day: 1");
  const auto tiles = Popup().items();
  ASSERT_EQ(tiles.size(), 7u);
  EXPECT_EQ(tiles[0]->iconDay->color(), LoginBonusItem::kEarnedTint) << "day 1 is claimable";
  EXPECT_EQ(tiles[1]->iconDay->color(), LoginBonusItem::kNotEarnedTint);
  EXPECT_TRUE(ProgressPrefs::loginBonusPopupShown);

  Open(scenes::SCENE_HOME);
  Open(scenes::SCENE_MODE_SELECT);
  // Day 1 has not been claimed, so there is still something to collect: it is the once-per-run
  // flag that keeps the popup closed.
  EXPECT_FALSE(Popup().isOpen()) << "not again in this run";
  CalendarButton().GetComponent<engine::ui::Button>()->Press();
  EXPECT_TRUE(Popup().isOpen()) << "the button opens it";
  EXPECT_EQ(LoginDayText(), "Login Day: 1") << "the same day counts once";
}

TEST_F(LoginBonusScreenTest, SwitchedOffOrNothingValidHidesTheButtonAndCountsNothing) {
  auto ended = logintest::Bonus("ended", 3);
  ended.end = std::chrono::local_days(std::chrono::year(2020) / 1 / 1);
  struct Case {
    const char* what;
    int enabled;
    std::vector<game::LoginBonusMaster> bonuses;
  };
  // Three ways to have no current calendar: the switch is off although "week" is valid, the only
  // calendar has ended, or the list is empty.
  const Case cases[] = {
      {"ISLOGINBE 0", 0, {logintest::Bonus("week", 7)}},
      {"only an ended calendar", 1, {ended}},
      {"no calendars", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteAll();
    game::GameConfig::loginBonusEnabled = c.enabled;
    InstallBonuses(c.bonuses);
    Open(scenes::SCENE_MODE_SELECT);
    EXPECT_FALSE(CalendarButton().activeSelf());
    EXPECT_FALSE(Popup().isOpen());
    EXPECT_EQ(Controller().current(), nullptr);
    // The date must stay unwritten. It is shared by all calendars, so storing it here would use up
    // the day for a calendar that becomes valid later the same day.
    EXPECT_FALSE(prefs.HasKey("last-time-login"));
    EXPECT_FALSE(prefs.HasKey("login-day-week"));
    EXPECT_FALSE(prefs.HasKey("login-day-ended"));
    EXPECT_FALSE(ProgressPrefs::loginBonusPopupShown);
  }
}

TEST_F(LoginBonusScreenTest, WithNothingToClaimThePopupWaitsForADayThatHasSomething) {
  const auto today = platform::LocalDate(game::GameClock::Now());
  // With today stored as the last login, opening the scene adds no day. Without it the count would
  // go from 1 to 2, day 2 would be claimable and the popup would open.
  ProgressPrefs::SetLastLoginDate(today);
  ProgressPrefs::SetLoginDay("week", 1);
  ProgressPrefs::SetLoginBonusRewardClaimed("week", 1, 1);
  Open(scenes::SCENE_MODE_SELECT);
  EXPECT_TRUE(CalendarButton().activeSelf());
  EXPECT_FALSE(Popup().isOpen());
  // Staying closed must not use up the flag, or a day earned later in the same run could no longer
  // open the popup.
  EXPECT_FALSE(ProgressPrefs::loginBonusPopupShown) << "the run's one opening is still to come";
}

TEST_F(LoginBonusScreenTest, TheReviewQuestionOfModeSelectIsAnsweredFirst) {
  // Undoes the constructor's setting, which had kept the question away.
  prefs.DeleteKey(game::RatePopup::kRatedKey);
  // Whether the question comes up depends on the engine's seed and the number of the chance. The
  // loop finds the first number that asks, and storing it makes this visit the one that does.
  int chance = 0;
  while (!game::RatePopup::AsksAt(eng().random().seed(), chance)) ++chance;
  prefs.SetInt(game::RatePopup::kChancesKey, chance);
  Open(scenes::SCENE_MODE_SELECT);
  game::RatePopup* rate = ModeSelect().ratePopup.get();
  ASSERT_TRUE(rate && rate->isShow()) << "the question is up";
  EXPECT_FALSE(Popup().isOpen()) << "the calendar waits";
  EXPECT_FALSE(ProgressPrefs::loginBonusPopupShown);
  rate->btnNo->Press();
  // The calendar opens on a later frame than the answer, so one has to run before the check.
  Step();
  EXPECT_TRUE(Popup().isOpen()) << "and opens once it is answered";
}

TEST_F(LoginBonusScreenTest, TheConsoleClockOnTheNextDayGivesLoginDayTwo) {
  using namespace std::chrono;
  Open(scenes::SCENE_MODE_SELECT);
  ASSERT_EQ(LoginDayText(), "Login Day: 1");
  // Adding the day on the day count carries over month and year ends: 31 May gives 1 June.
  const year_month_day tomorrow{sys_days(platform::LocalDate(game::GameClock::Now())) + days(1)};
  // The command takes the day before the month, so 2 May 2026 becomes "dct 02/05/2026 12:00:00".
  // Noon keeps the moved clock well away from either midnight.
  const std::string line = fmt::format("dct {:02}/{:02}/{:04} 12:00:00", static_cast<unsigned>(tomorrow.day()),
                                       static_cast<unsigned>(tomorrow.month()), static_cast<int>(tomorrow.year()));
  const std::string answer = game::DebugList::Instance()->commands().Execute(line);
  EXPECT_NE(answer.find("now reads"), std::string::npos) << answer;
  Open(scenes::SCENE_HOME);
  Open(scenes::SCENE_MODE_SELECT);
  // Day 2 is newly earned on this visit, but the popup has already had its one opening, so the
  // button is needed to see the new count.
  EXPECT_FALSE(Popup().isOpen()) << "opened once per run";
  CalendarButton().GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(LoginDayText(), "Login Day: 2");
  EXPECT_EQ(Popup().items()[1]->iconDay->color(), LoginBonusItem::kEarnedTint) << "day 2 is earned";
  EXPECT_EQ(prefs.GetString("last-time-login"), platform::ToIsoDate(tomorrow));
}

}  // namespace
