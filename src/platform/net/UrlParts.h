// UrlParts: the pieces of an absolute URL that the request rules look at (scheme, host, port,
// path), read by a strict parser of our own. It takes exactly "scheme://host[:port][/path][?query]
// [#fragment]" and refuses anything a server, a resolver and this code could read differently:
// spaces, control or non-ASCII bytes, backslashes, a "%" not followed by two hex digits, an empty
// or malformed host, a host that looks numeric without being a plain dotted-quad IPv4 address
// ("127.1", "2130706433", "0x7f.0.0.1"), an IPv6 literal inet_pton does not read (zone ids
// included), a port outside 1-65535. A user name or password before the host is read but
// flagged, so the rules can refuse it while a log line can still drop it.
// Scheme and host come back lower-case (an IPv6 address in its shortest form), a port equal to the scheme's default is dropped (the
// origin is the same either way), and the path has its "." and ".." segments resolved as a
// server sees it ("/" when the URL has none).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct UrlParts {
  std::string scheme;  ///< "https"
  std::string host;    ///< "a.example", "127.0.0.1", "[::1]"
  std::string port;    ///< "8080"; empty for the scheme's default
  std::string path;    ///< "/a/b"
  bool userInfo = false;  ///< a "user[:password]@" stood before the host

  /// Host and port as a request names them: "a.example:8080".
  std::string hostPort() const { return port.empty() ? host : host + ":" + port; }
};

/// The parts of `url`, or nothing when it is not a URL of the form above.
std::optional<UrlParts> ParseUrl(std::string_view url);

}  // namespace platform
