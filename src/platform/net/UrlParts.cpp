/*
 * Splits an absolute URL into scheme, host, port and path, and refuses what it can't read in
 * exactly one way. ParseUrl first checks the bytes of the whole text, then cuts off the scheme,
 * the authority and the tail, and hands each piece to its own helper. Helpers return the normal
 * form (lower case, shortest IPv6, no default port, dots resolved), so callers can compare parts
 * as plain strings. A refusal at one step ends the parse with nothing.
 */
#include "platform/net/UrlParts.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace platform {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

// No byte that a URL may not hold as it is, and every "%" starts an escape.
bool CleanBytes(std::string_view url) {
  for (std::size_t i = 0; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c <= 0x20 || c >= 0x7F || c == '\\') return false;
    // Both digits must lie inside the text: for a URL ending in "%4", i + 2 equals the size and it
    // is refused before url[i + 2] is read.
    if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) return false;
  }
  return true;
}

bool ValidScheme(std::string_view s) {
  if (s.empty() || !IsAlpha(s.front())) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.'; });
}

// A name host: dot-separated labels of letters, digits, "-" and "_", none empty; when its last
// label starts with a digit, it must be a dotted-quad address as inet_pton reads one (four
// decimal numbers 0-255, no leading zeros), since resolvers read other numeric forms as
// addresses too.
bool ValidNameHost(const std::string& host) {
  // 253 characters for a name and 63 for a label are the limits of DNS.
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  std::string_view last;
  while (true) {
    const auto dot = host.find('.', start);
    const std::string_view label = std::string_view(host).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // An empty label also covers a leading dot, "a..b" and a trailing dot as in "a.example.".
    if (label.empty() || label.size() > 63) return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '_'; }))
      return false;
    last = label;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // Only the last label decides: "1.example" passes as a name, while "127.1" and "0x7f" end in a
  // label starting with a digit and go to inet_pton, which refuses them.
  if (!IsDigit(last.front())) return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// "[::1]" from any spelling of an IPv6 address in brackets inet_pton reads ("[0:0::1]"); nothing
// for anything else, zone ids ("%25eth0") included.
std::optional<std::string> CanonicalIpv6(std::string_view bracketed) {
  // Expects text that starts with "[" and ends with "]", as ParseUrl cuts it; "[]" leaves an empty
  // string, which inet_pton refuses.
  const std::string inner(bracketed.substr(1, bracketed.size() - 2));
  in6_addr address{};
  char text[INET6_ADDRSTRLEN] = {};
  if (inet_pton(AF_INET6, inner.c_str(), &address) != 1 || !inet_ntop(AF_INET6, &address, text, sizeof text))
    return std::nullopt;
  return "[" + std::string(text) + "]";
}

// "1".."65535"; a default port for the scheme reads as none.
std::optional<std::string> ReadPort(std::string_view text, const std::string& scheme) {
  // Five digits at most keep the value at 99999 or below, so from_chars can't overflow and its
  // result needs no check.
  if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  unsigned value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value == 0 || value > 65535) return std::nullopt;
  if ((scheme == "http" && value == 80) || (scheme == "https" && value == 443)) return std::string();
  // Written back from the number, so leading zeros go: "08080" becomes "8080".
  return std::to_string(value);
}

// The path with its "." and ".." segments resolved (a ".." above the root stays at the root).
std::string ResolveDots(std::string_view path) {
  if (path.empty()) return "/";
  std::vector<std::string_view> kept;
  std::size_t start = 1;
  bool endsInDirectory = false;
  // start may equal the size: after the last "/" of "/a/" one more empty segment is read, and it
  // is what keeps the closing slash.
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const bool last = slash == std::string_view::npos;
    if (segment == ".") {
      endsInDirectory = last;
    } else if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
      endsInDirectory = last;
    } else {
      kept.push_back(segment);
      endsInDirectory = false;
    }
    if (last) break;
    start = slash + 1;
  }
  std::string out;
  for (const auto& segment : kept) {
    out += '/';
    out += segment;
  }
  // A path ending in a dot segment names a directory: "/a/b/.." becomes "/a/", not "/a".
  if (out.empty() || endsInDirectory) out += '/';
  return out;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
  if (!CleanBytes(url)) return std::nullopt;
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || !ValidScheme(url.substr(0, colon))) return std::nullopt;
  UrlParts parts;
  parts.scheme = Lowered(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  // The authority is cut off before "@" and ":" are searched for, so those characters in a path or
  // query can't change the host.
  const auto authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  const std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    parts.userInfo = true;
    authority.remove_prefix(at + 1);
  }
  std::string_view hostText = authority, portText;
  bool hasPort = false;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    hostText = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      hasPort = true;
      portText = after.substr(1);
    }
    auto canonical = CanonicalIpv6(hostText);
    if (!canonical) return std::nullopt;
    parts.host = std::move(*canonical);
  } else {
    if (const auto portColon = authority.find(':'); portColon != std::string_view::npos) {
      hostText = authority.substr(0, portColon);
      portText = authority.substr(portColon + 1);
      // Tells "a.example:" from "a.example": a colon with nothing after it reaches ReadPort as
      // empty text and is refused.
      hasPort = true;
    }
    parts.host = Lowered(hostText);
    if (!ValidNameHost(parts.host)) return std::nullopt;
  }
  if (hasPort) {
    auto port = ReadPort(portText, parts.scheme);
    if (!port) return std::nullopt;
    parts.port = std::move(*port);
  }
  std::string_view path = tail.substr(0, tail.find_first_of("?#"));
  if (std::count(tail.begin(), tail.end(), '#') > 1) return std::nullopt;
  parts.path = ResolveDots(path);
  return parts;
}

}  // namespace platform
