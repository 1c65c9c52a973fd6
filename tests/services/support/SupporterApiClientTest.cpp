// The support client against the service's paths on a loopback server: bodies, queries,
// headers, the ids sent, and the answers and failures each operation ends with.
#include "services/support/SupporterApiClient.h"

#include <gtest/gtest.h>

#include <optional>

#include "SupportFixture.h"

namespace {

using game::FeedbackType;
using testsupport::LoopbackReply;

// Checks the support client at the level of the wire: the method, path, headers and exact body of
// each request, and which callback ends it. Calls go through the client to the loopback server,
// whose routes either behave like the service and remember addresses and subscriptions per device,
// or return a scripted failure. Since answers arrive through callbacks while frames are stepped,
// each test steps until its callback has run and only then reads the recorded requests.
class SupporterApiClientTest : public testsupport::SupportTest {
 protected:
  /// Sends one feedback and waits for its outcome.
  std::optional<game::SendFeedbackResponse> Feedback(const std::string& email, const std::string& content,
                                                     int* failures = nullptr) {
    game::SendFeedbackRequest request;
    request.feedback = game::Feedback::Make(FeedbackType::Bug, email, content);
    std::optional<game::SendFeedbackResponse> answer;
    // A count and not a flag, so that a caller can tell one failure callback from several.
    int failed = 0;
    client().SendFeedback(request, [&](game::SendFeedbackResponse r) { answer = std::move(r); }, [&] { ++failed; });
    EXPECT_TRUE(StepUntil([&] { return answer || failed > 0; }));
    if (failures) *failures = failed;
    return answer;
  }
};

TEST_F(SupporterApiClientTest, FeedbackGoesOutInOrderWithTheTypeAsANumberAndTheTextByteForByte) {
  const std::string text = "Trò chơi rất hay, cảm ơn đội ngũ phát triển!";  // Vietnamese, UTF-8
  const auto answer = Feedback("A@B.CO", text);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->success);
  EXPECT_EQ(answer->FeedbackId(), "feedback-1");
  const auto sent = RequestsTo("/feedback");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  // The whole body is compared as text, which fixes the order of the fields as well as their
  // values. The type goes out as 1 for Bug, and the address keeps its capitals.
  EXPECT_EQ(sent[0].body, R"({"feedback":{"userId":")" + device.id +
                              R"(","type":1,"gamePackageId":"com.tempoclash.game","email":"A@B.CO","content":")" +
                              text + R"("}})");
  // The device id is what identifies the user to the service; this makes sure that the other id
  // does not slip into the body as well.
  EXPECT_EQ(sent[0].body.find(device.player), std::string::npos) << "never the public player id";
  EXPECT_EQ(sent[0].header("cloudToken"), server.accessKey());
  // Only the beginning is compared, since a charset may follow the media type.
  EXPECT_TRUE(sent[0].header("Content-Type").starts_with("application/json"));
}

TEST_F(SupporterApiClientTest, FollowUsKeepsTheAddressForThePrivateIdAndUserInformationReadsItBack) {
  std::optional<game::FollowUsResponse> followed;
  // No failure callback is given; a failed request would leave `followed` empty and show up as the
  // wait below not succeeding.
  client().FollowUs(game::FollowUsRequest("me@example.org"), [&](game::FollowUsResponse r) { followed = r; }, {});
  ASSERT_TRUE(StepUntil([&] { return followed.has_value(); }));
  EXPECT_TRUE(followed->success);
  EXPECT_TRUE(followed->subscribed);
  const auto sent = RequestsTo("/follow-us");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"deviceId":")" + device.id +
                              R"(","gamePackageId":"com.tempoclash.game","os":"android","email":"me@example.org"})");
  EXPECT_EQ(routes.EmailOf(device.id), "me@example.org");

  std::optional<game::GetUserInformationResponse> info;
  client().GetUserInformation([&](game::GetUserInformationResponse r) { info = r; }, {});
  ASSERT_TRUE(StepUntil([&] { return info.has_value(); }));
  EXPECT_EQ(info->email, "me@example.org");
  EXPECT_TRUE(info->subscribed);
  const auto asked = RequestsTo("/user-information");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].method, "GET");
  // The query is compared in full, so the order of its parameters is part of the check. The
  // address just stored comes back through the same device id.
  EXPECT_EQ(asked[0].target, "/user-information?os=android&deviceId=" + device.id + "&gamePackageId=com.tempoclash.game");
  EXPECT_EQ(asked[0].header("cloudToken"), server.accessKey());
  EXPECT_TRUE(asked[0].body.empty());
}

TEST_F(SupporterApiClientTest, SubscribeAndUnsubscribeSendTheBareRequest) {
  // The request without an address: the follow request's body has these same three fields, then
  // the email.
  const std::string bare =
      R"({"deviceId":")" + device.id + R"(","gamePackageId":"com.tempoclash.game","os":"android"})";
  int answers = 0;
  // Adds 1 only for an answer that reports success, so a refusal leaves the count short and the
  // wait fails.
  client().Subscribe([&](game::GeneralResponse r) { answers += r.success; }, {});
  ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
  // Checked before unsubscribing, as the later call clears the state again.
  EXPECT_TRUE(routes.SubscribedOf(device.id));
  client().Unsubscribe([&](game::GeneralResponse r) { answers += r.success; }, {});
  ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
  EXPECT_FALSE(routes.SubscribedOf(device.id));
  for (const char* path : {"/subscribe", "/unsubscribe"}) {
    const auto sent = RequestsTo(path);
    ASSERT_EQ(sent.size(), 1u) << path;
    EXPECT_EQ(sent[0].body, bare) << path;
  }
}

TEST_F(SupporterApiClientTest, EveryFailureEndsWithOneFailureCallback) {
  struct Case {
    const char* what;
    LoopbackReply reply;
  };
  const Case cases[] = {
      {"error status", {.status = 500, .body = R"({"success":false})"}},
      {"a page that is not JSON", {.body = "<html>busy</html>", .contentType = "text/html"}},
      {"the connection drops", {.body = R"({"success":true})", .mode = LoopbackReply::Mode::DropMidBody}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All five paths get the same failure, so a single pass covers every operation of this test.
    for (const char* path : {"/feedback", "/follow-us", "/subscribe", "/unsubscribe", "/user-information"})
      routes.Refuse(path, c.reply);
    int successes = 0, failures = 0;
    // Takes any response type, which lets one callback serve all five operations.
    const auto ok = [&](auto) { ++successes; };
    const auto failed = [&] { ++failures; };
    client().SendFeedback({}, ok, failed);
    client().FollowUs(game::FollowUsRequest("me@example.org"), ok, failed);
    client().Subscribe(ok, failed);
    client().Unsubscribe(ok, failed);
    client().GetUserInformation(ok, failed);
    // Counts both outcomes, so a wrongly reported success also ends the wait and is then named by
    // the checks below.
    ASSERT_TRUE(StepUntil([&] { return failures + successes >= 5; }));
    // A few more frames, so that a second callback for the same request would raise the count
    // above 5.
    Step(3);
    EXPECT_EQ(failures, 5);
    EXPECT_EQ(successes, 0);
  }
}

TEST_F(SupporterApiClientTest, WithTheSwitchOffNothingLeavesAndEachRequestStillEnds) {
  game::GameConfig::onlineServicesEnabled = 0;
  int failures = 0;
  client().GetUserInformation([](auto) {}, [&] { ++failures; });
  client().SendFeedback({}, [](auto) {}, [&] { ++failures; });
  // No server answer is involved, so a fixed few frames must be enough for both failure callbacks.
  Step(3);
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(SupporterApiClientTest, TheLogOfAFeedbackRunHoldsNeitherTheAddressNorTheText) {
  // Both loggers are captured at trace level, the most detailed one, so that no message is
  // filtered out before it can be searched.
  testsupport::LogCapture log(engine::Log(), spdlog::level::trace);
  testsupport::LogCapture debug(engine::Debug(), spdlog::level::trace);
  const std::string email = "private.person@example.org", text = "my secret complaint";
  ASSERT_TRUE(Feedback(email, text));
  // The run is repeated with an error, because the failure path writes log lines of its own.
  routes.Refuse("/feedback", {.status = 500, .body = R"({"success":false,"message":"no"})"});
  int failures = 0;
  EXPECT_FALSE(Feedback(email, text, &failures));
  EXPECT_EQ(failures, 1);
  for (const auto* capture : {&log, &debug}) {
    EXPECT_FALSE(capture->Contains(email));
    // Looks for the part before the @ by itself, which would catch an address logged with only its
    // domain removed.
    EXPECT_FALSE(capture->Contains("private.person"));
    EXPECT_FALSE(capture->Contains(text));
  }
  // Also proves that the capture works: without it, the absences above would hold for an empty log
  // too.
  EXPECT_TRUE(log.Contains("status 500")) << "the failure itself is logged";
}

}  // namespace
