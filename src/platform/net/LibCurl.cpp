/*
 * Opens libcurl once a run, fills the function table and initialises the library, either on the
 * calling thread or on a worker. Library() does the work inside a static initialiser, so threads
 * that arrive together wait for one opening. Opened() publishes the result, which lets OpenAhead
 * and OpenedOn look at it without waiting.
 */
#include "platform/net/LibCurl.h"

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace platform::curl {
namespace {

struct Loaded : engine::BoundLibrary<Functions> {
  using BoundLibrary::BoundLibrary;
  std::thread::id openedOn = std::this_thread::get_id();
};

std::atomic<const Loaded*>& Opened() {
  static std::atomic<const Loaded*> opened{nullptr};
  return opened;
}

const Loaded& Library() {
  // Kept for the whole run: transfers may still be cleaned up on the way out after this file's
  // statics.
  static const Loaded* loaded = [] {
    auto* l = new Loaded(CURL_SONAME);
// The same list declares the fields of Functions and binds them here, so a function added to it
// gets both.
#define PLATFORM_CURL_BIND(name) l->Bind(l->functions.name, #name);
    PLATFORM_CURL_FUNCTIONS(PLATFORM_CURL_BIND)
#undef PLATFORM_CURL_BIND
    if (l->error.empty()) {
      if (const CURLcode code = l->functions.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        l->error = "libcurl did not initialise (code " + std::to_string(static_cast<int>(code)) + ")";
    }
    if (!l->error.empty()) engine::Log().error("http: {}; requests over the network fail", l->error);
    // Stored on failure too, or OpenAhead would answer Pending for ever. The release pairs with
    // the acquire loads: a thread that sees the pointer also sees the finished table and error
    // text.
    Opened().store(l, std::memory_order_release);
    return l;
  }();
  return *loaded;
}

// The worker that opens the library ahead; joined on the way out (an opening still running
// then finishes first).
struct AheadOpener {
  std::once_flag started;
  std::thread worker;
  ~AheadOpener() {
    // Destroying a std::thread that is still joinable ends the program.
    if (worker.joinable()) worker.join();
  }
};

AheadOpener& Ahead() {
  static AheadOpener opener;
  return opener;
}

}  // namespace

bool Available(std::string* why) {
  const Loaded& loaded = Library();
  if (why && !loaded.error.empty()) *why = loaded.error;
  return loaded.error.empty();
}

Opening OpenAhead(std::string* why) {
  if (const Loaded* loaded = Opened().load(std::memory_order_acquire)) {
    if (loaded->error.empty()) return Opening::Open;
    if (why) *why = loaded->error;
    return Opening::Missing;
  }
  AheadOpener& ahead = Ahead();
  std::call_once(ahead.started, [&ahead] { ahead.worker = std::thread([] { Library(); }); });
  return Opening::Pending;
}

std::thread::id OpenedOn() {
  const Loaded* loaded = Opened().load(std::memory_order_acquire);
  return loaded ? loaded->openedOn : std::thread::id();
}

const Functions& Fn() { return Library().functions; }

}  // namespace platform::curl
