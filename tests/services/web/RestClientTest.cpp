// What RestClient puts on the wire (query string, headers, UTF-8 bodies) and the common
// request record the bodies start from.
#include "services/web/RestClient.h"

#include <gtest/gtest.h>

#include <cstring>

#include "services/web/ExtendedRequest.h"
#include "support/WebClientFixture.h"

namespace {

using testsupport::LoopbackReply;

/// A body record with a text field.
struct Note {
  std::string text;
  static const platform::JsonRecord<Note>& Shape() {
    // Built once, on the first call, and handed out by reference afterwards; the function-local
    // static keeps the record alive for as long as the tests run.
    static const auto shape = platform::JsonRecord<Note>().Field("text", &Note::text);
    return shape;
  }
};

/// A request derived from the common record, as the service clients write theirs.
struct ScoreRequest : game::ExtendedRequest {
  using ExtendedRequest::ExtendedRequest;
  int score = 0;
  static const platform::JsonRecord<ScoreRequest>& Shape() {
    // Starting from ExtendedFields puts the common fields ahead of `score` in the written JSON, an
    // order the last test compares character by character.
    static const auto shape = ExtendedFields<ScoreRequest>().Field("score", &ScoreRequest::score);
    return shape;
  }
};

class RestClientTest : public testsupport::WebClientTest {
 protected:
  /// Runs `request` to its end on a host; the response.
  game::IHttpResponse Run(game::HttpExchange request) {
    // The routine and this method share ownership of the reply and the flag, so a routine that is
    // still suspended when StepUntil gives up never writes to a dead local.
    auto out = std::make_shared<game::IHttpResponse>();
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing and takes all it needs as parameters. Parameters are kept in the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    NewHost().StartRoutine([](game::HttpExchange r, std::shared_ptr<game::IHttpResponse> o,
                              std::shared_ptr<bool> d) -> engine::Routine {
      co_await game::HttpExchange::Run(std::move(r.request), *o);
      *d = true;
    }(std::move(request), out, done));
    // A fatal ASSERT can't be used in a function that returns a value, so on a timeout the test is
    // marked failed and the default-constructed response is returned.
    EXPECT_TRUE(StepUntil([&] { return *done; }));
    return *out;
  }

  game::RestClient rest;
};

TEST_F(RestClientTest, QueryValuesAreEncodedKeysRawOrderKept) {
  server.Route("/q", LoopbackReply{.body = "{}"});
  const platform::HttpHeaders key{{"cloudToken", server.accessKey()}};
  struct Case {
    const char* what;
    std::optional<platform::QueryParams> queries;
    const char* target;
  };
  // In the first row the space becomes %20 and the & becomes %26, since a raw & would begin a new
  // pair; é is two bytes in UTF-8, hence %C3%A9. The ~ needs no encoding, and the brackets in the
  // key `a[]` stay as written.
  const Case cases[] = {
      {"encoded values", platform::QueryParams{{"name", "a b&c"}, {"city", "é"}, {"t", "~"}, {"a[]", "x"}},
       "/q?name=a%20b%26c&city=%C3%A9&t=~&a[]=x"},
      {"an empty list still adds the ?", platform::QueryParams{}, "/q?"},
      {"no list, no ?", std::nullopt, "/q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const game::IHttpResponse response = Run(rest.Get(server.baseUrl() + "/q", key, c.queries));
    // Stops here unless a reply arrived, because back() on an empty request list in the next check
    // would be undefined.
    ASSERT_TRUE(std::holds_alternative<game::HttpSuccessResponse>(response));
    EXPECT_EQ(server.requests().back().target, c.target);
  }
}

TEST_F(RestClientTest, BodiesGoAsUtf8AndRepliesComeBackAsTextAndBytes) {
  // The handler sends the received body straight back, so one expected string checks both the
  // request and the decoded reply.
  server.Route("/echo", testsupport::LoopbackServer::Handler([](const testsupport::LoopbackRequest& r) {
    return LoopbackReply{.body = r.body};
  }));
  const platform::HttpHeaders key{{"cloudToken", server.accessKey()}};
  struct Case {
    const char* what;
    std::string text;
    std::string sent;
  };
  // The byte FF can't occur in valid UTF-8. It must be replaced by U+FFFD, three bytes long, while
  // the text on both sides of it is kept.
  const Case cases[] = {
      {"Vietnamese and an emoji", "Tiếng Việt \xF0\x9F\x8E\xB5", "{\"text\":\"Tiếng Việt \xF0\x9F\x8E\xB5\"}"},
      {"invalid UTF-8 becomes U+FFFD", "bad \xFF byte", "{\"text\":\"bad \uFFFD byte\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const game::IHttpResponse response = Run(rest.Post(server.baseUrl() + "/echo", Note{c.text}, key));
    EXPECT_EQ(server.requests().back().body, c.sent);
    EXPECT_EQ(server.requests().back().header("Content-Type"), "application/json; charset=utf-8");
    const auto* ok = std::get_if<game::HttpSuccessResponse>(&response);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text, c.sent);
    // Equal sizes are required before memcmp, which would otherwise read past the end of the
    // shorter buffer.
    ASSERT_EQ(ok->data().size(), c.sent.size());
    EXPECT_EQ(std::memcmp(ok->data().data(), c.sent.data(), c.sent.size()), 0);
  }
}

TEST_F(RestClientTest, HeadersArriveInOrderWithContentTypeLast) {
  std::vector<platform::LocalRequest> seen;
  // The handler copies each request into `seen`, which keeps the header order for the checks after
  // the run.
  http.AddLocalRoute("https://headers.standin.invalid", [&](const platform::LocalRequest& r) {
    seen.push_back(r);
    return platform::LocalReply{.body = "{}"};
  });
  Run(rest.Post("https://headers.standin.invalid/p", Note{"x"}, platform::HttpHeaders{{"cloudToken", "k"}, {"X-One", "1"}}));
  ASSERT_EQ(seen.size(), 1u);
  const platform::HttpHeaders& h = seen[0].headers;
  ASSERT_GE(h.size(), 3u);
  EXPECT_EQ(h[0], (std::pair<std::string, std::string>{"cloudToken", "k"}));
  EXPECT_EQ(h[1], (std::pair<std::string, std::string>{"X-One", "1"}));
  EXPECT_EQ(h[2].first, "Content-Type") << "after the caller's headers";
}

TEST_F(RestClientTest, ErrorsNameTheirKind) {
  server.Route("/gone", LoopbackReply{.status = 410, .body = "{}"});
  const game::IHttpResponse gone =
      Run(rest.Get(server.baseUrl() + "/gone", platform::HttpHeaders{{"cloudToken", server.accessKey()}}));
  const auto* e = std::get_if<game::HttpErrorResponse>(&gone);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->message, "status 410");
  EXPECT_EQ(e->status, 410);
  // This time no server answers at all, so the error carries a transport kind and the fixed
  // connection message instead of a status.
  const game::IHttpResponse refused =
      Run(rest.Get("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/x"));
  e = std::get_if<game::HttpErrorResponse>(&refused);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->message, game::HttpErrorResponse::kConnectionError);
  EXPECT_EQ(e->error, platform::HttpError::Connection);
}

TEST_F(RestClientTest, TheCommonRecordNamesTheInstallAndComesFirst) {
  const game::ExtendedRequest plain;
  EXPECT_EQ(game::ExtendedRequest::Shape().Write(plain),
            R"({"deviceId":")" + device.id + R"(","gamePackageId":"com.tempoclash.game","os":"android"})");
  // Changed between the two records: the one written above says "android", the one built below
  // says "linux".
  settings.Set("services.os", "linux");
  ScoreRequest score(device.playerId());
  score.score = 7;
  EXPECT_EQ(ScoreRequest::Shape().Write(score),
            R"({"deviceId":")" + device.player + R"(","gamePackageId":"com.tempoclash.game","os":"linux","score":7})");
}

}  // namespace
