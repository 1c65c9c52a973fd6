// The libcurl functions the HTTP client calls. Internal to platform/net.
//
// libcurl (and the TLS, compression and name libraries it pulls in) is not linked: it opens,
// and curl_global_init runs, at the first request that goes over the network, so a start that
// only talks to the game's local routes never maps it nor pays for its set-up. Opening takes
// tens of milliseconds, so the client asks OpenAhead, which opens it on a worker thread and
// never waits: a request made meanwhile waits in the client, and the frame goes on. Available()
// waits for it (or opens it on the calling thread when nothing has yet). Calls go through the
// table Fn(), valid once Available() has said yes or OpenAhead has answered Open. Any thread.
#pragma once

#include <curl/curl.h>

#include <string>
#include <thread>

// Every libcurl function the client calls, for the table below.
#define PLATFORM_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup) \
  X(curl_easy_getinfo) \
  X(curl_easy_init) \
  X(curl_easy_setopt) \
  X(curl_easy_strerror) \
  X(curl_getdate) \
  X(curl_global_init) \
  X(curl_multi_add_handle) \
  X(curl_multi_cleanup) \
  X(curl_multi_info_read) \
  X(curl_multi_init) \
  X(curl_multi_perform) \
  X(curl_multi_remove_handle) \
  X(curl_slist_append) \
  X(curl_slist_free_all)

namespace platform::curl {

/// Pointers to the library's functions, named as they are.
struct Functions {
#define PLATFORM_CURL_FIELD(name) decltype(&::name) name = nullptr;
  PLATFORM_CURL_FUNCTIONS(PLATFORM_CURL_FIELD)
#undef PLATFORM_CURL_FIELD
};

/// Opens the library and initialises it at the first call (once a run); false when it, one of
/// the functions or its set-up is missing, with the reason in `why` (also logged, once). Waits
/// for an opening that OpenAhead started.
bool Available(std::string* why = nullptr);

enum class Opening { Pending, Open, Missing };
/// Where opening the library stands, without waiting: the first call starts it on a worker
/// thread and answers Pending, as do later calls until it is done; then Open, or Missing with
/// the reason in `why`.
Opening OpenAhead(std::string* why = nullptr);

/// The thread the library was opened on (no thread while it is not open yet).
std::thread::id OpenedOn();
/// The functions; only after Available() has answered true.
const Functions& Fn();

}  // namespace platform::curl
