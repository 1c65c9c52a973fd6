/*
 * Checks whether the network answers, either once on request or repeatedly from Update. Both ways
 * share Fetch, which writes its verdict into a shared bool; CheckOnce passes that to a callback,
 * while PollOnce turns it into the failure count and isConnected. One-off checks leave the polling
 * state alone. CheckOrAnswerNo reaches the component through the static handle that Start sets, so
 * it answers no until Start has run.
 */
#include "frame/net/NetworkConnectionStatus.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"

namespace game {

void NetworkConnectionStatus::Awake() {
  // An address set before Awake wins over the build setting.
  if (checkNetworkURL.empty()) checkNetworkURL = platform::InstalledBuildSettings().Get(kUrlSetting);
}

void NetworkConnectionStatus::Start() { ins = engine::Handle<NetworkConnectionStatus>(this); }

void NetworkConnectionStatus::OnEnable() {
  if (activeOnEnable) isPolling = true;
}

void NetworkConnectionStatus::OnDestroy() {
  // Another instance may have registered since, and its handle must survive.
  if (ins.get() == this) ins = nullptr;
}

void NetworkConnectionStatus::Update() {
  // Time does not add up while a poll is in flight, which makes the interval run from the last
  // answer.
  if (!isPolling || pollInFlight_) return;
  currentTime += engine::GameTime().deltaTime;
  if (currentTime <= checkNetworkTime) return;
  currentTime = 0;
  // Set before the routine starts: should the poll finish within StartRoutine, setting it
  // afterwards would block later polls.
  pollInFlight_ = true;
  StartRoutine(PollOnce());
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
  if (checkNetworkURL.empty()) {
    engine::Log().warn("network check: no address configured ({}); answering no network", kUrlSetting);
    if (callback) callback(false);
    return;
  }
  StartRoutine(CheckOnce(std::move(callback)));
}

// The answer starts as false, so leaving early without a client reads as no network.
engine::Routine NetworkConnectionStatus::Fetch(std::shared_ptr<bool> answer) {
  *answer = false;
  if (!platform::HttpClient::Exists()) {
    engine::Log().warn("network check: no HTTP client");
    co_return;
  }
  platform::HttpRequest request;
  request.url = checkNetworkURL;
  request.reply = platform::ReplyKind::Text;
  request.limits.connectTimeoutSeconds = timeoutSeconds;
  request.limits.totalTimeoutSeconds = timeoutSeconds;
  platform::HttpCall call = platform::HttpClient::Get().Start(std::move(request));
  co_await call;
  const platform::HttpResult& result = call->result();
  *answer = result.ok();
  if (!result.ok()) engine::Debug().debug("network check failed: status {} ({})", result.status, result.reason);
}

engine::Routine NetworkConnectionStatus::CheckOnce(std::function<void(bool)> callback) {
  auto answer = std::make_shared<bool>(false);
  co_await Fetch(answer);
  if (callback) callback(*answer);
}

engine::Routine NetworkConnectionStatus::PollOnce() {
  auto answer = std::make_shared<bool>(false);
  co_await Fetch(answer);
  pollInFlight_ = false;
  // With checkNetworkCount at 3, the first and second failures in a row leave isConnected true and
  // the third clears it and ends polling. The count is kept then, so if polling is turned on
  // again, one more failure makes 4 and reports at once, while a success returns it to 0.
  numberError = *answer ? 0 : numberError + 1;
  if (numberError < checkNetworkCount) {
    isConnected = true;
    co_return;
  }
  isConnected = false;
  // If polling was switched off while this fetch was under way, the state is updated without the
  // warning.
  if (isPolling) engine::Log().warn("CHECKED NETWORK ERROR :: PING URL {}", checkNetworkURL);
  isPolling = false;
}

void NetworkConnectionStatus::CheckOrAnswerNo(std::function<void(bool)> answer, std::string_view who) {
  if (NetworkConnectionStatus* status = ins.get()) {
    status->checkNetwork(std::move(answer));
    return;
  }
  engine::Log().warn("{}: no network status in this scene; answering no network", who);
  // Called directly, without the empty check that checkNetwork makes, so the caller must pass a
  // callable.
  answer(false);
}

}  // namespace game
