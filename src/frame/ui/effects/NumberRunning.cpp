/*
 * Counts numFrom up or down to numTo and shows it in a text. startRun fixes the step once from the
 * current frame's time, Update adds it each frame, and Finish lands on the target, writes it and
 * calls back. Two cases skip the counting: equal ends call back inside startRun and are written in
 * the next Update, and a duration of 0 or less goes straight to Finish.
 */
#include "frame/ui/effects/NumberRunning.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/util/MiscUtils.h"

namespace game {

int RunStep(double from, double to, float duration, float frameTime) {
  const int toward = to > from ? 1 : -1;
  if (frameTime <= 0 || duration <= 0) return toward;
  // From 0 to 640 in 2 s with frames of 1/32 s is 64 frames, so 10 a frame; from 0 to 32 gives
  // 0.5, which truncates to 0 and becomes 1 below.
  const double raw = (to - from) / (static_cast<double>(duration) / frameTime);
  if (!std::isfinite(raw)) return toward;
  constexpr double kMax = std::numeric_limits<int>::max();
  // Clamped before the cast, because converting a double outside the int range is undefined
  // behavior.
  const double clamped = std::clamp(std::trunc(raw), -kMax, kMax);
  const int step = static_cast<int>(clamped);
  return step == 0 ? toward : step;
}

void NumberRunning::Start() {
  if (!text) text = gameObject().GetComponent<engine::ui::Text>();
}

void NumberRunning::startRun(double from, double to, float duration, std::function<void()> onDone) {
  numFrom = from;
  numTo = to;
  onDone_ = std::move(onDone);
  running_ = true;
  if (from == to) {
    step_ = 0;
    // Calls a copy, so a callback that starts another run can replace onDone_ without destroying
    // the function being executed.
    if (auto done = onDone_) done();
    return;
  }
  if (duration <= 0) {
    Finish();
    return;
  }
  step_ = RunStep(from, to, duration, engine::GameTime().deltaTime);
}

void NumberRunning::Update() {
  if (!running_) return;
  if (numFrom == numTo) {  // the equal run: written once, already called back
    running_ = false;
    Write();
    return;
  }
  if (step_ >= 1) {
    // From 0 to 25 by 10 shows 10, 20, then 25: the strict test finishes the run before a step
    // could reach or pass the target.
    if (numFrom < numTo - step_) numFrom += step_;
    else return Finish();
  } else {
    // The step is negative here, so subtracting it puts the limit above the target: from 25 to 0
    // by -10 shows 15, 5, then 0.
    if (numFrom > numTo - step_) numFrom += step_;
    else return Finish();
  }
  Write();
}

void NumberRunning::Finish() {
  numFrom = numTo;
  running_ = false;
  Write();
  // The run is closed and the callback moved out before the call, so onDone may call startRun and
  // the new run's state is kept.
  auto done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done();
}

std::string NumberRunning::Format(double value) const {
  const std::string number = isDotFormat ? MiscUtils::FormatNumber(value) : fmt::format("{}", value);
  return prefix + number + suffix;
}

void NumberRunning::Write() {
  if (engine::ui::Text* t = TextOrLog()) t->SetText(Format(numFrom));
}

void NumberRunning::setText(const std::string& value) {
  if (engine::ui::Text* t = TextOrLog()) t->SetText(value);
}

engine::ui::Text* NumberRunning::TextOrLog() {
  // Looked up again at each write while empty, so a run started before Start, or a text added
  // later, still works.
  if (!text) text = gameObject().GetComponent<engine::ui::Text>();
  engine::ui::Text* t = text.get();
  if (!t && !warnedNoText_) {
    warnedNoText_ = true;
    engine::Log().warn("NumberRunning on '{}' has no text; the number is not shown", gameObject().name());
  }
  return t;
}

}  // namespace game
