// One request as the client sends it. Build it with the helpers of HttpClient (GetJson,
// PostJson, Download ...) or fill it in directly.
#pragma once

#include <filesystem>
#include <string>

#include "platform/net/HttpTypes.h"

namespace platform {

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  /// https://..., or http:// to a loopback host (127.0.0.0/8, ::1, localhost).
  std::string url{};
  /// Appended as ?key=value&...: keys as given, values percent-encoded (RFC 3986).
  QueryParams query{};
  HttpHeaders headers{};
  /// Body of POST and PUT, sent as it is (UTF-8).
  std::string body{};
  /// "Content-Type" of POST and PUT; set after `headers`, so it wins.
  std::string contentType = "application/json; charset=utf-8";
  ReplyKind reply = ReplyKind::Json;
  /// Destination of file replies; written atomically (temp file, fsync, rename).
  std::filesystem::path file{};
  HttpLimits limits = HttpLimits::Api();
  /// The path carries credentials (some backends put keys there): logs show only the host.
  bool pathHoldsSecrets = false;
};

}  // namespace platform
