#include "platform/net/UrlParts.h"

#include <gtest/gtest.h>

namespace {

using platform::ParseUrl;

// What the parser reads from a URL, as "scheme host port path" (port "-" for the default) with
// " user" when a user or password stood before the host, or "refused".
std::string Read(const char* url) {
  const auto p = ParseUrl(url);
  if (!p) return "refused";
  return p->scheme + " " + p->host + " " + (p->port.empty() ? "-" : p->port) + " " + p->path + (p->userInfo ? " user" : "");
}

TEST(UrlParts, WellFormedUrlsGiveTheirPartsAsAServerSeesThem) {
  const struct { const char* url; const char* parts; } rows[] = {
      {"https://a.example/x", "https a.example - /x"},
      {"HTTPS://A.Example/X", "https a.example - /X"},
      {"https://a.example:8443/p?q=1#f", "https a.example 8443 /p"},
      {"https://a.example:443/x", "https a.example - /x"},
      {"http://a.example:80/x", "http a.example - /x"},
      {"http://a.example:443/x", "http a.example 443 /x"},
      {"https://a.example:00443/", "https a.example - /"},
      {"http://127.0.0.1:8080/a", "http 127.0.0.1 8080 /a"},
      {"http://[::1]:9/", "http [::1] 9 /"},
      {"http://[0:0:0:0:0:0:0:1]/", "http [::1] - /"},
      {"http://[::FFFF:127.0.0.1]/", "http [::ffff:127.0.0.1] - /"},
      {"https://a.example", "https a.example - /"},
      {"https://a.example?x=1", "https a.example - /"},
      {"https://a.example#f", "https a.example - /"},
      {"https://a.example/a/../b/./c", "https a.example - /b/c"},
      {"https://a.example/../../x", "https a.example - /x"},
      {"https://a.example/a/b/..", "https a.example - /a/"},
      {"https://a.example/%41%2f", "https a.example - /%41%2f"},
      {"https://a.example/p?next=https://b.example/@c", "https a.example - /p"},
      {"https://xn--bcher-kva.example/", "https xn--bcher-kva.example - /"},
      {"https://a_b-c.example/", "https a_b-c.example - /"},
      {"ftp://a.example/f", "ftp a.example - /f"},
      {"http://127.0.0.1.evil.example/", "http 127.0.0.1.evil.example - /"},
      // Read, but flagged: the rules refuse these, a log line drops the name.
      {"https://user:pw@a.example/", "https a.example - / user"},
      {"https://a.example@b.example/", "https b.example - / user"},
      {"https://@a.example/", "https a.example - / user"},
  };
  for (const auto& r : rows) EXPECT_EQ(Read(r.url), r.parts) << r.url;
}

TEST(UrlParts, AnythingThatCouldBeReadTwoWaysIsRefused) {
  const char* rows[] = {
      // Not an absolute URL with a host.
      "", "not a url", "https://", "https:a.example", "//a.example/", "a.example/x", "javascript:alert(1)",
      "file:///etc/passwd", "https:///p", "1http://a.example/", "ht tp://a.example/",
      // Bytes that do not belong in a URL.
      "https://a b.example/", "https://a.example/a b", "https://a.example/\t", "https://a.example/\x7f",
      "https://a.example/\r\nHost: b", "https://b\xC3\xBC" "cher.example/", "https://a.example\\@b.example/",
      "https://a.example/x\\y",
      // Percent-escapes: broken ones anywhere, any in a host.
      "https://a.example/%zz", "https://a.example/%4", "https://a.example/?q=%", "https://%61.example/",
      // Hosts: empty or odd labels, numbers that resolvers read as addresses.
      "https://a..example/", "https://.a.example/", "https://a.example./", "https://:443/", "https://a.ex:ample/",
      "http://127.1/", "http://2130706433/", "http://0x7f.0.0.1/", "http://0177.0.0.1/", "http://127.256.0.1/",
      "http://127.0.0.1./", "http://1.2.3.4.5/",
      // IPv6 literals that are not plain addresses.
      "http://[::1", "http://[zz::1]/", "http://[fe80::1%25eth0]/", "http://[::1]x/", "http://[]/", "http://[1:2]/",
      // Ports.
      "https://a.example:0/", "https://a.example:65536/", "https://a.example:/", "https://a.example:8x/",
      "https://a.example:-1/", "https://a.example:1:2/", "https://a.example:999999/",
      // A second fragment mark.
      "https://a.example/p#x#y",
  };
  for (const char* url : rows) EXPECT_EQ(Read(url), "refused") << url;
}

}  // namespace
