#include "platform/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

using platform::CheckTarget;

TEST(UrlPolicy, PercentEncodesAllButUnreserved) {
  const struct { const char* in; const char* out; } rows[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"x&y=z", "x%26y%3Dz"},
      {"100%", "100%25"},
      {"a+b/c?d#e", "a%2Bb%2Fc%3Fd%23e"},
      {"H\xC3\xA0 N\xE1\xBB\x99i", "H%C3%A0%20N%E1%BB%99i"},
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(platform::PercentEncode(r.in), r.out) << r.in;
}

TEST(UrlPolicy, QueryKeepsOrderAndJoinsAnExistingQuery) {
  EXPECT_EQ(platform::WithQuery("https://h/p", {{"b", "2 2"}, {"a", "1"}}), "https://h/p?b=2%202&a=1");
  EXPECT_EQ(platform::WithQuery("https://h/p?x=1", {{"y", "&"}}), "https://h/p?x=1&y=%26");
  EXPECT_EQ(platform::WithQuery("https://h/p", {}), "https://h/p");
}

TEST(UrlPolicy, TargetsSplitIntoPathAndDecodedQuery) {
  const struct { const char* in; const char* out; } rows[] = {
      {"a%20b%26c", "a b&c"}, {"%C3%A9", "\xC3\xA9"}, {"100%", "100%"}, {"%4", "%4"}, {"%zz", "%zz"}, {"a+b", "a+b"},
  };
  for (const auto& r : rows) EXPECT_EQ(platform::PercentDecode(r.in), r.out) << r.in;
  const auto t = platform::SplitTarget("https://h/p/q?b=2%202&flag&a=&=x#frag");
  EXPECT_EQ(t.path, "/p/q");
  EXPECT_EQ(t.query, (platform::QueryParams{{"b", "2 2"}, {"flag", ""}, {"a", ""}, {"", "x"}}));
  EXPECT_TRUE(platform::SplitTarget("https://h/p?").query.empty());
  EXPECT_EQ(platform::SplitTarget("https://h").path, "/");
}

TEST(UrlPolicy, HttpsAnywhereHttpOnlyToLoopback) {
  const struct { const char* url; bool allowed; } rows[] = {
      {"https://example.com/a", true},
      {"HTTPS://Example.com", true},
      {"http://127.0.0.1:8080/a", true},
      {"http://127.1.2.3/", true},
      {"http://localhost:9/", true},
      {"http://[::1]:80/", true},
      {"http://[0:0::1]/", true},
      {"http://example.com/", false},
      {"http://127.0.0.1.evil.com/", false},
      {"http://10.0.0.1/", false},
      {"ftp://example.com/f", false},
      {"file:///etc/passwd", false},
      {"not a url", false},
      {"http://127.1/", false},
      {"http://2130706433/", false},
      {"http://[::ffff:127.0.0.1]/", false},
      {"https://user:pw@a.example/", false},
      {"http://localhost@evil.example/", false},
      {"https://a.example/%zz", false},
      {"", false},
  };
  for (const auto& r : rows) EXPECT_EQ(CheckTarget(r.url).empty(), r.allowed) << r.url;
}

TEST(UrlPolicy, RedirectsNeverLeadFromHttpsToPlainHttp) {
  const struct { const char* from; const char* to; bool allowed; } rows[] = {
      {"https://a.example/x", "https://b.example/y", true},
      {"http://127.0.0.1:8/x", "http://127.0.0.1:9/y", true},
      {"http://127.0.0.1:8/x", "https://b.example/y", true},
      {"https://a.example/x", "http://127.0.0.1:8080/admin", false},
      {"https://a.example/x", "http://localhost/", false},
      {"http://127.0.0.1/x", "http://example.com/", false},
      {"https://a.example/x", "ftp://a.example/", false},
  };
  for (const auto& r : rows) EXPECT_EQ(platform::CheckRedirect(r.from, r.to).empty(), r.allowed) << r.from << " -> " << r.to;
}

TEST(UrlPolicy, SameOriginComparesSchemeHostAndPort) {
  EXPECT_TRUE(platform::SameOrigin("https://A.example/x?q", "https://a.example/y"));
  EXPECT_FALSE(platform::SameOrigin("https://a.example/", "http://a.example/"));
  EXPECT_FALSE(platform::SameOrigin("https://a.example/", "https://a.example:8443/"));
  EXPECT_FALSE(platform::SameOrigin("https://a.example/", "https://b.example/"));
  EXPECT_TRUE(platform::SameOrigin("https://a.example:443/x", "https://a.example/y"));
  EXPECT_TRUE(platform::SameOrigin("http://[::1]:9/", "http://[0::1]:9/z"));
  EXPECT_FALSE(platform::SameOrigin("http://127.0.0.1:9/", "http://localhost:9/"));
  EXPECT_FALSE(platform::SameOrigin("https://u@a.example/", "https://a.example/"));
  EXPECT_FALSE(platform::SameOrigin("garbage", "garbage"));
}

TEST(UrlPolicy, LoggableUrlDropsQueryAndCredentials) {
  const std::string logged = platform::LoggableUrl("https://user:secret@h.example/p/q?token=abc#frag");
  EXPECT_EQ(logged, "https://h.example/p/q");
  EXPECT_EQ(platform::LoggableHost("https://user:secret@h.example:8443/p?token=abc"), "https://h.example:8443/...");
  EXPECT_EQ(platform::LoggableUrl("https://h.example/p?x=%zz"), "(unparsable url)");
}

}  // namespace
