/*
 * Turns an address into a decoded clip and reports the outcome through one callback. The address
 * is classified first; a local path is decoded from disk, while a web address is downloaded and
 * then decoded from memory. Both paths meet at the same wait on the worker's job, and the refused,
 * failed and finished cases all end in Finish, which logs a missing clip before calling back.
 */
#include "songdata/ownaudio/OwnAudioLoad.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/ClipLoad.h"
#include "engine/core/Log.h"
#include "platform/net/HttpClient.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // plain char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string ClipName(std::string_view address) {
  // With no separator, npos + 1 wraps to 0 and the whole text is kept. "music/song.ogg" gives
  // "song.ogg", and "music/" gives the fallback name.
  const std::string_view tail = address.substr(address.find_last_of("/\\") + 1);
  return tail.empty() ? std::string("own-audio") : std::string(tail);
}

/// The result with the length rule applied.
engine::DecodeResult CheckLength(engine::DecodeResult result) {
  // Exactly 600 seconds still passes. This runs inside the worker's job, after decoding, since the
  // length is read from the clip.
  if (result.clip && result.clip->length() > kMaxOwnAudioSeconds) {
    result.error = "the file is longer than " + std::to_string(static_cast<int>(kMaxOwnAudioSeconds / 60)) + " minutes";
    result.clip = nullptr;
  }
  return result;
}

void Finish(const engine::DecodeResult& result, const std::function<void(const engine::DecodeResult&)>& done) {
  if (!result.clip) engine::Log().warn("File load error.\n{}", result.error);
  if (done) done(result);
}

}  // namespace

AudioAddressKind ClassifyAudioAddress(std::string_view address) {
  if (address.empty()) return AudioAddressKind::Refused;
  const std::string lower = Lower(address);
  if (lower.starts_with("http://") || lower.starts_with("https://")) return AudioAddressKind::Web;
  // Must follow the http tests, as those addresses contain "://" too. A path like "C:\song.ogg"
  // does not, so it counts as a local file.
  if (lower.find("://") != std::string::npos) return AudioAddressKind::Refused;
  return AudioAddressKind::LocalFile;
}

// The parameters are taken by value because the coroutine uses them after it has been suspended,
// when the caller's own strings may be gone.
engine::Routine LoadAudioClipRoutine(std::string address, std::function<void(const engine::DecodeResult&)> done) {
  const std::string name = ClipName(address);
  const AudioAddressKind kind = ClassifyAudioAddress(address);
  if (kind == AudioAddressKind::Refused) {
    const engine::DecodeResult refused{nullptr, "the address must be http, https or a file path: " + address};
    Finish(refused, done);
    co_return;
  }
  engine::ClipLoadPtr load;
  if (kind == AudioAddressKind::LocalFile) {
    const std::filesystem::path path(address);
    load = engine::ClipLoad::Start(name, [path, name] { return CheckLength(engine::DecodeAudioFile(path, name, 0)); });
  } else {
    platform::HttpCall call = platform::HttpClient::Get().GetBytes(address);
    co_await call;
    const platform::HttpResult& reply = call->result();
    if (!reply.ok()) {
      const engine::DecodeResult failed{nullptr, reply.reason.empty() ? std::string(platform::ToString(reply.error)) : reply.reason};
      // The error text is copied out first, because reply refers into the call that is released
      // here.
      call.reset();
      Finish(failed, done);
      co_return;
    }
    // The worker's job shares ownership of its own copy of the body, so the call can be released
    // before decoding.
    auto bytes = std::make_shared<std::vector<uint8_t>>(reply.body.begin(), reply.body.end());
    call.reset();
    load = engine::ClipLoad::Start(name, [bytes, name] { return CheckLength(engine::DecodeAudioMemory(*bytes, name, 0)); });
  }
  co_await load;
  const engine::DecodeResult result{load->clip(), load->error()};
  Finish(result, done);
}

}  // namespace game
