// Drives an HttpClient until its requests end, with a generous wall-time guard so a request
// that hangs fails the test instead of blocking it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"

namespace nettest {

inline bool PollUntil(platform::HttpClient& client, const std::function<bool()>& done, double guardSeconds = 10) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    client.Poll();
    if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(guardSeconds)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  client.Poll();  // callbacks of the last requests run at the next poll
  return true;
}

inline bool PollUntilDone(platform::HttpClient& client, const std::vector<platform::HttpCall>& calls,
                          double guardSeconds = 10) {
  return PollUntil(client, [&] {
    for (const auto& c : calls)
      if (!c->isDone()) return false;
    return true;
  }, guardSeconds);
}

/// Short limits so misbehaving servers are given up on quickly.
inline platform::HttpLimits FastLimits() {
  platform::HttpLimits l;
  l.connectTimeoutSeconds = 0.5;
  l.totalTimeoutSeconds = 0.8;
  return l;
}

}  // namespace nettest
