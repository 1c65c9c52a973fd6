/*
 * Builds the error response for a failed request, choosing its message by the kind of error.
 */
#include "services/web/HttpResponse.h"

namespace game {

HttpErrorResponse HttpErrorResponse::From(const platform::HttpResult& result) {
  // Error and status are kept as they came; a 404 gets the message "status 404".
  HttpErrorResponse e{{}, result.error, result.status};
  switch (result.error) {
    case platform::HttpError::Connection: e.message = kConnectionError; break;
    case platform::HttpError::Status: e.message = "status " + std::to_string(result.status); break;
    default: e.message = std::string(platform::ToString(result.error)); break;
  }
  return e;
}

}  // namespace game
