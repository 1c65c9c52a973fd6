// URL building and the rules for where requests may go.
#pragma once

#include <string>
#include <string_view>

#include "platform/net/HttpTypes.h"

namespace platform {

/// RFC 3986 percent-encoding: every byte but ALPHA, DIGIT, "-", ".", "_", "~" becomes %XX
/// (upper-case hex); UTF-8 text is encoded byte by byte.
std::string PercentEncode(std::string_view text);

/// `url` followed by the query entries in their order ("?" or "&" first, depending on whether
/// the URL has a query already). Keys are written as given, values percent-encoded. An empty
/// list leaves the URL unchanged.
std::string WithQuery(const std::string& url, const QueryParams& query);

/// Undoes PercentEncode ("+" stays "+"); a "%" not followed by two hex digits is kept as it is.
std::string PercentDecode(std::string_view text);

/// The path of `url` ("/" when it has none) and its query entries, decoded, in their order;
/// what a server sees of a request.
struct UrlTarget {
  std::string path;
  QueryParams query;
};
UrlTarget SplitTarget(const std::string& url);

/// The scheme, host and path of `url`, without user, query or fragment: what may be logged.
std::string LoggableUrl(const std::string& url);
/// The scheme and host alone.
std::string LoggableHost(const std::string& url);

/// Empty when a request may go to `url`: https anywhere, http only to a loopback host.
/// Otherwise the reason it may not (safe to log).
std::string CheckTarget(const std::string& url);

/// Empty when a redirect from `from` to `to` may be followed: `to` must pass CheckTarget, and
/// plain http (loopback) only from a plain-http loopback request, so a remote server can never
/// send the game to a service on this machine.
std::string CheckRedirect(const std::string& from, const std::string& to);

/// Same scheme, host and port.
bool SameOrigin(const std::string& a, const std::string& b);

/// True for 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
