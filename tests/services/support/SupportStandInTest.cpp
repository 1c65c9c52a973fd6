// The support service's stand-in: the support client reaching it through services.json with
// no network, its scripted answers, and what it keeps across runs.
#include "services/standin/SupportStandIn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/files/TempFolder.h"
#include "services/OnlineServices.h"
#include "SupportFixture.h"

namespace {

class SupportStandInTest : public testsupport::SupportTest {
 protected:
  SupportStandInTest() { settings = platform::BuildSettings(); }

  void Install(const std::string& text) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the installer reads it.
    std::ofstream(tmp / "services.json") << text;
    standIns = game::InstallStandIns(tmp / "services.json", tmp / "services", http, settings);
  }

  // Turns a callback request into a plain result: `call` receives a success and a failure
  // callback, and frames are stepped until one has run. A failure gives an empty optional.
  template <typename R, typename Call>
  std::optional<R> Ask(Call call) {
    std::optional<R> answer;
    bool failed = false;
    call([&](R r) { answer = std::move(r); }, [&] { failed = true; });
    EXPECT_TRUE(StepUntil([&] { return answer || failed; }));
    return answer;
  }

  std::optional<game::GetUserInformationResponse> UserInformation() {
    return Ask<game::GetUserInformationResponse>([&](auto ok, auto fail) { client().GetUserInformation(ok, fail); });
  }
  std::optional<game::SendFeedbackResponse> Feedback(const std::string& text) {
    game::SendFeedbackRequest request;
    request.feedback = game::Feedback::Make(game::FeedbackType::Others, "me@example.org", text);
    return Ask<game::SendFeedbackResponse>([&](auto ok, auto fail) { client().SendFeedback(request, ok, fail); });
  }

  testsupport::TempFolder tmp;
  std::vector<std::shared_ptr<game::StandInService>> standIns;
};

TEST_F(SupportStandInTest, AnswersTheClientAsTheSectionSays) {
  // The section sets the address returned for the user and a fixed feedback reply. A refusal in
  // that reply still reaches the client as an answer, not as a failed request.
  Install(R"({"support": {"email": "me@example.org",
                          "feedbackReply": {"success": false, "message": "Slow down"}}})");
  ASSERT_EQ(standIns.size(), 1u);
  const auto info = UserInformation();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->email, "me@example.org");
  const auto reply = Feedback("Hello");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->success);
  EXPECT_EQ(reply->message, "Slow down");
  EXPECT_TRUE(server.requests().empty()) << "nothing went to a real address";
}

TEST_F(SupportStandInTest, KeepsAddressesAndSubscriptionsAcrossRuns) {
  // An empty section still installs the service, with no address known and feedback accepted.
  Install(R"({"support": {}})");
  EXPECT_EQ(UserInformation()->email, "");
  const auto feedback = Feedback("Hello");
  ASSERT_TRUE(feedback);
  EXPECT_TRUE(feedback->success);
  EXPECT_EQ(feedback->id, "feedback-1");
  auto followed = Ask<game::FollowUsResponse>(
      [&](auto ok, auto fail) { client().FollowUs(game::FollowUsRequest("new@example.org"), ok, fail); });
  ASSERT_TRUE(followed);
  EXPECT_TRUE(followed->success);

  // A new run: a fresh stand-in over the same folder, a fresh client.
  auto& standIn = static_cast<game::SupportStandIn&>(*standIns.front());
  const std::filesystem::path kept = standIn.stateFile();
  // By the time the client has its answer to the follow request, the state must already be on
  // disk.
  ASSERT_TRUE(std::filesystem::exists(kept));
  std::ifstream in(kept);
  const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(stored.find("Hello"), std::string::npos) << "feedback texts are not kept";
  // The same name and folder lead the second object to the first one's state file; its own section
  // is empty, so the address can come only from there.
  game::SupportStandIn again("support", nlohmann::json::object(), kept.parent_path(), {});
  platform::LocalRequest ask{.path = "/user-information", .query = {{"deviceId", device.id}}};
  EXPECT_EQ(nlohmann::json::parse(again.Answer(ask).body)["email"], "new@example.org");
  // Addresses are kept per device id, so another device must get an empty one and not the last
  // address stored.
  platform::LocalRequest other{.path = "/user-information", .query = {{"deviceId", "someone-else"}}};
  EXPECT_EQ(nlohmann::json::parse(again.Answer(other).body)["email"], "");
}

TEST_F(SupportStandInTest, RefusesBodiesWithoutWhatThePathNeeds) {
  game::SupportStandIn standIn("support", nlohmann::json::object(), tmp / "support", {});
  struct Case {
    const char* path;
    const char* body;
  };
  // In order: a body that does not parse, empty feedback text, feedback without a user id, a
  // follow request without an address, and a subscription without a device id. Each needs status
  // 400 and a JSON body that says success is false.
  const Case cases[] = {
      {"/feedback", "not json"},
      {"/feedback", R"({"feedback": {"userId": "x", "content": ""}})"},
      {"/feedback", R"({"feedback": {"content": "hi"}})"},
      {"/follow-us", R"({"deviceId": "x"})"},
      {"/subscribe", R"({"os": "android"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.body);
    platform::LocalRequest request{.method = platform::HttpMethod::Post, .path = c.path, .body = c.body};
    const platform::LocalReply reply = standIn.Answer(request);
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(nlohmann::json::parse(reply.body)["success"], false);
  }
  // The body is valid JSON, so the 404 comes from the path alone and is kept apart from the 400
  // for bad bodies.
  platform::LocalRequest unknown{.method = platform::HttpMethod::Post, .path = "/elsewhere", .body = "{}"};
  EXPECT_EQ(standIn.Answer(unknown).status, 404);
}

}  // namespace
