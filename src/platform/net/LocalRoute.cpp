/*
 * Looks up a local request's header by the shared FindHeader rule.
 */
#include "platform/net/LocalRoute.h"

namespace platform {

std::string LocalRequest::header(std::string_view name) const { return FindHeader(headers, name); }

}  // namespace platform
