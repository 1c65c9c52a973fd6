// The per-step lists: components whose types have different steps, sharing update orders or
// not, run each step in the one order (update order, then creation) that a single list of
// every component would give; a type is called only for the steps it has; and components
// added, destroyed or disabled during a step are treated as the one list treated them. A
// component waiting on an inactive object starts in the frame its object becomes active, in
// the same pass as the Start that activated it when it comes later in the order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Log = std::vector<std::string>;

// Writes "<name>:<step>" for its Start and each step its subclass has.
class Logged : public engine::Component {
 public:
  // The log is shared, so what a component wrote can still be read after it is destroyed.
  Logged(std::shared_ptr<Log> log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}
  void Start() override { Note("Start"); }
  std::function<void()> during;  // run (once) inside the next step this component logs

 protected:
  void Note(const char* step) {
    // The entry is written before the hook runs, so anything the hook causes appears after it.
    // Exchange empties during first, which lets the hook run once even if it leads to another step
    // of this component.
    log_->push_back(name_ + ":" + step);
    if (auto fn = std::exchange(during, nullptr)) fn();
  }

 private:
  std::shared_ptr<Log> log_;
  std::string name_;
};

struct Every : Logged {
  using Logged::Logged;
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void FixedUpdate() override { Note("Fixed"); }
};
struct UpdateOnly : Logged {
  using Logged::Logged;
  void Update() override { Note("Update"); }
};
struct LateOnly : Logged {
  using Logged::Logged;
  void LateUpdate() override { Note("Late"); }
};
struct FixedOnly : Logged {
  using Logged::Logged;
  void FixedUpdate() override { Note("Fixed"); }
};
// Has only a Start, so it must show up in the log once and in none of the step passes.
struct NoStep : Logged {
  using Logged::Logged;
};
// A step declared where AddComponent cannot name it still runs.
class PrivateUpdate : public Logged {
 public:
  using Logged::Logged;

 private:
  // C++ checks access against the type used in the call, so a call through Component's virtual
  // method reaches this private override.
  void Update() override { Note("Update"); }
};
// A step of a class between the type and Component counts as the type's.
struct InheritsUpdate : UpdateOnly {
  using UpdateOnly::UpdateOnly;
};

// Runs `onEnable` (once) from its OnEnable: activations that set off others.
struct Enabler : UpdateOnly {
  using UpdateOnly::UpdateOnly;
  // An OnEnable that arrives before a function is assigned does nothing, so a test can create the
  // object first and set the function later.
  void OnEnable() override {
    if (auto fn = std::exchange(onEnable, nullptr)) fn();
  }
  std::function<void()> onEnable;
};

class StepListsTest : public testsupport::EngineTest {
 public:
  template <typename T>
  T& Add(const char* name, int order = 0, engine::GameObject* parent = nullptr) {
    // The name serves both as the object's name and as the prefix of its log entries.
    auto& c = scene().Create(name, parent).AddComponent<T>(log, name);
    // The order is set after the component has been added, so a nonzero order also exercises the
    // re-sorting of a component that is already known.
    if (order != 0) c.SetUpdateOrder(order);
    return c;
  }
  // A component on an object deactivated before its first frame, as a pooled object's are.
  template <typename T = UpdateOnly>
  T& Waiting(const char* name, int order = 0) {
    T& c = Add<T>(name, order);
    // No frame has run between the creation and this call, so Start is still owed when the object
    // goes inactive.
    c.gameObject().SetActive(false);
    return c;
  }
  // One frame's component steps in the engine's order.
  void Frame() {
    // Calls the passes directly instead of Step, so each frame has exactly one fixed pass whatever
    // the clock says. Fixed comes before the starts, which is why a new component logs no Fixed in
    // its first frame. Destroys are flushed last, so a destroyed component still exists during the
    // passes after its destruction and has to be skipped there.
    world().RunFixedUpdate();
    world().RunStarts();
    world().RunUpdate();
    world().RunLateUpdate();
    world().FlushDestroys();
  }
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

// Each case builds components, runs frames and compares the whole log, so a missing, extra or
// misplaced call fails. A case may clear the log after a warm-up frame to leave out the starts,
// and "--" marks the border between frames.
TEST_F(StepListsTest, EveryStepKeepsTheOneOrderAndCallsOnlyTheStepsATypeHas) {
  struct Case {
    const char* what;
    std::function<void(StepListsTest&)> run;
    Log expected;
  };
  const Case cases[] = {
      {"types sharing an order run in creation order in every step",
       [](StepListsTest& t) {
         // With equal orders, creation order alone decides. The first frame has no Fixed entries
         // because nothing has started when that pass runs; a, f and h log theirs in the second.
         t.Add<Every>("a");
         t.Add<UpdateOnly>("b");
         t.Add<LateOnly>("c");
         t.Add<PrivateUpdate>("d");
         t.Add<InheritsUpdate>("e");
         t.Add<FixedOnly>("f");
         t.Add<NoStep>("g");
         t.Add<Every>("h");
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"a:Start", "b:Start", "c:Start", "d:Start", "e:Start", "f:Start", "g:Start", "h:Start",  //
        "a:Update", "b:Update", "d:Update", "e:Update", "h:Update", "a:Late", "c:Late", "h:Late", "--",
        "a:Fixed", "f:Fixed", "h:Fixed", "a:Update", "b:Update", "d:Update", "e:Update", "h:Update", "a:Late",
        "c:Late", "h:Late"}},
      {"orders set after creation sort each step the same way",
       [](StepListsTest& t) {
         // Sorted, this gives z, v, u at -3 in creation order, then y and w at 0, then x at 5.
         // Each step shows that same sequence with the types that lack the step left out.
         t.Add<Every>("x", 5);
         t.Add<UpdateOnly>("y");
         t.Add<LateOnly>("z", -3);
         t.Add<Every>("w");
         t.Add<UpdateOnly>("v", -3);
         t.Add<FixedOnly>("u", -3);
         t.Frame();
         t.log->clear();
         t.Frame();
       },
       {"u:Fixed", "w:Fixed", "x:Fixed", "v:Update", "y:Update", "w:Update", "x:Update", "z:Late", "w:Late",
        "x:Late"}},
      {"a component added later with a lower order runs first from its second frame",
       [](StepListsTest& t) {
         t.Add<UpdateOnly>("a");
         t.Add<LateOnly>("b");
         t.Frame();
         t.log->clear();
         // Starts ahead of tie and updates ahead of a in its first frame, but its Fixed appears
         // only in the next one, since the fixed pass had already gone by.
         t.Add<Every>("early", -10);
         t.Add<UpdateOnly>("tie");  // order 0, created after a: after it
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"early:Start", "tie:Start", "early:Update", "a:Update", "tie:Update", "early:Late", "b:Late", "--",
        "early:Fixed", "early:Update", "a:Update", "tie:Update", "early:Late", "b:Late"}},
      {"destroyed during Update: skipped in the rest of the frame",
       [](StepListsTest& t) {
         auto& a = t.Add<UpdateOnly>("a");
         t.Add<UpdateOnly>("b");
         auto& c = t.Add<LateOnly>("c");
         t.Add<Every>("d");
         t.Frame();
         t.log->clear();
         // c is marked before the late pass reaches it, so it logs no Late in this frame. The
         // late-comer is created and destroyed within one Update and must never log a Start.
         a.during = [&] {
           engine::Destroy(&t.scene().Create("spare"));  // an unrelated destroy first
           engine::Destroy(&c);
           engine::Destroy(&t.Add<UpdateOnly>("late-comer"));
         };
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"d:Fixed", "a:Update", "b:Update", "d:Update", "d:Late", "--", "d:Fixed", "a:Update", "b:Update",
        "d:Update", "d:Late"}},
      {"added during LateUpdate: Start next frame, then every step it has",
       [](StepListsTest& t) {
         auto& a = t.Add<LateOnly>("a");
         t.Add<Every>("b");
         t.Frame();
         t.log->clear();
         // The start pass of this frame is already over, so both wait for the next one, where n2
         // goes first because of its order -1.
         a.during = [&] {
           t.Add<UpdateOnly>("n1");
           t.Add<Every>("n2", -1);
         };
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"b:Fixed", "b:Update", "a:Late", "b:Late", "--", "b:Fixed", "n2:Start", "n1:Start", "n2:Update", "b:Update",
        "n1:Update", "n2:Late", "a:Late", "b:Late"}},
      {"disabled or deactivated during Update: skipped in LateUpdate",
       [](StepListsTest& t) {
         auto& a = t.Add<UpdateOnly>("a");
         auto& b = t.Add<LateOnly>("b");
         auto& c = t.Add<Every>("c");
         t.Add<Every>("d");
         t.Frame();
         t.log->clear();
         // c has already logged its Fixed, but it comes after a in the update pass and so loses
         // both Update and Late. d shows that the skipping does not spread to its neighbours.
         a.during = [&] {
           b.SetEnabled(false);
           c.gameObject().SetActive(false);
         };
         t.Frame();
       },
       {"c:Fixed", "d:Fixed", "a:Update", "d:Update", "d:Late"}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    // The log belongs to the fixture and is shared by all cases, so what the previous one wrote
    // has to go.
    log->clear();
    cs.run(*this);
    EXPECT_EQ(*log, cs.expected);
    // Empties the scene, so components of this case cannot run in the next one.
    world().ReplaceActiveScene("clean");
  }
}

// Whether a woken component starts in the current pass depends on where it stands relative to the
// one that woke it: ahead of the pass it starts now, behind it the next frame. The cases wake
// components from different steps, between frames, and through parents or OnEnable.
TEST_F(StepListsTest, AWaitingComponentStartsInTheFrameItsObjectBecomesActive) {
  struct Case {
    const char* what;
    std::function<void(StepListsTest&)> run;
    Log expected;
  };
  // Builds a function for a during hook. It holds a reference, so the component must still exist
  // when the hook runs.
  const auto activate = [](engine::Component& c) { return [&c] { c.gameObject().SetActive(true); }; };
  const Case cases[] = {
      {"activated by the Start of one before it: starts in that pass",
       [&](StepListsTest& t) {
         auto& w = t.Waiting("w");
         t.Frame();
         t.Frame();  // waited two frames
         // Order -1 puts s before w, so the pass has yet to reach w when s activates it. n shares
         // order 0 with w but was created later, and therefore starts after it.
         t.Add<UpdateOnly>("s", -1).during = activate(w);
         t.Add<UpdateOnly>("n");  // created after w: after it
         t.Frame();
       },
       {"s:Start", "w:Start", "n:Start", "s:Update", "w:Update", "n:Update"}},
      {"activated by the Start of one after it: starts the next frame",
       [&](StepListsTest& t) {
         // At order -1 the pass has already gone by w when s starts at 0. In the next frame w
         // starts and then updates ahead of s.
         auto& w = t.Waiting("w", -1);
         t.Frame();
         t.Add<UpdateOnly>("s").during = activate(w);
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"s:Start", "s:Update", "--", "w:Start", "w:Update", "s:Update"}},
      {"activated through the OnEnable of one a Start activated: all in that pass",
       [&](StepListsTest& t) {
         // The pass visits early (-5), s (0), e (1) and w (2). s wakes e, whose OnEnable wakes w
         // and early: w is still ahead and starts now, while early is behind and starts in the
         // next frame.
         auto& w = t.Waiting("w", 2);
         auto& e = t.Waiting<Enabler>("e", 1);
         auto& early = t.Waiting("early", -5);  // before s: waits a frame
         t.Frame();
         e.onEnable = [&] {
           w.gameObject().SetActive(true);
           early.gameObject().SetActive(true);
         };
         t.Add<UpdateOnly>("s").during = activate(e);
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"s:Start", "e:Start", "w:Start", "s:Update", "e:Update", "w:Update", "--", "early:Start", "early:Update",
        "s:Update", "e:Update", "w:Update"}},
      {"enabled by the Start of one before it: starts in that pass",
       [&](StepListsTest& t) {
         auto& w = t.Add<UpdateOnly>("w");
         // Disabling the component holds back Start just as an inactive object does, and enabling
         // it follows the same rule about its place in the pass.
         w.SetEnabled(false);
         t.Frame();
         t.Add<UpdateOnly>("s", -1).during = [&w] { w.SetEnabled(true); };
         t.Frame();
       },
       {"s:Start", "w:Start", "s:Update", "w:Update"}},
      {"a parent activated by a Start: its children start in order in that pass",
       [&](StepListsTest& t) {
         auto& parent = t.scene().Create("p");
         // The children are themselves active and wait only because of their parent, so one
         // activation releases both and creation order decides between them.
         t.Add<UpdateOnly>("c1", 0, &parent);
         t.Add<UpdateOnly>("c2", 0, &parent);
         parent.SetActive(false);
         t.Frame();
         t.Add<UpdateOnly>("s", -1).during = [&parent] { parent.SetActive(true); };
         t.Frame();
       },
       {"s:Start", "c1:Start", "c2:Start", "s:Update", "c1:Update", "c2:Update"}},
      {"activated during Update: starts the next frame, before its first Update",
       [&](StepListsTest& t) {
         auto& a = t.Add<UpdateOnly>("a");
         auto& w = t.Waiting("w");
         t.Frame();
         t.log->clear();
         // Update runs after the start pass, so w waits for the next frame. There its Start comes
         // before any Update, including that of a.
         a.during = activate(w);
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"a:Update", "--", "w:Start", "a:Update", "w:Update"}},
      {"activated during FixedUpdate: starts the same frame",
       [&](StepListsTest& t) {
         auto& f = t.Add<FixedOnly>("f");
         auto& w = t.Waiting("w");
         t.Frame();
         t.log->clear();
         // The fixed pass precedes the start pass, so w is active in time to start and update in
         // this same frame.
         f.during = activate(w);
         t.Frame();
       },
       {"f:Fixed", "w:Start", "w:Update"}},
      {"activated and deactivated again before its turn: starts once activated for good",
       [&](StepListsTest& t) {
         auto& w = t.Waiting("w");
         t.Frame();
         // By the time the pass reaches w it is inactive again, so the brief activation must not
         // count as a start or use up the one it is owed.
         t.Add<UpdateOnly>("s", -1).during = [&w] {
           w.gameObject().SetActive(true);
           w.gameObject().SetActive(false);
         };
         t.Frame();
         t.log->push_back("--");
         w.gameObject().SetActive(true);
         t.Frame();
       },
       {"s:Start", "s:Update", "--", "w:Start", "s:Update", "w:Update"}},
      {"activated between frames: starts in order with components added since",
       [&](StepListsTest& t) {
         auto& w1 = t.Waiting("w1");
         auto& w2 = t.Waiting("w2", 3);
         t.Frame();
         t.Frame();
         t.Add<UpdateOnly>("n");
         // w2 is activated before w1 on purpose: the sequence of activations must not matter.
         // Orders give first (-2), then w1 and n at 0 by creation, then w2 (3).
         w2.gameObject().SetActive(true);
         w1.gameObject().SetActive(true);
         t.Add<UpdateOnly>("first", -2);
         t.Frame();
       },
       {"first:Start", "w1:Start", "n:Start", "w2:Start", "first:Update", "w1:Update", "n:Update", "w2:Update"}},
      {"destroyed while waiting, its object activated in the same frame: never starts",
       [&](StepListsTest& t) {
         auto& w = t.Waiting("w");
         t.Frame();
         // The component is marked destroyed before its object becomes active, and it still exists
         // until the flush at the end of the frame. The start pass must therefore pass over it,
         // although its object is active by then.
         t.Add<UpdateOnly>("s", -1).during = [&w] {
           engine::Destroy(&w);
           w.gameObject().SetActive(true);
         };
         t.Frame();
         t.log->push_back("--");
         t.Frame();
       },
       {"s:Start", "s:Update", "--", "s:Update"}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    log->clear();
    cs.run(*this);
    EXPECT_EQ(*log, cs.expected);
    world().ReplaceActiveScene("clean");
  }
}

}  // namespace
