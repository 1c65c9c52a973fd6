/*
 * Turns a JSON description into a controller, and offers the same building steps to code that
 * assembles one by hand. Reading runs in a fixed order, parameters, clips, states, then
 * transitions, because names are resolved to vector indices on the spot and a later section can
 * refer only to what an earlier one has already stored. The first failure ends the reading, and
 * its message is logged and returned in place of a controller. The name lookups serve both as
 * resolvers and as duplicate checks, with -1 meaning not found.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Fills `c` through references, so the controller must stay in place until reading is over. On
// failure `c` is left half filled, and the caller must discard it.
struct Reader {
  const SpriteSheet& sheet;
  AnimatorController& c;
  std::string error;

  // Returns false in every case, so a check can report and leave in one statement. Only the first
  // message is kept, since later ones may merely follow from it.
  bool Fail(std::string message) {
    if (error.empty()) error = c.name + ": " + std::move(message);
    return false;
  }

  bool Parameters(const json& j) {
    for (const json& p : j) {
      const std::string name = p.value("name", "");
      const std::string type = p.value("type", "trigger");
      ParameterType t;
      if (type == "trigger") t = ParameterType::Trigger;
      else if (type == "bool") t = ParameterType::Bool;
      else if (type == "int") t = ParameterType::Int;
      else if (type == "float") t = ParameterType::Float;
      else return Fail("parameter '" + name + "' has an unknown type '" + type + "'");
      if (name.empty()) return Fail("a parameter has no name");
      // Lookups return the first match, so a second entry of the same name could never be reached
      // by name.
      if (c.FindParameter(name) >= 0) return Fail("parameter '" + name + "' is declared twice");
      AnimatorParameter param{name, t};
      // A number fills all three defaults whatever the declared type: 2.5 gives float 2.5, int 2
      // and bool true, while 0 leaves the bool false. A JSON boolean sets only the bool, and other
      // kinds of value are ignored.
      if (p.contains("default")) {
        const json& d = p["default"];
        if (d.is_boolean()) param.defaultBool = d.get<bool>();
        else if (d.is_number()) param.defaultFloat = d.get<float>(), param.defaultInt = d.get<int>();
        param.defaultBool = param.defaultBool || (d.is_number() && d.get<float>() != 0);
      }
      c.parameters.push_back(param);
    }
    return true;
  }

  // Builds each clip completely before storing it, because AddClip turns it into a shared const
  // object that can't be edited afterwards.
  bool Clips(const json& j) {
    for (const json& cj : j) {
      AnimationClip clip;
      clip.name = cj.value("name", "");
      clip.frameRate = cj.value("frameRate", 12.0f);
      clip.loop = cj.value("loop", true);
      clip.loopStart = cj.value("loopFrom", 0);
      if (clip.name.empty()) return Fail("a clip has no name");
      if (clip.frameRate <= 0) return Fail("clip '" + clip.name + "' has a frame rate of zero or less");
      // Both sources may be used in one clip: the prefix's frames come first and those listed
      // under "frames" are appended after them.
      if (cj.contains("prefix")) {
        clip.frames = sheet.Animation(cj["prefix"].get<std::string>());
        if (clip.frames.empty()) return Fail("clip '" + clip.name + "': no frames with that prefix in " + sheet.name());
      }
      for (const json& f : cj.value("frames", json::array())) {
        SpritePtr s = sheet.Find(f.get<std::string>());
        if (!s) return Fail("clip '" + clip.name + "': no frame '" + f.get<std::string>() + "' in " + sheet.name());
        clip.frames.push_back(std::move(s));
      }
      // Must follow the two picture sources, as it refuses a clip that already has frames, and
      // precede the event and loop checks, which measure against the frame count set here.
      if (const auto count = cj.find("frameCount"); count != cj.end()) {
        // A clip that only times a pose (a rig's): frames without pictures.
        if (!clip.frames.empty() || !count->is_number_integer() || count->get<int>() <= 0)
          return Fail("clip '" + clip.name + "': frameCount must be a whole number above 0, without frames");
        clip.frames.assign(static_cast<std::size_t>(count->get<int>()), nullptr);
      }
      for (const json& e : cj.value("events", json::array())) {
        AnimationEvent ev{e.value("frame", 0), e.value("function", ""), e.value("string", ""), e.value("float", 0.0f),
                          e.value("int", 0)};
        // A clip of 24 frames accepts events at 0 to 23. The minimum of 1 lets a clip without
        // frames still carry events at frame 0.
        if (ev.frame < 0 || ev.frame >= static_cast<int>(std::max<std::size_t>(1, clip.frames.size())))
          return Fail("clip '" + clip.name + "': event at frame " + std::to_string(ev.frame) + " is past its end");
        clip.events.push_back(std::move(ev));
      }
      // Zero passes even for a clip without frames. Any other start must be an existing index, so
      // 4 frames allow 1 to 3.
      if (clip.loopStart < 0 || (clip.loopStart > 0 && clip.loopStart >= static_cast<int>(clip.frames.size())))
        return Fail("clip '" + clip.name + "': loopFrom is past its last frame");
      // Puts events in frame order whatever their order in the file. The stable sort keeps events
      // on the same frame in the order they were written.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.frame < b.frame; });
      if (c.FindClip(clip.name) >= 0) return Fail("clip '" + clip.name + "' is declared twice");
      c.AddClip(std::move(clip));
    }
    return true;
  }

  // Needs parameters and clips to be in place already, since both are stored as indices. A state
  // without "clip" keeps the index -1.
  bool States(const json& j) {
    for (const json& sj : j) {
      AnimatorState s;
      s.name = sj.value("name", "");
      if (s.name.empty()) return Fail("a state has no name");
      if (c.FindState(s.name) >= 0) return Fail("state '" + s.name + "' is declared twice");
      if (sj.contains("clip")) {
        s.clip = c.FindClip(sj["clip"].get<std::string>());
        if (s.clip < 0) return Fail("state '" + s.name + "' plays an unknown clip");
      }
      s.speed = sj.value("speed", 1.0f);
      if (sj.contains("speedParameter")) {
        s.speedParameter = c.FindParameter(sj["speedParameter"].get<std::string>());
        // The index test comes first, so an unknown name never reaches the vector access.
        if (s.speedParameter < 0 || c.parameters[static_cast<std::size_t>(s.speedParameter)].type != ParameterType::Float)
          return Fail("state '" + s.name + "': its speed parameter is not a float parameter");
      }
      c.states.push_back(std::move(s));
    }
    return true;
  }

  // Resolves one condition into `out`, which is complete only when the result is true. The
  // threshold is read for every mode and is 0 when absent.
  bool Condition(const json& cj, AnimatorCondition& out) {
    const std::string p = cj.value("parameter", "");
    out.parameter = c.FindParameter(p);
    if (out.parameter < 0) return Fail("a transition tests an unknown parameter '" + p + "'");
    const std::string mode = cj.value("mode", "if");
    static const std::pair<const char*, ConditionMode> kModes[] = {
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less},       {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
    bool found = false;
    for (const auto& [n, m] : kModes)
      if (mode == n) out.mode = m, found = true;
    if (!found) return Fail("unknown condition mode '" + mode + "'");
    out.threshold = cj.value("threshold", 0.0f);
    return true;
  }

  // Runs last because both ends are looked up among the finished states. A transition without
  // "from" starts from any state.
  bool Transitions(const json& j) {
    for (const json& tj : j) {
      const std::string from = tj.value("from", "any"), to = tj.value("to", "");
      AnimatorTransition t;
      // Here -1 can mean either "any" or a failed lookup, so the check below compares the name
      // again to tell them apart. It also means a state named "any" or "*" can't be named as a
      // source.
      t.from = (from == "any" || from == "*") ? -1 : c.FindState(from);
      t.to = c.FindState(to);
      if (t.to < 0 || (t.from < 0 && from != "any" && from != "*"))
        return Fail("transition '" + from + "' -> '" + to + "' names an unknown state");
      for (const json& cj : tj.value("conditions", json::array())) {
        AnimatorCondition cond;
        if (!Condition(cj, cond)) return false;
        t.conditions.push_back(cond);
      }
      // Giving "exitTime" alone switches the exit time on: {"exitTime": 0.5} is enough. An
      // explicit "hasExitTime" overrides that, and without a time the value is 1.
      t.hasExitTime = tj.value("hasExitTime", tj.contains("exitTime"));
      t.exitTime = tj.value("exitTime", 1.0f);
      t.offset = tj.value("offset", 0.0f);
      t.canTransitionToSelf = tj.value("canTransitionToSelf", true);
      // With neither of the two, nothing would say when the transition should fire, so it is
      // refused.
      if (!t.hasExitTime && t.conditions.empty())
        return Fail("transition '" + from + "' -> '" + to + "' has neither conditions nor an exit time");
      c.transitions.push_back(std::move(t));
    }
    return true;
  }
};

}  // namespace

LoadResult<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, const SpriteSheet& sheet,
                                                            std::string name) {
  LoadResult<AnimatorController> out;
  AnimatorController c;
  c.name = std::move(name);
  Reader r{sheet, c, {}};
  // The JSON library throws when a value has the wrong type, such as a number where a name
  // belongs. Catching that here turns it into the same kind of error result as the reader's own
  // checks.
  try {
    if (!j.is_object()) r.Fail("not a JSON object");
    else if (r.Parameters(j.value("parameters", json::array())) && r.Clips(j.value("clips", json::array())) &&
             r.States(j.value("states", json::array())) && r.Transitions(j.value("transitions", json::array()))) {
      // An empty state list also fails the default lookup below, but "no states" is recorded first
      // and is the message that stays. Without "defaultState", the first state in the file is
      // used.
      if (c.states.empty()) r.Fail("no states");
      const std::string def = j.value("defaultState", c.states.empty() ? "" : c.states.front().name);
      c.defaultState = c.FindState(def);
      if (c.defaultState < 0) r.Fail("unknown default state '" + def + "'");
    }
  } catch (const nlohmann::json::exception& e) {
    r.Fail(std::string("wrong JSON shape: ") + e.what());
  }
  if (!r.error.empty()) {
    out.error = r.error;
    Log().error("animator {}", out.error);
    return out;
  }
  out.value = std::move(c);
  return out;
}

LoadResult<AnimatorController> AnimatorController::FromJsonText(std::string_view text, const SpriteSheet& sheet,
                                                                std::string name) {
  // The last argument turns exceptions off, so bad text yields a discarded value to test for.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    LoadResult<AnimatorController> out;
    out.error = name + ": malformed JSON";
    Log().error("animator {}", out.error);
    return out;
  }
  return FromJson(j, sheet, std::move(name));
}

// Linear search by exact name, returning the first match or -1. The index stays right as long as
// entries are only appended, which is how conditions and states can store it.
int AnimatorController::FindParameter(std::string_view n) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view n) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(std::string_view n) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i]->name == n) return static_cast<int>(i);
  return -1;
}

// Spreads one value over all three defaults, as the JSON reader does for numbers: 2.5 is stored as
// 2.5, 2 and true. Names aren't checked for duplicates here, and a lookup would find the earlier
// one.
int AnimatorController::AddParameter(std::string n, ParameterType type, float defaultValue) {
  AnimatorParameter p{std::move(n), type, defaultValue, static_cast<int>(defaultValue), defaultValue != 0};
  parameters.push_back(std::move(p));
  return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddClip(AnimationClip clip) {
  clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  return static_cast<int>(clips.size()) - 1;
}

int AnimatorController::AddState(std::string n, int clip, float speed) {
  states.push_back({std::move(n), clip, speed, -1});
  return static_cast<int>(states.size()) - 1;
}

// The reference points into the vector, so fill in the conditions or exit time before adding
// another transition, which may reallocate and leave it dangling.
AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
  AnimatorTransition t;
  t.from = from;
  t.to = to;
  transitions.push_back(std::move(t));
  return transitions.back();
}

}  // namespace engine
