// NetworkConnectionStatus: whether the network answers, by fetching `checkNetworkURL` (a build
// setting, "network.checkUrl"). checkNetwork asks once and calls back true only for a 2xx
// reply; an HTTP error status, a refused connection or a timeout answer false. The periodic
// poll (while isPolling) fetches every `checkNetworkTime` seconds and marks the network
// unreachable after `checkNetworkCount` failures in a row (one success starts the count
// again), then logs once and stops polling. One poll is in flight at a time: the interval
// counts from the last answer, so a slow network never piles up requests. An empty address answers false at once (logged).
// Checks are routines of this component: when it is destroyed no callback runs.
// Main thread only; needs the platform HttpClient (without one every check fails, logged).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class NetworkConnectionStatus final : public engine::Component {
 public:
  static constexpr const char* kUrlSetting = "network.checkUrl";
  static inline engine::Handle<NetworkConnectionStatus> ins{};

  bool isPolling = false;
  bool isConnected = true;
  std::string checkNetworkURL;
  float currentTime = 0;
  float checkNetworkTime = 5;
  int numberError = 0;
  int checkNetworkCount = 3;
  bool activeOnEnable = false;
  /// Longest wait for one answer (seconds).
  double timeoutSeconds = 10;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void SetActive(bool flag) { isPolling = flag; }
  void checkNetwork(std::function<void(bool)> callback);
  /// checkNetwork of the scene's status; without one `answer(false)` at once, logged for `who`.
  static void CheckOrAnswerNo(std::function<void(bool)> answer, std::string_view who);

 private:
  engine::Routine CheckOnce(std::function<void(bool)> callback);
  engine::Routine PollOnce();
  bool pollInFlight_ = false;
  /// Fetches the address; the answer is true for a 2xx reply.
  engine::Routine Fetch(std::shared_ptr<bool> answer);
};

}  // namespace game
