// The activity bus: producers (the result screen, the challenge controllers, animation events)
// push activity records; handlers (achievements, challenges, the live challenge text) register
// and are offered, once a frame, every pending activity of a kind their class declares.
//
// Dispatch runs in the bus's own LateUpdate, ordered after every other LateUpdate, so it comes
// after every Update, routine and tween of the frame:
//   1. Nothing happens while nothing is pending or no live handler is registered: pending
//      activities then stay, expired ones too.
//   2. The pending list and the live handlers are copied (the snapshot).
//   3. Each activity of the snapshot, in push order, goes to the snapshot's handlers that
//      declare its kind, in registration order. It counts as taken when at least one handler
//      declares it or when it is expired (a song-failed activity), even if every handler that
//      declared it turns out to be gone when its turn comes.
//   4. What was taken leaves the pending list; everything else stays for a later frame.
// So an activity pushed during a frame is offered in that frame; one pushed while handlers run
// (from inside Handle) is not in the snapshot and is offered in the next frame. A handler
// registered from inside Handle is not in the snapshot either: it first sees activities in the
// next frame.
//
// Handlers are held weakly: a component handler by its engine handle, any other by a weak_ptr.
// Before each call the bus checks that the handler is still registered and alive (not
// destroyed, its object not being destroyed); one that is gone is skipped for the rest of the
// dispatch, so a handler may destroy or unregister another. A handler that throws is logged
// (handler id, activity kind and id) and the dispatch goes on. The bus never reports failure
// to producers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/core/Singleton.h"
#include "frame/views/Activities.h"

namespace game {

/// Something that reacts to activities of the kinds its class declares.
class IGameActivityHandler {
 public:
  IGameActivityHandler();
  virtual ~IGameActivityHandler() = default;
  IGameActivityHandler(const IGameActivityHandler&) = delete;
  IGameActivityHandler& operator=(const IGameActivityHandler&) = delete;

  /// A new UUID text made at construction; never changes.
  const std::string& Id() const { return id_; }
  /// Called by the bus with an activity of a declared kind.
  virtual void Handle(const std::shared_ptr<GameActivity>& activity) = 0;
  /// The activity kinds this class takes, by plain class name ("SongClearedActivity"), matched
  /// as text against GameActivity::TypeName(). None here: a class that declares nothing
  /// receives nothing. A subclass that declares nothing keeps its parent's list.
  virtual std::span<const std::string_view> AcceptedActivities() const { return {}; }
  /// A declared kind has `activity`'s class name.
  bool CanHandle(const GameActivity& activity) const;

 private:
  std::string id_;
};

/// A handler living in a scene: registers on the bus when it starts, unregisters when it is
/// destroyed or disposed. Subclasses that override Start or OnDestroy call these.
class GameActivityHandlerComponent : public engine::Component, public IGameActivityHandler {
 public:
  void Start() override;
  void OnDestroy() override;
  /// Leaves the bus now (it takes nothing more until it registers again).
  void Dispose();
};

class GameActivityCenter : public Singleton<GameActivityCenter> {
 public:
  static constexpr std::string_view kTypeName = "GameActivityCenter";
  /// Update order of the bus: its LateUpdate comes after every other one.
  static constexpr int kDispatchOrder = 1 << 30;

  /// Queues `activity` unless one with its id is pending. An empty one is ignored (warning).
  void PushActivity(std::shared_ptr<GameActivity> activity);
  /// Removes the pending activities of these kinds (class names); returns how many went.
  std::size_t DropPending(std::span<const std::string_view> kinds);
  /// A component handler, held by its engine handle. Nothing when one with its id is registered;
  /// an empty one, or one that is not a component, is ignored with a warning.
  void Register(IGameActivityHandler* handler);
  /// A handler owned elsewhere, held weakly. Nothing when one with its id is registered; an
  /// empty one is ignored with a warning.
  void Register(const std::shared_ptr<IGameActivityHandler>& handler);
  /// Removes every registration with `handler`'s id; an unknown handler changes nothing.
  void Unregister(const IGameActivityHandler* handler);

  const std::vector<std::shared_ptr<GameActivity>>& pending() const { return pending_; }
  /// Ids of the registered handlers, in registration order.
  std::vector<std::string> registeredIds() const;

  /// The bus if it exists, never creating it (handlers leaving during shutdown use it).
  static GameActivityCenter* Existing();

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Registration {
    std::string id;
    bool isComponent = false;
    engine::Handle<engine::Component> component;  // a component handler
    std::weak_ptr<IGameActivityHandler> shared;   // any other
  };
  /// The handler if it is still alive; `keep` holds a shared one alive during its call.
  static IGameActivityHandler* Resolve(const Registration& r, std::shared_ptr<IGameActivityHandler>& keep);
  bool IsRegistered(const std::string& id) const;
  void Add(Registration r);
  void Offer(const std::shared_ptr<GameActivity>& activity, std::vector<Registration>& handlers,
             std::vector<bool>& gone);

  std::vector<std::shared_ptr<GameActivity>> pending_;
  std::vector<Registration> handlers_;

  static inline engine::Handle<GameActivityCenter> existing_{};
};

}  // namespace game
