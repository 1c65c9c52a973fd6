// The support screen and its forms against the service's paths: every outcome's toast, the
// checks made before sending, the wait for what the service knows, the contact notice and
// the link buttons.
#include "services/support/screen/SupportScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/views/OnlineViews.h"
#include "services/support/screen/CustomerSupportController.h"
#include "services/support/screen/NoticeContactAdmin.h"
#include "services/support/screen/SubmitEmailUI.h"
#include "services/support/screen/SubmitFeedbackUI.h"
#include "services/support/screen/SupportToasts.h"
#include "SupportFixture.h"

namespace {

using game::CustomerSupportController;
using game::SubmitEmailUI;
using game::SubmitFeedbackUI;
using testsupport::LoopbackReply;
namespace support = game::support;

// Drives the real support screen against a loopback server and checks what the player would see
// and what was sent. Most tests open the screen, open a form through the controller, type, press a
// button and read back the newest toast. Several walk a table of cases over a single open screen,
// so they set the server's answer and the typed texts afresh for each row and count requests as
// differences. Others open a new screen per row, because the information is fetched on opening.
// Tests that change the static game configuration affect state shared beyond the screen itself.
class SupportScreenTest : public testsupport::SupportTest {
 protected:
  /// Opens the screen and waits until what the service knows has come.
  CustomerSupportController& Open() {
    CustomerSupportController& c = game::OpenSupportPanel();
    EXPECT_TRUE(StepUntil([&] { return c.userInformationDone; }));
    return c;
  }

  /// Opens the feedback (or e-mail) form and waits until it shows.
  template <typename Form>
  Form& OpenForm(CustomerSupportController& c) {
    Form* form = nullptr;
    // Any type other than the feedback form takes the e-mail branch, and the assignment compiles
    // only if the controller's member matches the type asked for.
    if constexpr (std::is_same_v<Form, SubmitFeedbackUI>) {
      c.ShowFeedbackScreen();
      form = c.submitFeedbackUI.get();
    } else {
      c.ShowSubmitEmailScreen();
      form = c.submitEmailUI.get();
    }
    // The controller must report that it is opening straight after the call, even though the user
    // information is already in. The wait then needs both the flag cleared and the form visible,
    // so neither half-state is handed to the test.
    EXPECT_TRUE(c.opening());
    EXPECT_TRUE(StepUntil([&] { return !c.opening() && form->gameObject().activeInHierarchy(); }));
    return *form;
  }

  /// Lets the toasts up now go, runs `submit` and waits until a toast shows; its text ("" when
  /// none came).
  std::string Submit(const std::function<void()>& submit) {
    // A toast left from an earlier submit would end the wait below at once and its text would be
    // taken for the new outcome.
    EXPECT_TRUE(StepUntil([&] { return Toasts().empty(); }));
    submit();
    // The result is not checked here: when no toast comes the function returns an empty text, and
    // the caller's comparison with the expected toast fails with a readable message.
    StepUntil([&] { return !Toasts().empty(); }, 5);
    const auto shown = Toasts();
    return shown.empty() ? std::string() : shown.back();
  }

  // Returns the first match under `root`, or null. Callers press the result without a check, so
  // the names used in the tests must match those of the screen's buttons. Searching from a form
  // instead of the screen limits the match to that form's own buttons.
  static engine::ui::Button* ButtonNamed(engine::GameObject& root, const std::string& name) {
    for (auto* b : root.GetComponentsInChildren<engine::ui::Button>(true))
      if (b->gameObject().name() == name) return b;
    return nullptr;
  }
};

TEST_F(SupportScreenTest, FeedbackOutcomesEachShowTheirToast) {
  struct Case {
    const char* what;
    const char* email;
    const char* text;
    std::optional<LoopbackReply> reply;  // none: the service's usual answer
    std::string toast;
    // How many requests this row alone adds: 0 where the form's own check stops the submit, 1
    // where the service is asked.
    std::size_t sent;
    // Whether the form closes itself after the submit, which in this table happens on success
    // only.
    bool hidden;
  };
  const std::string longMessage(300, 'x');
  // The rows with 0 requests show that address and text are checked before sending. The error
  // status and the dropped connection both carry a body saying success, so they pass only if the
  // failed transfer outweighs what the body claims.
  const Case cases[] = {
      {"an upper-case address passes", "A@B.CO", "Nice game", {}, std::string(support::kSuccess), 1, true},
      {"an address without a dot", "a@b", "Nice game", {}, std::string(support::kBadEmail), 0, false},
      {"no text", "a@b.co", "", {}, std::string(support::kNoFeedback), 0, false},
      {"only spaces", "a@b.co", "   ", {}, std::string(support::kNoFeedback), 0, false},
      {"refused with the service's message", "a@b.co", "Nice game",
       LoopbackReply{.body = R"({"success":false,"message":"Slow down"})"}, "Slow down", 1, false},
      {"refused without a message", "a@b.co", "Nice game", LoopbackReply{.body = R"({"success":false})"},
       std::string(support::kFeedbackFailed), 1, false},
      {"error status", "a@b.co", "Nice game", LoopbackReply{.status = 500, .body = R"({"success":true})"},
       std::string(support::kFeedbackFailed), 1, false},
      {"the connection drops", "a@b.co", "Nice game",
       LoopbackReply{.body = R"({"success":true})", .mode = LoopbackReply::Mode::DropMidBody},
       std::string(support::kFeedbackFailed), 1, false},
  };
  CustomerSupportController& c = Open();
  // The server's request list grows over the whole test. After the first row it holds 1, the next
  // three rows add nothing, and the fifth brings it to 2, so 2 - 1 gives the 1 that row expects.
  std::size_t sentBefore = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The route is set for every row, since a refusal scripted for one row would otherwise still
    // answer the next.
    if (k.reply)
      routes.Refuse("/feedback", *k.reply);
    else
      routes.Answer("/feedback");
    SubmitFeedbackUI& form = OpenForm<SubmitFeedbackUI>(c);
    // Both fields are overwritten each time because a form keeps its texts between showings,
    // including those of a refused row.
    form.emailInput.get()->SetText(k.email);
    form.feedbackInput.get()->SetText(k.text);
    EXPECT_EQ(Submit([&] { ButtonNamed(c.gameObject(), "Send")->Press(); }), k.toast);
    EXPECT_EQ(RequestsTo("/feedback").size() - sentBefore, k.sent);
    sentBefore = RequestsTo("/feedback").size();
    EXPECT_EQ(!form.gameObject().activeSelf(), k.hidden);
    EXPECT_TRUE(c.gameObject().activeInHierarchy()) << "the support screen stays";
    if (!k.hidden) {
      EXPECT_EQ(form.feedbackInput.get()->text(), k.text) << "nothing typed is lost";
    }
  }
}

TEST_F(SupportScreenTest, ALongServiceMessageIsCutForTheToast) {
  // 19 letters followed by 200 more, with accented letters that take several bytes each. A cut
  // that counted bytes would end at a different letter count, or could split a letter.
  const std::string message = "Bạn gửi quá nhiều, " + std::string(200, 'z');
  routes.Refuse("/feedback", {.body = R"({"success":false,"message":")" + message + R"("})"});
  CustomerSupportController& c = Open();
  SubmitFeedbackUI& form = OpenForm<SubmitFeedbackUI>(c);
  form.emailInput.get()->SetText("a@b.co");
  form.feedbackInput.get()->SetText("hi");
  const std::string toast = Submit([&] { form.OnSubmitFeedback(); });
  // The limit includes the three dots, so the kept part of the message is three letters shorter
  // than the limit.
  EXPECT_EQ(engine::ui::Utf8Length(toast), support::kMaxToastLetters);
  EXPECT_TRUE(toast.starts_with("Bạn gửi quá nhiều, zzz"));
  EXPECT_TRUE(toast.ends_with("..."));
}

TEST_F(SupportScreenTest, TheFeedbackTypeGoesOutAsTheChosenEntrysNumber) {
  CustomerSupportController& c = Open();
  SubmitFeedbackUI& form = OpenForm<SubmitFeedbackUI>(c);
  Step(1);
  engine::ui::Dropdown& type = *form.feedbackType.get();
  ASSERT_EQ(type.options().size(), 3u);
  EXPECT_EQ(type.options()[0].text, "Others");
  EXPECT_EQ(type.options()[1].text, "Bug");
  EXPECT_EQ(type.options()[2].text, "NewFeature");
  // The value is the position in the list, so 2 picks NewFeature and has to arrive as the number 2
  // in the body.
  type.SetValue(2);
  form.emailInput.get()->SetText("a@b.co");
  form.feedbackInput.get()->SetText("More songs please");
  EXPECT_EQ(Submit([&] { form.OnSubmitFeedback(); }), support::kSuccess);
  const auto sent = RequestsTo("/feedback");
  ASSERT_EQ(sent.size(), 1u);
  // The closing comma in the pattern keeps a longer number such as 20 from matching.
  EXPECT_NE(sent[0].body.find(R"("type":2,)"), std::string::npos) << sent[0].body;
}

TEST_F(SupportScreenTest, ADoubleTapWhileSendingSendsOnce) {
  // `Refuse` serves here just to set a fixed reply. The answer is a success held back for 0.3
  // seconds, so that the second tap falls while the first request is still under way.
  routes.Refuse("/feedback", {.body = R"({"success":true})", .delaySeconds = 0.3});
  CustomerSupportController& c = Open();
  SubmitFeedbackUI& form = OpenForm<SubmitFeedbackUI>(c);
  form.emailInput.get()->SetText("a@b.co");
  form.feedbackInput.get()->SetText("hi");
  form.OnSubmitFeedback();
  Step(2);
  form.OnSubmitFeedback();
  EXPECT_TRUE(form.sending());
  ASSERT_TRUE(StepUntil([&] { return !form.sending(); }));
  // Gives a second request or a second toast, had one been started, some frames to appear before
  // they are counted.
  Step(5);
  EXPECT_EQ(RequestsTo("/feedback").size(), 1u);
  EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(support::kSuccess)});
}

TEST_F(SupportScreenTest, EmailOutcomesEachShowTheirToast) {
  // Set before the screen opens, because the address counted as known is the one that the user
  // information request brings back on opening.
  routes.SetEmail(device.id, "known@example.org");
  struct Case {
    const char* what;
    const char* email;
    std::optional<LoopbackReply> reply;
    std::string_view toast;
    std::size_t sent;
    bool hidden;
  };
  // The known address is stopped without a request, and the comparison is exact: the same address
  // with KNOWN in capitals counts as new and is sent. The accepted row stands last, as it changes
  // what the service holds.
  const Case cases[] = {
      {"the address the service has", "known@example.org", {}, support::kEmailKnown, 0, false},
      {"the same in upper case is another text", "KNOWN@example.org", LoopbackReply{.body = R"({"success":false})"},
       support::kSubmitFailed, 1, false},
      {"an invalid address", "known@", {}, support::kBadEmail, 0, false},
      {"refused", "new@example.org", LoopbackReply{.body = R"({"success":false,"subscribed":false})"},
       support::kSubmitFailed, 1, false},
      {"error status", "new@example.org", LoopbackReply{.status = 503, .body = "{}"}, support::kSubmitFailed, 1, false},
      {"accepted", "new@example.org", {}, support::kSuccess, 1, true},
  };
  CustomerSupportController& c = Open();
  std::size_t sentBefore = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.reply)
      routes.Refuse("/follow-us", *k.reply);
    else
      routes.Answer("/follow-us");
    SubmitEmailUI& form = OpenForm<SubmitEmailUI>(c);
    form.emailInput.get()->SetText(k.email);
    EXPECT_EQ(Submit([&] { ButtonNamed(c.gameObject(), "Submit")->Press(); }), k.toast);
    EXPECT_EQ(RequestsTo("/follow-us").size() - sentBefore, k.sent);
    sentBefore = RequestsTo("/follow-us").size();
    EXPECT_EQ(!form.gameObject().activeSelf(), k.hidden);
  }
  // In this table only the last row's request gets the service's usual answer; the others are
  // refused or never sent. The stored address must therefore come from that row.
  EXPECT_EQ(routes.EmailOf(device.id), "new@example.org");
}

TEST_F(SupportScreenTest, FormsOpenOnceTheUserInformationRequestEndsWhateverItsOutcome) {
  struct Case {
    const char* what;
    std::optional<LoopbackReply> reply;
    // Copied into the static configuration; 0 means that the client ends requests in failure
    // without contacting the server.
    int onlineSwitch;
    // What the e-mail field holds when the form appears. It is empty after any failed lookup, even
    // for the error status whose body does contain an address.
    std::string email;
  };
  const Case cases[] = {
      {"answered", {}, 1, "known@example.org"},
      {"error status", LoopbackReply{.status = 500, .body = R"({"email":"known@example.org"})"}, 1, ""},
      {"not JSON", LoopbackReply{.body = "<html>maintenance</html>", .contentType = "text/html"}, 1, ""},
      {"the connection drops", LoopbackReply{.body = "{}", .mode = LoopbackReply::Mode::DropMidBody}, 1, ""},
      {"the online services off", {}, 0, ""},
  };
  routes.SetEmail(device.id, "known@example.org");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.reply)
      routes.Refuse("/user-information", *k.reply);
    else
      routes.Answer("/user-information");
    // Must be set before the screen opens, since opening it is what starts the user information
    // request.
    game::GameConfig::onlineServicesEnabled = k.onlineSwitch;
    // Opened directly and not through `Open`, which would wait for the answer. Here the form has
    // to be asked for while the request may still be running.
    CustomerSupportController& c = game::OpenSupportPanel();
    Step(1);
    c.ShowSubmitEmailScreen();
    c.ShowSubmitEmailScreen();  // a second tap while waiting opens nothing more
    Step(1);
    ASSERT_NE(game::AlphaLoading::Existing(), nullptr) << "the fade overlay covers the wait";
    SubmitEmailUI& form = *c.submitEmailUI.get();
    ASSERT_TRUE(StepUntil([&] { return form.gameObject().activeInHierarchy(); }));
    EXPECT_EQ(form.emailInput.get()->text(), k.email);
    EXPECT_FALSE(c.opening());
    ASSERT_TRUE(StepUntil([] { return game::AlphaLoading::Existing() == nullptr; })) << "the overlay goes";
    // With the services off the form still opens, and a valid address must end in the failure
    // toast instead of leaving the player waiting.
    if (k.onlineSwitch == 0) {
      form.emailInput.get()->SetText("me@example.org");
      EXPECT_EQ(Submit([&] { form.OnSubmitEmail(); }), support::kSubmitFailed);
    }
    // Each row needs its own screen, because the information is asked for on opening and the next
    // row scripts another answer.
    c.Close();
    Step(1);
  }
  // No row sends an address: four only look at the form, and the one that submits does so with the
  // services switched off.
  EXPECT_EQ(RequestsTo("/follow-us").size(), 0u);
}

TEST_F(SupportScreenTest, FormTextsAreKeptBetweenShowings) {
  CustomerSupportController& c = Open();
  SubmitFeedbackUI& form = OpenForm<SubmitFeedbackUI>(c);
  form.emailInput.get()->SetText("a@b.co");
  form.feedbackInput.get()->SetText("Half written");
  ButtonNamed(form.gameObject(), "Close")->Press();
  Step(1);
  EXPECT_FALSE(form.gameObject().activeSelf());
  // The first reference to the form is used again below, which holds because closing hides the
  // form and showing it brings back the same object.
  OpenForm<SubmitFeedbackUI>(c);
  EXPECT_EQ(form.emailInput.get()->text(), "a@b.co");
  EXPECT_EQ(form.feedbackInput.get()->text(), "Half written");
}

TEST_F(SupportScreenTest, CountryEntriesAreTrimmedAndComparedExactly) {
  struct Case {
    const char* list;
    const char* code;
    bool listed;
  };
  // Spaces around a listed entry are dropped, then the whole entry must equal the code. So "CN,
  // VN" lists VN, while "CNVN" does not, and "vn" fails on case. An empty code is never listed,
  // even where "CN,,VN" contains an empty entry.
  const Case cases[] = {
      {"CN,VN", "VN", true},   {"CN,VN", "vn", false}, {"CN,VN", "", false},  {"CN, VN", "VN", true},
      {" CN ,VN ", "CN", true}, {"CN", "CN", true},     {"", "VN", false},    {"CN,,VN", "", false},
      {"CNVN", "VN", false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(game::NoticeContactAdmin::IsListed(k.list, k.code), k.listed) << '"' << k.list << "\" " << k.code;
}

TEST_F(SupportScreenTest, TheNoticeShowsInAListedCountryOnly) {
  testsupport::LoopbackServer geo;  // the country lookup sends no key
  struct Case {
    const char* what;
    LoopbackReply reply;
    const char* countries;
    bool shown;
  };
  const Case cases[] = {
      {"listed", {.body = R"({"status":"success","countryCode":"VN"})"}, "CN,VN", true},
      {"listed after a space", {.body = R"({"status":"success","countryCode":"VN"})"}, "CN, VN", true},
      {"lower case", {.body = R"({"status":"success","countryCode":"vn"})"}, "CN,VN", false},
      {"not listed", {.body = R"({"status":"success","countryCode":"FR"})"}, "CN,VN", false},
      {"lookup fails", {.status = 500, .body = "{}"}, "CN,VN", false},
  };
  // The lookup address comes from the settings, so this has to precede the first opening of the
  // screen.
  settings.Set("geo.url", geo.url(""));
  // The country list is static and outlives the test, so its value is put back at the end.
  const std::string saved = game::GameConfig::noContactCountries;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    game::GameConfig::noContactCountries = k.countries;
    // Replaces the previous row's answer. The reply is copied into the handler, which therefore
    // does not depend on the row.
    geo.Route("/json", [reply = k.reply](const testsupport::LoopbackRequest&) { return reply; });
    const std::size_t asked = geo.requests().size();
    CustomerSupportController& c = game::OpenSupportPanel();
    engine::GameObject* notice = c.gameObject().Find("Support/Panel/Notice");
    ASSERT_NE(notice, nullptr);
    auto* lookup = c.gameObject().GetComponentInChildren<game::NoticeContactAdmin>();
    ASSERT_NE(lookup, nullptr);
    // Waiting for the answer matters most for the rows where the notice stays hidden: checked
    // earlier, they would pass merely because nothing had come back yet.
    ASSERT_TRUE(StepUntil([&] { return lookup->answered(); }));
    // One more request than before the opening shows that each screen asks exactly once.
    EXPECT_EQ(geo.requests().size(), asked + 1);
    EXPECT_EQ(notice->activeSelf(), k.shown);
    c.Close();
    Step(1);
  }
  game::GameConfig::noContactCountries = saved;
}

TEST_F(SupportScreenTest, LinksOpenOnlyHttpsAddressesAndSayWhyNot) {
  struct Case {
    const char* link;
    bool opened;
    // A fragment that must be logged exactly once for a link that is not opened; null for a link
    // that is, where the log is not checked.
    const char* logged;
  };
  const Case cases[] = {
      {"https://example.org/our-page", true, nullptr},
      {"http://example.org/our-page", false, "not an https address"},
      {"", false, "nothing to open"},
      {"javascript:alert(1)", false, "not an https address"},
  };
  CustomerSupportController& c = Open();
  const std::string saved = game::GameConfig::chatServerLink;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.link);
    // The screen stays open over all rows, so the button has to read the link when pressed and not
    // when the screen is built.
    game::GameConfig::chatServerLink = k.link;
    device.opened.clear();
    // A new capture for each row, so the count covers this press alone.
    testsupport::LogCapture log;
    ButtonNamed(c.gameObject(), "Chat")->Press();
    EXPECT_EQ(device.opened, k.opened ? std::vector<std::string>{k.link} : std::vector<std::string>{});
    if (k.logged) {
      EXPECT_EQ(log.Count(k.logged), 1);
    }
  }
  game::GameConfig::chatServerLink = saved;
}

TEST_F(SupportScreenTest, TheInstallerFillsTheFramesOpener) {
  // Emptied first, so that an opener left by earlier code cannot make the check below pass, and
  // emptied again at the end for whatever runs next.
  game::SupportScreenView::open = nullptr;
  game::InstallSupportScreen();
  ASSERT_TRUE(game::SupportScreenView::open);
  game::SupportScreenView::open();
  Step(1);
  EXPECT_EQ(world().FindObjectsOfType<CustomerSupportController>().size(), 1u);
  game::SupportScreenView::open = nullptr;
}

}  // namespace
