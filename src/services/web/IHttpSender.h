// IHttpSender: builds the requests of the web clients; RestClient is the one sender. A sender
// keeps no state, so every request in flight is independent of the others.
//  - Get(url, headers, queries): GET of url with the query entries appended in their order,
//    keys as given, values percent-encoded. An empty list (not none) still adds the "?".
//  - Post(url, record, headers): POST of the record's JSON (UTF-8; invalid UTF-8 in a text
//    becomes U+FFFD), headers in order, "Content-Type" after them.
// Replies are read as text (at most 1 MiB, 10 s to connect, 15 s in all).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/HttpTypes.h"
#include "services/web/HttpExchange.h"
#include "services/web/IRequestBody.h"

namespace game {

class IHttpSender {
 public:
  virtual ~IHttpSender() = default;

  virtual HttpExchange Get(std::string url, std::optional<platform::HttpHeaders> headers = std::nullopt,
                           std::optional<platform::QueryParams> queries = std::nullopt) const = 0;
  virtual HttpExchange PostJson(std::string url, const nlohmann::ordered_json& body,
                                std::optional<platform::HttpHeaders> headers = std::nullopt) const = 0;

  template <IRequestBody R>
  HttpExchange Post(std::string url, const R& record, std::optional<platform::HttpHeaders> headers = std::nullopt) const {
    return PostJson(std::move(url), R::Shape().ToJson(record), std::move(headers));
  }
};

}  // namespace game
