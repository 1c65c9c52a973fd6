/*
 * Builds GET and POST requests without sending them. Both go through TextRequest, so they share
 * the text reply and the API limits; Get then differs by its query and PostJson by its JSON body.
 */
#include "services/web/RestClient.h"

#include "platform/json/JsonParse.h"
#include "platform/net/UrlPolicy.h"

namespace game {
namespace {

platform::HttpRequest TextRequest(platform::HttpMethod method, std::string url,
                                  std::optional<platform::HttpHeaders> headers) {
  platform::HttpRequest r;
  r.method = method;
  r.url = std::move(url);
  // Without headers the request keeps its default list.
  if (headers) r.headers = std::move(*headers);
  r.reply = platform::ReplyKind::Text;
  r.limits = platform::HttpLimits::Api();
  return r;
}

}  // namespace

std::string RestClient::QueryUrl(const std::string& url, const platform::QueryParams& queries) {
  // With an empty list, "/top" becomes "/top?", while "/top?" and "/top?a=1" stay as they are, so
  // a second "?" is never added.
  if (!queries.empty()) return platform::WithQuery(url, queries);
  return url.find('?') == std::string::npos ? url + "?" : url;
}

HttpExchange RestClient::Get(std::string url, std::optional<platform::HttpHeaders> headers,
                             std::optional<platform::QueryParams> queries) const {
  // A missing list skips QueryUrl, which leaves the url untouched.
  if (queries) url = QueryUrl(url, *queries);
  return {TextRequest(platform::HttpMethod::Get, std::move(url), std::move(headers))};
}

HttpExchange RestClient::PostJson(std::string url, const nlohmann::ordered_json& body,
                                  std::optional<platform::HttpHeaders> headers) const {
  HttpExchange exchange{TextRequest(platform::HttpMethod::Post, std::move(url), std::move(headers))};
  exchange.request.body = platform::DumpJson(body);  // UTF-8; bad sequences replaced, never thrown
  return exchange;
}

}  // namespace game
