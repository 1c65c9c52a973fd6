#include "platform/net/UrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

struct UrlParts {
  std::string scheme, host, path;
  bool ok = false;
};

struct CurlUrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::string Part(CURLU* u, CURLUPart part) {
  char* out = nullptr;
  if (curl_url_get(u, part, &out, 0) != CURLUE_OK || !out) return {};
  std::string s(out);
  curl_free(out);
  return s;
}

UrlParts Parse(const std::string& url) {
  std::unique_ptr<CURLU, CurlUrlDeleter> u(curl_url());
  UrlParts p;
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return p;
  p.scheme = Part(u.get(), CURLUPART_SCHEME);
  p.host = Part(u.get(), CURLUPART_HOST);
  p.path = Part(u.get(), CURLUPART_PATH);
  std::transform(p.scheme.begin(), p.scheme.end(), p.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::transform(p.host.begin(), p.host.end(), p.host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string port = Part(u.get(), CURLUPART_PORT);
  if (!port.empty()) p.host += ":" + port;
  p.ok = !p.scheme.empty() && !p.host.empty();
  return p;
}

std::string HostWithoutPort(const std::string& hostPort) {
  if (!hostPort.empty() && hostPort.front() == '[') {
    const auto close = hostPort.find(']');
    return close == std::string::npos ? hostPort : hostPort.substr(0, close + 1);
  }
  return hostPort.substr(0, hostPort.find(':'));
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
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
  const UrlParts p = Parse(url);
  t.path = p.path.empty() ? "/" : p.path;
  std::string_view rest(url);
  rest = rest.substr(0, rest.find('#'));
  const auto mark = rest.find('?');
  if (mark == std::string_view::npos) return t;
  rest.remove_prefix(mark + 1);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view entry = rest.substr(0, amp);
    if (!entry.empty()) {
      const auto eq = entry.find('=');
      t.query.emplace_back(PercentDecode(entry.substr(0, eq)),
                           eq == std::string_view::npos ? std::string() : PercentDecode(entry.substr(eq + 1)));
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return t;
}

std::string LoggableUrl(const std::string& url) {
  const UrlParts p = Parse(url);
  if (!p.ok) return "(unparsable url)";
  return p.scheme + "://" + p.host + p.path;
}

std::string LoggableHost(const std::string& url) {
  const UrlParts p = Parse(url);
  if (!p.ok) return "(unparsable url)";
  return p.scheme + "://" + p.host + "/...";
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  if (host.substr(0, 4) != "127.") return false;
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

std::string CheckTarget(const std::string& url) {
  const UrlParts p = Parse(url);
  if (!p.ok) return "not a valid URL";
  if (p.scheme == "https") return {};
  if (p.scheme == "http") {
    if (IsLoopbackHost(HostWithoutPort(p.host))) return {};
    return "plain http is allowed only to loopback (" + p.host + ")";
  }
  return "scheme '" + p.scheme + "' is not allowed";
}

bool SameOrigin(const std::string& a, const std::string& b) {
  const UrlParts pa = Parse(a), pb = Parse(b);
  return pa.ok && pb.ok && pa.scheme == pb.scheme && pa.host == pb.host;
}

std::string CheckRedirect(const std::string& from, const std::string& to) {
  if (auto refused = CheckTarget(to); !refused.empty()) return refused;
  const UrlParts target = Parse(to);
  if (target.scheme == "http" && Parse(from).scheme != "http")
    return "an https request may not be redirected to plain http (" + target.host + ")";
  return {};
}

}  // namespace platform
