// InputSystem: touches with phases, keys and the mouse, once a frame. The app creates one
// after the EventPump (engine::Input() reaches it); everything runs on the main thread.
//
// Where input comes from:
//  - SDL finger events (touch screens): one touch per finger.
//  - The mouse: its left button is also finger 0 (down / drag / up = Began / Moved / Ended);
//    the buttons themselves stay readable through GetMouseButton*.
//  - Lane keys (LaneKeys.h): each bound key held down is a touch on its lane's point.
//  - Injected actions and scripts (InputScript.h), for tests and scripted runs. Their keys
//    are also handed to the event pump as SDL key events, when they are applied, so the back
//    key (Escape), the window's keys and the focused input field see them as typed keys.
//  - Window focus loss cancels every touch and forgets held keys and buttons (no ups).
//
// Frame rules (all sources alike): events are collected while the frame runs and applied in
// the Input phase of the next frame, after last frame's Ended/Canceled touches are removed
// and Began/Moved touches turned Stationary. A source (key, button, finger) changes state at
// most once a frame: a release that arrives in its press frame is applied in the next frame,
// so every press is seen as Began / down for one whole frame.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/InputScript.h"
#include "engine/input/LaneKeys.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTable.h"

namespace engine {

class Engine;
class EventPump;

/// Size of the drawable area in pixels and of the window in SDL's window coordinates (the
/// mouse reports the latter; they differ on high-DPI screens).
struct ScreenMetrics {
  Vec2 pixels{540, 960};
  Vec2 windowPoints{540, 960};
};

class InputSystem {
 public:
  /// Listens to `pump` (may be null: injected input only) and to the engine's focus changes,
  /// and hooks Phase::Input. Create it after the EventPump so its hook runs after the pump's.
  /// One at a time (asserts).
  InputSystem(Engine& engine, EventPump* pump);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* Current();

  // Touches --------------------------------------------------------------------------------
  int touchCount() const { return static_cast<int>(touches_.touches().size()); }
  /// The i-th touch in the order they began; an invalid touch (fingerId -1) out of range.
  Touch GetTouch(int i) const;
  const std::vector<Touch>& touches() const { return touches_.touches(); }
  /// The touch of that finger this frame, or null.
  const Touch* FindTouch(int fingerId) const;
  /// Always true here: the mouse and lane keys are touches, so game code takes its touch path.
  bool touchSupported() const { return true; }

  // Keys -----------------------------------------------------------------------------------
  bool GetKeyDown(SDL_Keycode k) const { return keys_.down(k); }
  bool GetKey(SDL_Keycode k) const { return keys_.held(k); }
  bool GetKeyUp(SDL_Keycode k) const { return keys_.up(k); }
  bool anyKeyDown() const { return keys_.anyDown() || mouse_.anyDown(); }
  /// GetKeyDown, but only in developer runs (`--dev`); always false for players.
  bool GetDevKeyDown(SDL_Keycode k) const;

  // Mouse (button 0 left, 1 right, 2 middle) ------------------------------------------------
  bool GetMouseButtonDown(int b) const { return mouse_.down(b); }
  bool GetMouseButton(int b) const { return mouse_.held(b); }
  bool GetMouseButtonUp(int b) const { return mouse_.up(b); }
  /// Pixels, origin top-left, y down.
  Vec2 mousePosition() const { return mousePosition_; }
  /// Pixels, origin bottom-left, y up.
  Vec2 mouseBottomLeftPosition() const { return ToBottomLeft(mousePosition_); }
  /// Wheel movement this frame (SDL's units: y > 0 scrolls up / away from the player).
  Vec2 mouseScrollDelta() const { return scrollDelta_; }

  // Screen ---------------------------------------------------------------------------------
  /// Where the screen size comes from (the app passes the window's); default 540 x 960.
  void SetScreenMetricsProvider(std::function<ScreenMetrics()> provider);
  ScreenMetrics screen() const;
  /// Top-left pixel point -> bottom-left pixel point (and back: the same flip).
  Vec2 ToBottomLeft(Vec2 topLeft) const { return {topLeft.x, screen().pixels.y - topLeft.y}; }

  // Lane keys ------------------------------------------------------------------------------
  void SetLaneKeyBindings(std::vector<LaneKeyBinding> bindings);
  const std::vector<LaneKeyBinding>& laneKeyBindings() const { return bindings_; }
  /// Lane -> screen point (top-left pixels). Null restores the default columns.
  void SetLanePositionProvider(LanePositionProvider provider);
  /// Lanes of the default columns (4).
  void SetLaneCount(int count) { laneCount_ = count; }
  int laneCount() const { return laneCount_; }
  /// Where a key on `lane` touches now.
  Vec2 LanePosition(int lane) const;
  /// Off: bound keys are plain keys (no touches). Turning it off ends held key touches.
  void SetLaneKeysEnabled(bool on);
  bool laneKeysEnabled() const { return laneKeysEnabled_; }
  /// Whether bound keys tap lanes now: enabled, and no input field is taking typed text.
  bool laneKeysActive() const { return laneKeysEnabled_ && !textEntryOwner_; }

  // Text entry (an input field editing) ------------------------------------------------------
  /// While an input field edits, the keys are its text: bound keys make no lane touches (held
  /// key touches end). `owner` identifies the field; a later owner replaces an earlier one.
  void BeginTextEntry(const void* owner);
  /// Ends the text entry of `owner` (nothing when another owner took it over).
  void EndTextEntry(const void* owner);
  bool textEntryActive() const { return textEntryOwner_ != nullptr; }

  // Input hold (a full-screen card over the game) -------------------------------------------
  /// While held, every touch is cancelled and new key, lane-key, mouse, finger and injected
  /// input is dropped as it arrives (scripted steps too), and the pump raises no back key;
  /// input arriving after the hold ends is handled as usual.
  void SetInputHold(bool held);
  bool inputHeld() const { return held_; }

  // Injection (applied in the next Input phase, through the same rules as real events) ------
  void Inject(const InputAction& action);
  /// An SDL event as if the pump had delivered it.
  void InjectEvent(const SDL_Event& e) { OnSdlEvent(e); }
  /// Plays `script` from the next frame (replaces a script still running).
  void Play(InputScript script);
  /// A scripted or injected named press (InputAction::PressNamed), raised with its name when it
  /// is applied, even while input is held (the button pressed may be what holds it).
  Event<const std::string&> onNamedPress;
  bool scriptRunning() const { return script_.has_value(); }

  /// Raised at the end of the Input phase, once this frame's touches are final.
  Event<> inputReady;

 private:
  enum class SourceKind : uint8_t { Key, MouseButton, Finger, Injected, Wheel, All };
  struct Source {
    SourceKind kind = SourceKind::All;
    int64_t a = 0, b = 0;
    auto operator<=>(const Source&) const = default;
  };
  enum class Change : uint8_t { Press, Move, Release, Cancel };
  struct Raw {
    Source source;
    Change change = Change::Press;
    Vec2 position{};
    bool hasPosition = false;
    uint32_t ticks = 0;
    /// An injected or scripted key: handed to the pump once applied.
    bool echo = false;
  };

  void OnSdlEvent(const SDL_Event& e);
  void OnFrame();
  void Advance();
  void Feed(const Raw& r);
  // Each returns false when the change must wait for the next frame.
  bool Apply(const Raw& r);
  bool ApplyKey(const Raw& r, const TouchTable::Stamp& s);
  bool ApplyMouse(const Raw& r, const TouchTable::Stamp& s);
  bool ApplyFinger(const Raw& r, const TouchTable::Stamp& s);
  void ApplyFocusLost(const TouchTable::Stamp& s);
  void RunScript();
  /// Typed text and named presses: no touch, key or button changes state.
  static bool IsOutsideTheRules(const InputAction& action);
  /// Typed text to the pump as text events (dropped while input is held); a named press raised.
  void ApplyOutsideTheRules(const InputAction& action);
  /// Hands an applied injected key to the pump as an SDL key event.
  void Echo(const Raw& r);
  void EndKeyTouches();
  Raw Translate(const InputAction& a) const;
  TouchTable::Stamp StampFor(uint32_t ticks) const;
  Vec2 MouseToPixels(int x, int y) const;

  Engine& engine_;
  EventPump* pump_ = nullptr;
  bool echoing_ = false;
  bool held_ = false;
  const void* textEntryOwner_ = nullptr;
  Connection hook_, events_, focus_;
  TouchTable touches_;
  ButtonStates keys_, mouse_;
  Vec2 mousePosition_{};
  Vec2 scrollDelta_{};
  std::function<ScreenMetrics()> screenProvider_;
  std::vector<LaneKeyBinding> bindings_ = DefaultLaneKeyBindings();
  LanePositionProvider laneProvider_;
  int laneCount_ = 4;
  bool laneKeysEnabled_ = true;
  std::map<int64_t, int> keyFingers_;               // held lane key -> its finger id
  std::map<std::pair<int64_t, int64_t>, int> sdlFingers_;  // SDL (touch, finger) -> finger id
  std::vector<Raw> batch_;    // the batch being applied (reused)
  std::vector<Raw> pending_;                       // collected since the last Input phase
  std::vector<InputAction> pendingOutside_;        // injected text and named presses, the same
  std::vector<Raw> carried_;                       // second changes, held for the next frame
  std::vector<Source> changedThisFrame_;  // a handful a frame: a list keeps its room
  std::vector<int> cancelNextFrame_;  // touches to cancel once their Began frame is over
  std::vector<int> endNextFrame_;     // key touches to end (lane keys turned off)
  struct RunningScript {
    InputScript steps;
    uint64_t frame = 0;
    std::size_t next = 0;
  };
  std::optional<RunningScript> script_;
};

/// The installed input system (asserts when there is none).
InputSystem& Input();
bool HasInput();

}  // namespace engine
