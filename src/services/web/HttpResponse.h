// IHttpResponse: how one request of the web clients ended, as the sender hands it back:
//  - HttpSuccessResponse: a 2xx reply and its body (as text and as bytes).
//  - HttpErrorResponse: anything else: no answer ("Connection error!!!"), a timeout, an error
//    status, a body over the size cap, a refused address. `message` is safe to log.
// The body is never logged (it can hold e-mail addresses and ids).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "platform/net/HttpTypes.h"

namespace game {

struct HttpSuccessResponse {
  long status = 200;
  std::string text;

  std::span<const std::byte> data() const { return std::as_bytes(std::span(text.data(), text.size())); }
};

struct HttpErrorResponse {
  std::string message;
  platform::HttpError error = platform::HttpError::Connection;
  /// The reply's status; 0 when none arrived.
  long status = 0;

  static constexpr const char* kConnectionError = "Connection error!!!";
  /// The response for a request the HTTP client ended with `result` (not ok).
  static HttpErrorResponse From(const platform::HttpResult& result);
};

using IHttpResponse = std::variant<HttpSuccessResponse, HttpErrorResponse>;

}  // namespace game
