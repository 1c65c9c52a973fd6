// Where the engine reads the time from. The game uses the steady clock; tests, benchmarks and
// `--headless` runs use a VirtualClock that moves only when told, so a whole song can be played
// frame by frame with the same result every time.
#pragma once

#include <chrono>

namespace engine {

class IClock {
 public:
  virtual ~IClock() = default;
  /// Seconds since some fixed moment; never decreases.
  virtual double Now() const = 0;
  /// Called once a frame after the frame's work; a virtual clock advances here.
  virtual void EndFrame() {}
  /// True when frames should be paced to the target frame rate (real clocks only).
  virtual bool Paced() const { return false; }
};

class SteadyClock final : public IClock {
 public:
  double Now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - start_).count();
  }
  bool Paced() const override { return true; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Advances by a fixed step at the end of every frame (default 1/60 s), or by Advance().
class VirtualClock final : public IClock {
 public:
  explicit VirtualClock(double stepSeconds = 1.0 / 60.0) : step_(stepSeconds) {}
  double Now() const override { return now_; }
  void EndFrame() override { now_ += step_; }
  void Advance(double seconds) { now_ += seconds; }
  void SetStep(double seconds) { step_ = seconds; }
  double step() const { return step_; }

 private:
  double now_ = 0;
  double step_;
};

}  // namespace engine
