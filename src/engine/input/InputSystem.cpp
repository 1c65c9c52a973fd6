/*
 * Collects SDL events and injected actions into a queue and applies them once a frame, turning
 * them into touches, key states and mouse states. OnSdlEvent and Inject only queue a Raw; OnFrame,
 * hooked to Phase::Input, ages last frame's state, then replays carried changes, the queue and due
 * script steps. Those all go through Feed, which limits a source to one state change a frame and
 * puts the rest in carried_ for the next. Typed text and named presses skip Feed and go to the
 * pump or to onNamedPress. inputReady is raised last, so its listeners see the finished frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

InputSystem* g_input = nullptr;  // the installed service (like Engine::Get)

/// SDL buttons (1 left, 2 middle, 3 right) -> 0 left, 1 right, 2 middle; -1 for others.
int MouseButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

InputSystem::InputSystem(Engine& engine, EventPump* pump) : engine_(engine), pump_(pump) {
  assert(!g_input && "only one InputSystem at a time");
  g_input = this;
  hook_ = engine.AddHook(Phase::Input, [this] { OnFrame(); });
  if (pump) events_ = pump->onEvent.Subscribe([this](const SDL_Event& e) { OnSdlEvent(e); });
  // Focus loss is queued like other input, so events that arrived before it are still applied
  // first.
  focus_ = engine.app().focusChanged.Subscribe([this](bool focused) {
    if (!focused) Inject(InputAction::FocusLost());
  });
}

InputSystem::~InputSystem() { g_input = nullptr; }

InputSystem* InputSystem::Current() { return g_input; }

InputSystem& Input() {
  assert(g_input && "no InputSystem installed");
  return *g_input;
}

bool HasInput() { return g_input != nullptr; }

Touch InputSystem::GetTouch(int i) const {
  if (i < 0 || i >= touchCount()) return Touch{};
  return touches_.touches()[static_cast<std::size_t>(i)];
}

// The pointer leads into the touch table's own list, which changes in each Input phase, so don't
// keep it across frames.
const Touch* InputSystem::FindTouch(int fingerId) const {
  for (const Touch& t : touches_.touches())
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool InputSystem::GetDevKeyDown(SDL_Keycode k) const { return engine_.platform().isEditor && keys_.down(k); }

void InputSystem::SetScreenMetricsProvider(std::function<ScreenMetrics()> provider) {
  screenProvider_ = std::move(provider);
}

ScreenMetrics InputSystem::screen() const { return screenProvider_ ? screenProvider_() : ScreenMetrics{}; }

void InputSystem::SetLaneKeyBindings(std::vector<LaneKeyBinding> bindings) { bindings_ = std::move(bindings); }

void InputSystem::SetLanePositionProvider(LanePositionProvider provider) { laneProvider_ = std::move(provider); }

// Read once, when the key goes down: a key touch stays at that point even if the screen or the
// provider changes while the key is held.
Vec2 InputSystem::LanePosition(int lane) const {
  const Vec2 pixels = screen().pixels;
  return laneProvider_ ? laneProvider_(lane, pixels) : DefaultLanePosition(lane, laneCount_, pixels);
}

void InputSystem::SetLaneKeysEnabled(bool on) {
  if (laneKeysEnabled_ == on) return;
  laneKeysEnabled_ = on;
  if (!on) EndKeyTouches();
}

// Only queues the ends, so the touch list does not change under a caller in mid-frame; Advance
// carries them out. Forgetting the key-to-finger pairs keeps the later key release from ending the
// touch again. The keys themselves stay held in keys_, so a key still down makes no new touch
// until it is pressed again.
void InputSystem::EndKeyTouches() {
  for (const auto& [key, finger] : keyFingers_) endNextFrame_.push_back(finger);
  keyFingers_.clear();
}

void InputSystem::BeginTextEntry(const void* owner) {
  if (!owner) return;
  textEntryOwner_ = owner;
  EndKeyTouches();
}

void InputSystem::EndTextEntry(const void* owner) {
  if (owner && textEntryOwner_ == owner) textEntryOwner_ = nullptr;
}

// Sets held_ before queueing the focus loss, so nothing new slips in behind it. Input queued
// earlier is still applied in the next Input phase, then cancelled by the focus loss. Ups that
// arrive during the hold are dropped, which is harmless to the state because the held keys,
// buttons and fingers have been forgotten by then.
void InputSystem::SetInputHold(bool held) {
  if (held_ == held) return;
  held_ = held;
  if (pump_) pump_->SetBackKeyHeld(held);
  // Everything down now is let go without ups, as when the window loses focus.
  if (held) pending_.push_back(Translate(InputAction::FocusLost()));
}

// Collecting ---------------------------------------------------------------------------------

void InputSystem::Inject(const InputAction& action) {
  // These wait in a list of their own that OnFrame applies after all queued touches and keys. Text
  // injected before a key in the same frame therefore arrives after that key; script steps keep
  // their order. The hold is not checked here but when the action is applied.
  if (IsOutsideTheRules(action)) {
    pendingOutside_.push_back(action);
    return;
  }
  if (held_ && action.type != InputAction::Type::FocusLost) return;
  pending_.push_back(Translate(action));
}

bool InputSystem::IsOutsideTheRules(const InputAction& action) {
  return action.type == InputAction::Type::TypeText || action.type == InputAction::Type::PressNamed;
}

void InputSystem::ApplyOutsideTheRules(const InputAction& action) {
  if (action.type == InputAction::Type::PressNamed) {
    onNamedPress.Invoke(action.text);
    return;
  }
  if (held_ || !pump_) return;
  // As the keyboard's text events: at most 31 bytes an event, never splitting a character.
  std::string_view rest = action.text;
  while (!rest.empty()) {
    // Backs up while the first byte left out is a UTF-8 continuation byte (10xxxxxx). With 30
    // ASCII bytes and then a two-byte character, n starts at 31, finds the second half of that
    // character at rest[31] and drops to 30, so the whole character goes into the next event.
    std::size_t n = std::min<std::size_t>(rest.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.timestamp = SDL_GetTicks();
    rest.copy(e.text.text, n);
    e.text.text[n] = '\0';
    rest.remove_prefix(n);
    pump_->Deliver(e);
  }
}

void InputSystem::Play(InputScript script) {
  // Stable, so steps of the same frame keep their written order, such as a down before its up.
  // RunScript relies on ascending frames, as it stops at the first step not yet due.
  std::stable_sort(script.begin(), script.end(),
                   [](const InputScriptStep& a, const InputScriptStep& b) { return a.frame < b.frame; });
  script_ = RunningScript{std::move(script), 0, 0};
}

InputSystem::Raw InputSystem::Translate(const InputAction& a) const {
  using T = InputAction::Type;
  Raw r;
  r.position = a.position;
  r.hasPosition = true;
  switch (a.type) {
    // The injected id is used directly as the finger id, unlike SDL fingers, which get theirs
    // through sdlFingers_.
    case T::TouchDown: r.source = {SourceKind::Injected, a.id}; r.change = Change::Press; break;
    case T::TouchMove: r.source = {SourceKind::Injected, a.id}; r.change = Change::Move; break;
    case T::TouchUp: r.source = {SourceKind::Injected, a.id}; r.change = Change::Release; r.hasPosition = false; break;
    case T::TouchCancel: r.source = {SourceKind::Injected, a.id}; r.change = Change::Cancel; r.hasPosition = false; break;
    case T::KeyDown: r.source = {SourceKind::Key, a.key}; r.change = Change::Press; r.hasPosition = false; r.echo = true; break;
    case T::KeyUp: r.source = {SourceKind::Key, a.key}; r.change = Change::Release; r.hasPosition = false; r.echo = true; break;
    case T::MouseDown: r.source = {SourceKind::MouseButton, a.id}; r.change = Change::Press; break;
    // Moves share the left button's source, so a move that follows a waiting press or release
    // waits behind it.
    case T::MouseMove: r.source = {SourceKind::MouseButton, 0}; r.change = Change::Move; break;
    case T::MouseUp: r.source = {SourceKind::MouseButton, a.id}; r.change = Change::Release; r.hasPosition = false; break;
    case T::FocusLost: r.source = {SourceKind::All}; r.change = Change::Cancel; r.hasPosition = false; break;
    case T::TypeText:
    case T::PressNamed: break;  // applied outside the touch and key rules (ApplyOutsideTheRules)
  }
  return r;
}

// Scales window coordinates to drawable pixels. With a 540 point wide window drawn at 1080 pixels,
// x = 100 becomes 200. A window size of zero falls back to a factor of 1 instead of dividing by
// it.
Vec2 InputSystem::MouseToPixels(int x, int y) const {
  const ScreenMetrics m = screen();
  const float sx = m.windowPoints.x > 0 ? m.pixels.x / m.windowPoints.x : 1.0f;
  const float sy = m.windowPoints.y > 0 ? m.pixels.y / m.windowPoints.y : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void InputSystem::OnSdlEvent(const SDL_Event& e) {
  if (echoing_ || held_) return;  // our own injected key, applied already; or input held
  Raw r;
  r.ticks = e.common.timestamp;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is not a new press.
      if (e.key.repeat != 0) return;
      r.source = {SourceKind::Key, e.key.keysym.sym};
      r.change = e.type == SDL_KEYDOWN ? Change::Press : Change::Release;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger
      const int b = MouseButtonIndex(e.button.button);
      if (b < 0) return;
      r.source = {SourceKind::MouseButton, b};
      r.change = e.type == SDL_MOUSEBUTTONDOWN ? Change::Press : Change::Release;
      r.position = MouseToPixels(e.button.x, e.button.y);
      r.hasPosition = true;
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      r.source = {SourceKind::MouseButton, 0};
      r.change = Change::Move;
      r.position = MouseToPixels(e.motion.x, e.motion.y);
      r.hasPosition = true;
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // Undoes the reversed sign SDL reports for flipped scrolling, so the direction means the
      // same on every setup.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      r.source = {SourceKind::Wheel};
      // Counted as a move, not a state change, so several wheel events in one frame add up in
      // scrollDelta_ instead of being carried over.
      r.change = Change::Move;
      r.position = Vec2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * flip;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
      const Vec2 pixels = screen().pixels;
      r.source = {SourceKind::Finger, e.tfinger.touchId, e.tfinger.fingerId};
      r.change = e.type == SDL_FINGERDOWN ? Change::Press : e.type == SDL_FINGERUP ? Change::Release : Change::Move;
      // SDL gives finger positions as fractions of the window: x = 0.25 on a 540 pixel wide screen
      // is 135.
      r.position = {e.tfinger.x * pixels.x, e.tfinger.y * pixels.y};
      r.hasPosition = true;
      break;
    }
    default: return;
  }
  pending_.push_back(r);
}

// Applying -----------------------------------------------------------------------------------

void InputSystem::OnFrame() {
  Advance();
  batch_.clear();
  batch_.swap(pending_);  // both keep their capacity, so a frame of input costs no allocation
  for (const Raw& r : batch_) Feed(r);
  if (!pendingOutside_.empty()) {
    std::vector<InputAction> outside;
    // Taken out first, because a listener may inject again while these are applied; what it adds
    // waits for the next frame.
    outside.swap(pendingOutside_);
    for (const InputAction& a : outside) ApplyOutsideTheRules(a);
  }
  // Due steps are fed straight in, without passing through pending_, so they take effect in this
  // very frame, after the real input.
  RunScript();
  inputReady.Invoke();
}

void InputSystem::Advance() {
  const TouchTable::Stamp s = StampFor(0);
  // Must come before the cancels and ends below: it removes touches that finished last frame, so
  // the ones finished here stay visible for this whole frame.
  touches_.Advance();
  for (int id : cancelNextFrame_) touches_.Cancel(id, s);
  for (int id : endNextFrame_) touches_.End(id, s);
  cancelNextFrame_.clear();
  endNextFrame_.clear();
  keys_.Advance();
  mouse_.Advance();
  scrollDelta_ = {};
  changedThisFrame_.clear();
  std::vector<Raw> carried;
  // Feed may carry a change again, so the old list is emptied before it is replayed. Replaying
  // ahead of the new batch keeps each source's changes in order of arrival.
  carried.swap(carried_);
  for (const Raw& r : carried) Feed(r);
}

void InputSystem::RunScript() {
  if (!script_) return;
  RunningScript& run = *script_;
  // Steps at frames 0, 0 and 3 run as two in the first call, none in the next two and one in the
  // fourth.
  while (run.next < run.steps.size() && run.steps[run.next].frame <= run.frame) {
    const InputAction& action = run.steps[run.next++].action;
    if (IsOutsideTheRules(action)) ApplyOutsideTheRules(action);
    else if (!held_ || action.type == InputAction::Type::FocusLost) Feed(Translate(action));
  }
  ++run.frame;
  // The script counts as finished once its last step is fed, even if that change was carried and
  // is applied a frame later.
  if (run.next >= run.steps.size()) script_.reset();
}

// Press, release, press of one key within a frame: the first press is applied, the release is
// carried as a second change, and the last press is carried because the release is waiting. The
// next frame applies the release, the one after it the press.
void InputSystem::Feed(const Raw& r) {
  if (r.source.kind == SourceKind::All) {
    ApplyFocusLost(StampFor(r.ticks));
    return;
  }
  // Moves wait too, or a finger would move ahead of its own delayed press.
  const bool waiting = std::any_of(carried_.begin(), carried_.end(), [&](const Raw& c) { return c.source == r.source; });
  const bool change = r.change != Change::Move;
  const bool changedAlready =
      change && std::find(changedThisFrame_.begin(), changedThisFrame_.end(), r.source) != changedThisFrame_.end();
  if (waiting || changedAlready || !Apply(r)) {
    carried_.push_back(r);
    return;
  }
  if (change) changedThisFrame_.push_back(r.source);
  // Only after the change is applied, so a carried key reaches the pump in the frame its state
  // changes, and just once.
  if (r.echo) Echo(r);
}

void InputSystem::Echo(const Raw& r) {
  if (!pump_ || r.source.kind != SourceKind::Key) return;
  SDL_Event e{};
  e.type = r.change == Change::Press ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = r.change == Change::Press ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = 0;
  e.key.keysym.sym = static_cast<SDL_Keycode>(r.source.a);
  e.key.timestamp = r.ticks;
  echoing_ = true;
  pump_->Deliver(e);
  echoing_ = false;
}

TouchTable::Stamp InputSystem::StampFor(uint32_t ticks) const {
  return {engine_.time().realtimeSinceStartup, ticks, screen().pixels.y};
}

bool InputSystem::Apply(const Raw& r) {
  const TouchTable::Stamp s = StampFor(r.ticks);
  switch (r.source.kind) {
    case SourceKind::Key: return ApplyKey(r, s);
    case SourceKind::MouseButton: return ApplyMouse(r, s);
    case SourceKind::Finger:
    case SourceKind::Injected: return ApplyFinger(r, s);
    case SourceKind::Wheel: scrollDelta_ += r.position; return true;
    case SourceKind::All: break;
  }
  return true;
}

bool InputSystem::ApplyKey(const Raw& r, const TouchTable::Stamp& s) {
  const auto key = static_cast<SDL_Keycode>(r.source.a);
  if (r.change == Change::Release) {
    keys_.Release(key);
    // Looked up by key, not by binding, so the touch ends even if the bindings changed or lane
    // keys went off meanwhile.
    if (auto it = keyFingers_.find(key); it != keyFingers_.end()) {
      touches_.End(it->second, s);
      keyFingers_.erase(it);
    }
    return true;
  }
  // keys_.Press comes before the lane check so that the key state is recorded even while lane keys
  // are off or text is being typed.
  if (r.change != Change::Press || !keys_.Press(key) || !laneKeysActive()) return true;
  const auto binding = std::find_if(bindings_.begin(), bindings_.end(), [&](const LaneKeyBinding& b) { return b.key == key; });
  if (binding == bindings_.end()) return true;
  const int finger = touches_.FreeId(kFirstKeyFingerId);
  touches_.Begin(finger, TouchSource::LaneKey, LanePosition(binding->lane), s);
  keyFingers_[key] = finger;
  return true;
}

bool InputSystem::ApplyMouse(const Raw& r, const TouchTable::Stamp& s) {
  const int b = static_cast<int>(r.source.a);
  const bool left = b == 0;
  // Finger 0 still ending from the previous press: press again next frame.
  if (r.change == Change::Press && left && touches_.Contains(kMouseFingerId) && !touches_.IsDown(kMouseFingerId))
    return false;
  // Set before the switch, since a press begins its touch at this position. Moves update it with
  // no button held as well.
  if (r.hasPosition) mousePosition_ = r.position;
  switch (r.change) {
    case Change::Press:
      if (mouse_.Press(b) && left) touches_.Begin(kMouseFingerId, TouchSource::Mouse, mousePosition_, s);
      break;
    case Change::Move:
      if (mouse_.held(0)) touches_.Move(kMouseFingerId, mousePosition_, s);
      break;
    case Change::Release:
      if (mouse_.Release(b) && left) touches_.End(kMouseFingerId, s);
      break;
    case Change::Cancel:
      if (mouse_.Release(b) && left) touches_.Cancel(kMouseFingerId, s);
      break;
  }
  return true;
}

bool InputSystem::ApplyFinger(const Raw& r, const TouchTable::Stamp& s) {
  const bool injected = r.source.kind == SourceKind::Injected;
  const std::pair<int64_t, int64_t> sdlKey{r.source.a, r.source.b};
  int finger = -1;
  if (injected) {
    finger = static_cast<int>(r.source.a);
  } else if (auto it = sdlFingers_.find(sdlKey); it != sdlFingers_.end()) {
    finger = it->second;
  }
  if (r.change == Change::Press) {
    if (!injected && finger >= 0) return true;  // already down
    // A second press of an injected finger that is still down is dropped; one that is ending
    // returns false, and Feed carries it.
    if (injected && touches_.Contains(finger)) return touches_.IsDown(finger);  // ending: next frame
    if (!injected) {
      finger = touches_.FreeId(kFirstFingerId);
      sdlFingers_[sdlKey] = finger;
    }
    touches_.Begin(finger, injected ? TouchSource::Injected : TouchSource::Finger, r.position, s);
    return true;
  }
  if (finger < 0) return true;  // a finger we never saw go down (or cancelled by focus loss)
  if (r.change == Change::Move) {
    touches_.Move(finger, r.position, s);
    return true;
  }
  // Takes in the last position before the touch finishes. Injected ups carry none and end where
  // the finger was.
  if (r.hasPosition) touches_.Move(finger, r.position, s);
  if (r.change == Change::Release) touches_.End(finger, s);
  else touches_.Cancel(finger, s);
  if (!injected) sdlFingers_.erase(sdlKey);
  return true;
}

void InputSystem::ApplyFocusLost(const TouchTable::Stamp& s) {
  // A touch in its Began frame keeps it (the game must see every press); it is cancelled
  // at the start of the next frame instead.
  std::vector<int> now;
  // Ids are gathered first because Cancel changes the touches this loop is reading.
  for (const Touch& t : touches_.touches()) {
    if (t.phase == TouchPhase::Began) cancelNextFrame_.push_back(t.fingerId);
    else if (t.down()) now.push_back(t.fingerId);
  }
  for (int id : now) touches_.Cancel(id, s);
  keys_.ReleaseAllSilently();
  mouse_.ReleaseAllSilently();
  keyFingers_.clear();
  // A finger still on the glass is now unknown, so its further motion and its up are ignored until
  // it is put down again.
  sdlFingers_.clear();
  carried_.clear();
  // The touches waiting here have just been cancelled or set to be cancelled next frame, so they
  // need no end as well.
  endNextFrame_.clear();
}

}  // namespace engine
