// Plain values of the HTTP client: what a request asks for, its limits, and what it ended with.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class HttpMethod { Get, Post, Put };

/// Header lines and query entries keep the order they were given in.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
using QueryParams = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header called `name` (case-insensitive); empty when absent.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

/// What the body of the reply is expected to be, and where it goes.
enum class ReplyKind {
  Json,     // parsed into HttpResult::json; a body that is not JSON is a failure
  Text,     // UTF-8 text in HttpResult::body
  Bytes,    // raw bytes in HttpResult::body
  Picture,  // written to a file; must start like a PNG, JPEG, GIF or WebP picture
  Audio,    // written to a file; must start like MP3, OGG, WAV or FLAC audio
  File,     // written to a file as it is
};

bool IsFileReply(ReplyKind kind);
std::string_view ToString(ReplyKind kind);

/// Time and size limits of one request. Every field may be changed per request (tests use
/// short timeouts); Api() and Download() are the game's defaults.
struct HttpLimits {
  double connectTimeoutSeconds = 10;
  /// Whole request, redirects included.
  double totalTimeoutSeconds = 15;
  /// The transfer fails when it moves fewer than lowSpeedBytesPerSecond for lowSpeedSeconds
  /// (whole seconds, at least 1); 0 bytes switches the check off.
  long lowSpeedBytesPerSecond = 0;
  long lowSpeedSeconds = 15;
  /// Largest accepted body, counted as it arrives.
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  int maxRedirects = 5;

  /// API calls: 10 s to connect, 15 s in all, 1 MiB.
  static HttpLimits Api() { return {}; }
  /// Downloads: 10 s to connect, 10 min in all, at least 1 KB/s over 15 s, 256 MiB.
  static HttpLimits Download() {
    HttpLimits l;
    l.totalTimeoutSeconds = 600;
    l.lowSpeedBytesPerSecond = 1024;
    l.lowSpeedSeconds = 15;
    l.maxBodyBytes = std::size_t{256} << 20;
    return l;
  }
};

enum class HttpError {
  None,
  InvalidRequest,  // bad URL, a scheme other than https (http only to loopback)
  Connection,      // no answer: refused, unreachable, name not found, TLS failure, reset
  Timeout,         // connect, total or low-speed limit
  Status,          // a reply arrived with a status outside 200..299
  TooLarge,        // the body passed maxBodyBytes
  Redirect,        // too many redirects, or a redirect to a target that is not allowed
  BadContent,      // not JSON, not a picture, not audio, truncated
  File,            // the download could not be written
  Cancelled,       // Cancel() was called
};

std::string_view ToString(HttpError e);

struct HttpResult {
  HttpError error = HttpError::None;
  /// Status of the last reply; 0 when none arrived.
  long status = 0;
  /// Body of the last reply (memory replies, and the error page of a failed status).
  std::string body;
  /// Parsed body of a Json reply (null otherwise or on failure).
  nlohmann::json json;
  /// Reply headers of the last reply, names in lower case.
  HttpHeaders headers;
  /// Seconds asked for by a Retry-After header; negative when none.
  double retryAfterSeconds = -1;
  /// Where a file reply was stored (empty on failure: nothing is left behind).
  std::filesystem::path file;
  /// Short reason of a failure, safe to log (never holds bodies, headers or query values).
  std::string reason;

  bool ok() const { return error == HttpError::None; }
  /// A header of the reply by name (case-insensitive); empty when absent.
  std::string header(std::string_view name) const;
};

}  // namespace platform
