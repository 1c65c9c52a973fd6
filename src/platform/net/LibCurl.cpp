#include "platform/net/LibCurl.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace platform::curl {
namespace {

using Loaded = engine::BoundLibrary<Functions>;

const Loaded& Library() {
  // Kept for the whole run: transfers may still be cleaned up on the way out after this file's
  // statics.
  static const Loaded* loaded = [] {
    auto* l = new Loaded(CURL_SONAME);
#define PLATFORM_CURL_BIND(name) l->Bind(l->functions.name, #name);
    PLATFORM_CURL_FUNCTIONS(PLATFORM_CURL_BIND)
#undef PLATFORM_CURL_BIND
    if (l->error.empty()) {
      if (const CURLcode code = l->functions.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        l->error = "libcurl did not initialise (code " + std::to_string(static_cast<int>(code)) + ")";
    }
    if (!l->error.empty()) engine::Log().error("http: {}; requests over the network fail", l->error);
    return l;
  }();
  return *loaded;
}

}  // namespace

bool Available(std::string* why) {
  const Loaded& loaded = Library();
  if (why && !loaded.error.empty()) *why = loaded.error;
  return loaded.error.empty();
}

const Functions& Fn() { return Library().functions; }

}  // namespace platform::curl
