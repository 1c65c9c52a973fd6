#include "battle/lose/TimeCountDown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/util/MiscUtils.h"

namespace game {

void TimeCountDown::Start() {
  if (!text.get()) text = gameObject().GetComponent<engine::ui::Text>();
  if (time > 0) Begin(std::trunc(time));
}

void TimeCountDown::StartRun(float seconds, std::function<void(bool)> finish, std::function<void(int)> tick) {
  onFinish = std::move(finish);
  onTick = std::move(tick);
  Begin(seconds);
}

void TimeCountDown::Begin(float seconds) {
  time = seconds;
  lastUpdateTime = engine::GameTime().realtimeSinceStartup;
  isRunning = true;
  updateText = true;
  lastWholeSeconds = static_cast<int>(std::ceil(seconds));
  RefreshText();
}

void TimeCountDown::Update() {
  if (!isRunning) return;
  if (time <= 0) {
    isRunning = false;
    if (onFinish) onFinish(true);
    if (!isRunning) return;  // the callback did not start a new count
  }
  const double now = engine::GameTime().realtimeSinceStartup;
  if (now < lastUpdateTime + updateInterval) return;
  time -= static_cast<float>(now - lastUpdateTime);
  lastUpdateTime = now;
  // A step lands a frame late as often as not, so the last one can overshoot 0 a little:
  // it still reports 0, and the count finishes on the next frame.
  const int whole = std::max(0, static_cast<int>(std::ceil(time)));
  if (whole < lastWholeSeconds) {
    lastWholeSeconds = whole;
    if (onTick) onTick(whole);
  }
  RefreshText();
}

std::string TimeCountDown::TextFor(float seconds) const {
  const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
  return prefixTxt + (isTimeFormat ? MiscUtils::FormatDuration(whole) : std::to_string(whole)) + endTxt;
}

void TimeCountDown::RefreshText() {
  if (!updateText) return;
  setText(TextFor(time));
}

void TimeCountDown::setText(const std::string& value) {
  if (engine::ui::Text* label = text.get()) label->SetText(value);
}

}  // namespace game
