/*
 * Builds and takes apart query strings, shortens URLs for the log, and decides where a request or
 * redirect may go. The decisions rest on ParseUrl, so they compare normalised parts and not raw
 * text. CheckTarget judges one URL; CheckRedirect applies it to the new target and then compares
 * that with the source. Both answer with an empty string for yes and a reason for no.
 */
#include "platform/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>

#include "platform/net/UrlParts.h"

namespace platform {
namespace {

// The parts the rules judge: a URL naming a user or password is refused outright (the rules
// compare hosts, and a name before "@" only serves to make one host look like another).
std::optional<UrlParts> Parse(const std::string& url) {
  auto parts = ParseUrl(url);
  if (parts && parts->userInfo) return std::nullopt;
  return parts;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Unsigned, because isalnum is undefined for negative values and the shift below must give an
    // index of 0 to 15. The byte 0xC3 becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string WithQuery(const std::string& url, const QueryParams& query) {
  if (query.empty()) return url;
  std::string out = url;
  bool first = url.find('?') == std::string::npos;
  for (const auto& [key, value] : query) {
    out += first ? '?' : '&';
    first = false;
    out += key;
    out += '=';
    out += PercentEncode(value);
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%2B" gives 2 * 16 + 11 = 43, which is "+". A "%" too near the end fails the size test and
    // is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

UrlTarget SplitTarget(const std::string& url) {
  UrlTarget t;
  const auto p = ParseUrl(url);
  t.path = p ? p->path : "/";
  std::string_view rest(url);
  // The fragment goes first, or a "?" inside it would be taken for the start of a query.
  rest = rest.substr(0, rest.find('#'));
  const auto mark = rest.find('?');
  if (mark == std::string_view::npos) return t;
  rest.remove_prefix(mark + 1);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view entry = rest.substr(0, amp);
    // Skips the gaps in "a=1&&b=2".
    if (!entry.empty()) {
      const auto eq = entry.find('=');
      // Split at the first "=", so "k=a=b" gives k and "a=b". Decoding comes after the splitting,
      // so an encoded "&" or "=" stays part of its key or value.
      t.query.emplace_back(PercentDecode(entry.substr(0, eq)),
                           eq == std::string_view::npos ? std::string() : PercentDecode(entry.substr(eq + 1)));
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return t;
}

std::string LoggableUrl(const std::string& url) {
  const auto p = ParseUrl(url);
  if (!p) return "(unparsable url)";
  return p->scheme + "://" + p->hostPort() + p->path;
}

std::string LoggableHost(const std::string& url) {
  const auto p = ParseUrl(url);
  if (!p) return "(unparsable url)";
  return p->scheme + "://" + p->hostPort() + "/...";
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  if (host.substr(0, 4) != "127.") return false;
  // The prefix alone is not enough: "127.example" is a name that may resolve to another machine,
  // and its letters rule it out here.
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

std::string CheckTarget(const std::string& url) {
  const auto parsed = ParseUrl(url);
  if (!parsed) return "not a valid URL";
  if (parsed->userInfo) return "a URL with a user name or password is not allowed";
  if (parsed->scheme == "https") return {};
  if (parsed->scheme == "http") {
    if (IsLoopbackHost(parsed->host)) return {};
    return "plain http is allowed only to loopback (" + parsed->hostPort() + ")";
  }
  return "scheme '" + parsed->scheme + "' is not allowed";
}

bool SameOrigin(const std::string& a, const std::string& b) {
  const auto pa = Parse(a), pb = Parse(b);
  return pa && pb && pa->scheme == pb->scheme && pa->host == pb->host && pa->port == pb->port;
}

std::string CheckRedirect(const std::string& from, const std::string& to) {
  // Must come before target is dereferenced below: what passes CheckTarget parses and carries no
  // user name, so Parse(to) holds a value.
  if (auto refused = CheckTarget(to); !refused.empty()) return refused;
  const auto target = Parse(to);
  const auto source = Parse(from);
  // A source that can't be parsed is treated like an https one, and the step to plain http is
  // refused.
  if (target->scheme == "http" && (!source || source->scheme != "http"))
    return "an https request may not be redirected to plain http (" + target->hostPort() + ")";
  return {};
}

}  // namespace platform
