// Local routes: an origin ("https://leaderboard.standin.invalid") whose requests the HTTP
// client answers in-process instead of over the network. The game's offline stand-ins for
// its web services sit behind them, so every client talks to them exactly as it would to the
// real service. No socket is opened and no name is looked up.
//
// A request to a registered origin is handed to the route's handler at the next Poll; the
// reply then goes through the same checks as one from the network (2xx status, the size
// cap, the reply kind: JSON, picture ..., the total timeout) and ends with one callback.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "platform/net/HttpTypes.h"

namespace platform {

/// What the handler sees: what a server would.
struct LocalRequest {
  HttpMethod method = HttpMethod::Get;
  std::string path{};
  /// Decoded, in the order sent.
  QueryParams query{};
  /// The caller's headers, then "Content-Type" for POST and PUT, then "User-Agent".
  HttpHeaders headers{};
  std::string body{};

  /// A header by name (case-insensitive); empty when absent.
  std::string header(std::string_view name) const;
};

struct LocalReply {
  long status = 200;
  std::string body{};
  std::string contentType = "application/json";
  HttpHeaders headers{};
  /// Seconds before the reply arrives; kNever: it never does (the request times out).
  double delaySeconds = 0;

  static constexpr double kNever = std::numeric_limits<double>::infinity();
};

using LocalHandler = std::function<LocalReply(const LocalRequest&)>;

}  // namespace platform
