// The activity bus: what stays pending and what is dropped, delivery order, activities pushed
// and handlers registered while handlers run, handlers that destroy or unregister one another
// or throw, name matching and bad input.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/views/Activities.h"
#include "frame/views/GameActivityCenter.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameActivity;
using ActivityPtr = std::shared_ptr<GameActivity>;

/// What the handlers of one test received, in order: "name:Kind".
using Journal = std::vector<std::string>;

/// A scene handler declaring the kinds it is given; it notes what it receives, then runs `react`.
class Recorder : public game::GameActivityHandlerComponent {
 public:
  std::string name;
  // These are views, not copies: the names must outlive the handler, which the string literals
  // used here do.
  std::vector<std::string_view> kinds;
  Journal* journal = nullptr;
  std::function<void(const ActivityPtr&)> react;

  std::span<const std::string_view> AcceptedActivities() const override { return kinds; }
  void Handle(const ActivityPtr& activity) override {
    // Noted before `react` runs, so a handler that throws or removes another one still leaves its
    // own entry.
    if (journal) journal->push_back(name + ":" + std::string(activity->TypeName()));
    if (react) react(activity);
  }
};

/// The same, owned by a shared pointer instead of a scene.
class SharedRecorder : public game::IGameActivityHandler {
 public:
  SharedRecorder(std::string n, std::vector<std::string_view> k, Journal& j)
      : name(std::move(n)), kinds(std::move(k)), journal(&j) {}
  std::string name;
  std::vector<std::string_view> kinds;
  // Not owned: the journal must outlive the handler.
  Journal* journal;
  std::span<const std::string_view> AcceptedActivities() const override { return kinds; }
  void Handle(const ActivityPtr& activity) override { journal->push_back(name + ":" + std::string(activity->TypeName())); }
};

/// The declaration of the achievement handler.
class AchievementLike : public game::IGameActivityHandler {
 public:
  // Static storage keeps the span returned below valid for as long as anyone holds it.
  static constexpr std::array<std::string_view, 3> kAccepted{"SongClearedActivity", "SongFailedActivity",
                                                             "ActionEventActivity"};
  std::span<const std::string_view> AcceptedActivities() const override { return kAccepted; }
  void Handle(const ActivityPtr&) override { ++received; }
  int received = 0;
};

/// A subclass that declares nothing of its own: it keeps its parent's list.
class AchievementLikeChild : public AchievementLike {};

/// A handler that declares nothing.
class Deaf : public game::IGameActivityHandler {
 public:
  // AcceptedActivities is not overridden, so the base class's answer applies; the tests expect
  // that to mean no deliveries.
  void Handle(const ActivityPtr&) override { ++received; }
  int received = 0;
};

}  // namespace

namespace testkinds {
/// Not the game's class, but of the same plain name.
class SongClearedActivity final : public game::GameActivity {
 public:
  std::shared_ptr<game::IAchievementContext> Context() const override { return nullptr; }
  // Matching goes by this text, so the bus cannot tell this class from the game's own.
  std::string_view TypeName() const override { return "SongClearedActivity"; }
};
}  // namespace testkinds

namespace {

class ActivityBusTest : public testsupport::EngineTest {
 protected:
  // The frame run here lets the bus start before a test adds handlers or pushes anything.
  ActivityBusTest() : bus(*game::GameActivityCenter::Instance()) { Step(); }

  Recorder& AddRecorder(std::string name, std::vector<std::string_view> kinds) {
    // The fields are filled in after the component exists. That is early enough because a
    // component registers with the bus when it starts, in the next Step; a test that needs the
    // handler registered must step first.
    auto& r = scene().Create(name).AddComponent<Recorder>();
    r.name = std::move(name);
    r.kinds = std::move(kinds);
    r.journal = &journal;
    return r;
  }
  static ActivityPtr Cleared() {
    return std::make_shared<game::SongClearedActivity>(std::make_shared<game::PlaySession>());
  }
  static ActivityPtr Failed() { return std::make_shared<game::SongFailedActivity>(std::make_shared<game::PlaySession>()); }
  static ActivityPtr Progress() {
    return std::make_shared<game::PlayProgressActivity>(std::make_shared<game::PlaySession>());
  }
  // Kinds in the order the bus holds them, so a comparison also checks that waiting activities
  // keep their order.
  std::vector<std::string> PendingKinds() const {
    std::vector<std::string> kinds;
    for (const auto& a : bus.pending()) kinds.emplace_back(a->TypeName());
    return kinds;
  }

  game::GameActivityCenter& bus;
  Journal journal;
};

TEST_F(ActivityBusTest, HandlersStartRegisteredAndLeaveWhenDisposedOrDestroyed) {
  Recorder& a = AddRecorder("a", {"SongClearedActivity"});
  Recorder& b = AddRecorder("b", {"SongClearedActivity"});
  Step();
  // Ids are listed in the order of registration, which is also the order of delivery.
  EXPECT_EQ(bus.registeredIds(), (std::vector<std::string>{a.Id(), b.Id()}));
  // Dispose unregisters at once, with no frame in between; the destroyed object below is given
  // one.
  a.Dispose();
  EXPECT_EQ(bus.registeredIds(), std::vector<std::string>{b.Id()});
  world().Destroy(&b.gameObject());
  Step();
  EXPECT_TRUE(bus.registeredIds().empty());
}

// With no handler registered nothing expires, not even a failed song, however many frames pass.
TEST_F(ActivityBusTest, WithoutHandlersEverythingStaysFailedSongsIncluded) {
  bus.PushActivity(Cleared());
  bus.PushActivity(Failed());
  bus.PushActivity(Progress());
  Step(5);
  EXPECT_EQ(PendingKinds(), (std::vector<std::string>{"SongClearedActivity", "SongFailedActivity", "PlayProgressActivity"}));
}

TEST_F(ActivityBusTest, AnUnrelatedHandlerDropsOnlyTheExpiredFailedSong) {
  AddRecorder("events", {"ActionEventActivity"});
  bus.PushActivity(Cleared());
  // A failed song is only worth offering for a frame. Once a live handler is registered, a
  // dispatch that finds no taker drops it, while the cleared song beside it stays pending.
  bus.PushActivity(Failed());
  Step();
  EXPECT_EQ(PendingKinds(), std::vector<std::string>{"SongClearedActivity"});
  EXPECT_TRUE(journal.empty());
  Step(3);
  EXPECT_EQ(PendingKinds(), std::vector<std::string>{"SongClearedActivity"}) << "kept for a handler that declares it";
  // The cleared song was pushed several frames earlier and still reaches this handler. Of the two
  // frames below, the first lets the handler start and register.
  AddRecorder("achievements", {"SongClearedActivity"});
  Step(2);
  EXPECT_TRUE(bus.pending().empty());
  EXPECT_EQ(journal, Journal{"achievements:SongClearedActivity"});
}

TEST_F(ActivityBusTest, EachActivityReachesAllItsHandlersInRegistrationOrderBeforeTheNext) {
  AddRecorder("first", {"SongClearedActivity", "PlayProgressActivity"});
  // The kinds are listed in the opposite order to the first handler's. That must not matter: the
  // order of pushes decides between activities and registration decides between handlers.
  AddRecorder("second", {"PlayProgressActivity", "SongClearedActivity"});
  AddRecorder("other", {"ChallengeBrokenActivity"});
  Step();
  bus.PushActivity(Cleared());
  bus.PushActivity(Progress());
  Step();
  // Both handlers get the cleared song before either sees the progress: the bus goes activity by
  // activity, not handler by handler.
  EXPECT_EQ(journal, (Journal{"first:SongClearedActivity", "second:SongClearedActivity", "first:PlayProgressActivity",
                              "second:PlayProgressActivity"}));
  EXPECT_TRUE(bus.pending().empty());
}

// A producer's push from its Update or its LateUpdate is offered in the same frame.
class Producer : public engine::Component {
 public:
  bool late = false;
  ActivityPtr next;
  void Update() override {
    // The exchange empties `next` as it pushes, so each activity is pushed once and not again in
    // every later frame.
    if (!late && next) game::GameActivityCenter::Instance()->PushActivity(std::exchange(next, nullptr));
  }
  void LateUpdate() override {
    if (late && next) game::GameActivityCenter::Instance()->PushActivity(std::exchange(next, nullptr));
  }
};

TEST_F(ActivityBusTest, APushDuringTheFrameIsOfferedInThatFrame) {
  AddRecorder("h", {"SongClearedActivity"});
  Step();
  // The bus has to dispatch after the Update and LateUpdate of components created later than
  // itself; dispatching in its own update would deliver these pushes a frame late. The first
  // round's producer is still there in the second round but stays silent, its `next` being empty.
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "LateUpdate" : "Update");
    journal.clear();
    auto& p = scene().Create("producer").AddComponent<Producer>();  // created after the bus
    Step();  // its Start
    p.late = late;
    p.next = Cleared();
    Step();
    EXPECT_EQ(journal, Journal{"h:SongClearedActivity"});
    EXPECT_TRUE(bus.pending().empty());
  }
}

TEST_F(ActivityBusTest, APushFromInsideHandleWaitsForTheNextFrame) {
  // The challenge judge breaks the play while it handles progress; the controller takes the
  // broken challenge one frame later.
  Recorder& judge = AddRecorder("judge", {"PlayProgressActivity"});
  AddRecorder("controller", {"ChallengeBrokenActivity"});
  // The push happens while the bus is in the middle of a dispatch, so the pending list must allow
  // being added to at that point.
  judge.react = [](const ActivityPtr&) {
    game::GameActivityCenter::Instance()->PushActivity(
        std::make_shared<game::ChallengeBrokenActivity>(nullptr, std::make_shared<game::PlaySession>()));
  };
  Step();
  bus.PushActivity(Progress());
  Step();
  EXPECT_EQ(journal, Journal{"judge:PlayProgressActivity"});
  // Taking new pushes into the running dispatch would deliver this one in the same frame, and a
  // handler that pushes the kind it handles would never let the frame end.
  EXPECT_EQ(PendingKinds(), std::vector<std::string>{"ChallengeBrokenActivity"});
  Step();
  EXPECT_EQ(journal, (Journal{"judge:PlayProgressActivity", "controller:ChallengeBrokenActivity"}));
  EXPECT_TRUE(bus.pending().empty());
}

TEST_F(ActivityBusTest, AHandlerRegisteredFromInsideHandleFirstSeesTheNextFrame) {
  auto late = std::make_shared<SharedRecorder>("late", std::vector<std::string_view>{"SongClearedActivity"}, journal);
  Recorder& opener = AddRecorder("opener", {"PlayProgressActivity"});
  // Registers in the middle of a dispatch, so the handler list grows while the bus is going
  // through it.
  opener.react = [&](const ActivityPtr&) { bus.Register(late); };
  Step();
  bus.PushActivity(Progress());
  // Pushed behind the progress, so its turn comes after `late` has registered. It is still not
  // offered to `late` in that frame: the handlers for a frame are settled before the first
  // delivery.
  bus.PushActivity(Cleared());
  Step();
  EXPECT_EQ(journal, Journal{"opener:PlayProgressActivity"});
  // No handler of that frame declared the cleared song, so it stays pending and `late` gets it in
  // the next one.
  EXPECT_EQ(PendingKinds(), std::vector<std::string>{"SongClearedActivity"});
  Step();
  EXPECT_EQ(journal, (Journal{"opener:PlayProgressActivity", "late:SongClearedActivity"}));
}

TEST_F(ActivityBusTest, AHandlerGoneBeforeItsTurnIsSkippedAndTheActivityStillTaken) {
  enum class Way { DestroyObject, DestroyComponent, Unregister, DisposeOfShared };
  // Each round builds new handlers and removes one in a different way while the first handler is
  // running. The bus has to check each handler again just before its turn, since one that was
  // there when the frame began may be gone.
  for (Way way : {Way::DestroyObject, Way::DestroyComponent, Way::Unregister, Way::DisposeOfShared}) {
    SCOPED_TRACE(static_cast<int>(way));
    journal.clear();
    Recorder& first = AddRecorder("first", {"SongClearedActivity", "PlayProgressActivity"});
    Recorder& second = AddRecorder("second", {"SongClearedActivity", "PlayProgressActivity"});
    // Handles, because the reaction may destroy the second object; they go empty where a reference
    // would dangle.
    const engine::Handle<engine::GameObject> objects[] = {&first.gameObject(), &second.gameObject()};
    auto shared = std::make_shared<SharedRecorder>(
        "shared", std::vector<std::string_view>{"SongClearedActivity", "PlayProgressActivity"}, journal);
    first.react = [&, way](const ActivityPtr&) {
      switch (way) {
        case Way::DestroyObject: world().Destroy(&second.gameObject()); break;
        case Way::DestroyComponent: world().Destroy(&second); break;
        case Way::Unregister: bus.Unregister(&second); break;
        case Way::DisposeOfShared: shared.reset(); break;  // the only owner: freed now
      }
    };
    Step();  // the components register as they start; the shared one after them
    // The bus gets a temporary pointer and must not keep the handler alive: if it held a share,
    // the reset inside the reaction would free nothing and "shared" would still receive.
    if (way == Way::DisposeOfShared) bus.Register(std::shared_ptr<game::IGameActivityHandler>(shared));
    bus.PushActivity(Cleared());
    bus.PushActivity(Progress());
    Step();
    const std::string skipped = way == Way::DisposeOfShared ? "shared" : "second";
    // When "second" is the one removed, only "first" receives, once for each activity. When the
    // shared handler is freed instead, "second" is untouched and receives both, which makes four
    // entries.
    Journal expected{"first:SongClearedActivity"};
    if (way == Way::DisposeOfShared) expected.push_back("second:SongClearedActivity");
    expected.push_back("first:PlayProgressActivity");
    if (way == Way::DisposeOfShared) expected.push_back("second:PlayProgressActivity");
    EXPECT_EQ(journal, expected) << skipped << " is skipped from its removal on";
    EXPECT_TRUE(bus.pending().empty()) << "a handler declared them: taken";
    for (const auto& o : objects) world().Destroy(o.get());  // one may be gone already
    Step();
  }
}

TEST_F(ActivityBusTest, AThrowingHandlerIsLoggedOnceAndTheOthersStillReceive) {
  testsupport::LogCapture log;
  Recorder& thrower = AddRecorder("thrower", {"SongClearedActivity"});
  // Thrown from inside Handle: the bus must catch it there, or neither the next handler nor the
  // rest of the frame would run.
  thrower.react = [](const ActivityPtr&) { throw std::runtime_error("no challenge store"); };
  AddRecorder("next", {"SongClearedActivity"});
  Step();
  const ActivityPtr a = Cleared();
  bus.PushActivity(a);
  Step();
  EXPECT_EQ(journal, (Journal{"thrower:SongClearedActivity", "next:SongClearedActivity"}));
  // One line that names the handler and the activity is enough to trace the failure.
  EXPECT_EQ(log.Count("failed on SongClearedActivity"), 1);
  EXPECT_TRUE(log.Contains(thrower.Id()));
  EXPECT_TRUE(log.Contains(std::string(a->Id())));
  // A failure still counts as delivered: the activity is taken and not offered again, so a handler
  // that keeps throwing cannot hold it in the queue.
  EXPECT_TRUE(bus.pending().empty());
}

TEST_F(ActivityBusTest, DuplicateRegistrationsAndUnknownUnregisterChangeNothing) {
  Recorder& h = AddRecorder("h", {"ActionEventActivity"});
  Step();
  // The component already registered itself when it started, so this is its second registration.
  // The shared handler is registered twice as well, through the other overload.
  bus.Register(&h);
  auto shared = std::make_shared<Deaf>();
  bus.Register(shared);
  bus.Register(shared);
  const auto ids = bus.registeredIds();
  EXPECT_EQ(ids, (std::vector<std::string>{h.Id(), shared->Id()}));
  // Never registered, so removing it must leave the list and its order as they were.
  Deaf stranger;
  bus.Unregister(&stranger);
  EXPECT_EQ(bus.registeredIds(), ids);
}

TEST_F(ActivityBusTest, DeclarationsMatchByPlainClassNameOnly) {
  auto achievements = std::make_shared<AchievementLike>();
  auto child = std::make_shared<AchievementLikeChild>();
  auto deaf = std::make_shared<Deaf>();
  for (const auto& h : std::vector<std::shared_ptr<game::IGameActivityHandler>>{achievements, child, deaf})
    bus.Register(h);
  // Of the three pushes, the first two are on the achievement list and the progress is not, hence
  // a count of 2 for the parent and the child.
  bus.PushActivity(std::make_shared<testkinds::SongClearedActivity>());
  bus.PushActivity(std::make_shared<game::ActionEventActivity>(game::ActionEvent{"clap"}));
  bus.PushActivity(Progress());
  Step();
  EXPECT_EQ(achievements->received, 2) << "the same plain name is the same kind";
  EXPECT_EQ(child->received, 2) << "declaring nothing keeps the parent's list";
  EXPECT_EQ(deaf->received, 0);
  // The progress stays because nobody declared it; a handler that declares nothing does not count
  // as a taker.
  EXPECT_EQ(PendingKinds(), std::vector<std::string>{"PlayProgressActivity"});
}

TEST_F(ActivityBusTest, EmptyPushesAndHandlersAreIgnoredWithOneWarningEach) {
  testsupport::LogCapture log(engine::Log(), spdlog::level::warn);
  bus.PushActivity(nullptr);
  // Registration has a shared and a raw overload; each must refuse null with its own warning,
  // which makes the count of 2 below.
  bus.Register(std::shared_ptr<game::IGameActivityHandler>{});
  bus.Register(static_cast<game::IGameActivityHandler*>(nullptr));
  Deaf plain;
  bus.Register(&plain);  // not a component: nothing would tell the bus when it goes
  EXPECT_EQ(log.Count("empty activity"), 1);
  EXPECT_EQ(log.Count("empty handler"), 2);
  EXPECT_EQ(log.Count("not a component"), 1);
  EXPECT_TRUE(bus.pending().empty());
  EXPECT_TRUE(bus.registeredIds().empty());
  // A dispatch after the refused calls: nothing they passed in may have been kept and be used now.
  Step();
}

TEST_F(ActivityBusTest, AFreedHandlerThatNeverUnregisteredIsDroppedAndCountsAsNone) {
  auto shared = std::make_shared<Deaf>();
  bus.Register(shared);
  // The only owner lets go without unregistering, so the bus is left with an entry whose handler
  // no longer exists.
  shared.reset();
  bus.PushActivity(Failed());
  Step();
  EXPECT_TRUE(bus.registeredIds().empty());
  // A live handler, even one that declares nothing of this kind, would have the failed song
  // dropped in this frame. The dead entry must therefore be cleared away before the bus decides
  // whether anyone is listening.
  EXPECT_EQ(PendingKinds(), std::vector<std::string>{"SongFailedActivity"}) << "no live handler: nothing is dropped";
}

TEST_F(ActivityBusTest, PushesAndDispatchesLeaveADebugLine) {
  testsupport::LogCapture debug(engine::Debug(), spdlog::level::debug);
  Recorder& h = AddRecorder("h", {"SongClearedActivity"});
  Step();
  const ActivityPtr a = Cleared();
  bus.PushActivity(a);
  // Checked before the next frame: the push is logged as it happens, not when it is dispatched.
  EXPECT_TRUE(debug.Contains("push SongClearedActivity " + std::string(a->Id())));
  Step();
  // The brackets hold the ids of the handlers that received it; with the activity id in both
  // lines, a push can be matched to its delivery.
  EXPECT_TRUE(debug.Contains("dispatched SongClearedActivity " + std::string(a->Id()) + " to [" + h.Id() + "]"));
}

}  // namespace
