// RestClient: the sender of the web clients over the platform's HTTP client (see IHttpSender).
// It logs nothing of its own: the platform logs a failed request's method, host and path,
// never its query, headers or body.
#pragma once

#include "services/web/IHttpSender.h"

namespace game {

class RestClient final : public IHttpSender {
 public:
  HttpExchange Get(std::string url, std::optional<platform::HttpHeaders> headers = std::nullopt,
                   std::optional<platform::QueryParams> queries = std::nullopt) const override;
  HttpExchange PostJson(std::string url, const nlohmann::ordered_json& body,
                        std::optional<platform::HttpHeaders> headers = std::nullopt) const override;
  using IHttpSender::Post;

  /// `url` with `queries` appended; an empty list adds a lone "?".
  static std::string QueryUrl(const std::string& url, const platform::QueryParams& queries);
};

}  // namespace game
