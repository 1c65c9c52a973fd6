/*
 * Builds trees of objects from JSON descriptions and registers those descriptions as templates.
 * Registration parses the text once; each instantiation then walks the parsed tree, giving every
 * object its transform, look, components and children in that order. References between components
 * are written as paths and queued during the walk, then resolved when the whole tree exists, so a
 * component may name an object described after it. Character art is cached by name, and the builds
 * of one template share that cache. Most badly typed values are reported and leave the field at
 * its default.
 */
#include "characters/triggers/DressingTemplates.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <system_error>

#include "characters/animation/AnimationController.h"
#include "characters/animation/ImageScaleTick.h"
#include "characters/animation/ShowAnimationTranform.h"
#include "characters/tool/AnimationTool.h"
#include "characters/triggers/AnimationTriggers.h"
#include "characters/triggers/ButtonTrigger.h"
#include "characters/triggers/ColliderDetector.h"
#include "characters/triggers/LogicTrigger.h"
#include "characters/triggers/ObjectRotationAnimation.h"
#include "characters/triggers/PlaySoundTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/StageTools.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/ArtDrawScale.h"

namespace game {

// Gives nothing when the message is missing or the argument's value does not fit its kind; Calls
// then reports the entry and drops it.
std::optional<engine::PersistentCall> ReadWrittenCall(const nlohmann::json& c) {
  if (!c.is_object() || !c.value("message", nlohmann::json()).is_string()) return std::nullopt;
  engine::PersistentCall call;
  call.target = c.value("target", std::string());
  call.message = c["message"].get<std::string>();
  // The argument is an object with a single key that names its kind: {"int": 3} passes the int 3,
  // while {"int": 3.5} rejects the whole call. With no argument object of that shape, the call is
  // kept without an argument.
  if (auto a = c.find("argument"); a != c.end() && a->is_object() && a->size() == 1) {
    const auto first = a->begin();
    const std::string& kind = first.key();
    const nlohmann::json& value = first.value();
    // The stored type matters, because the receiver reads the argument by type: {"float": 3}
    // stores a float although the JSON number is an integer.
    if (kind == "int" && value.is_number_integer()) call.argument = value.get<int>();
    else if (kind == "float" && value.is_number()) call.argument = value.get<float>();
    else if (kind == "text" && value.is_string()) call.argument = value.get<std::string>();
    else if (kind == "object" && value.is_string()) call.argument = engine::ObjectPath{value.get<std::string>()};
    else if (kind == "asset" && value.is_string()) call.argument = engine::AssetName{value.get<std::string>()};
    else return std::nullopt;
  }
  return call;
}

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// One build: the root that paths start from, the art read so far, and the references to
/// resolve once every object exists.
struct Build {
  // Held by reference, like `arts`, so both must outlive the build.
  engine::GameObject& root;
  std::string where;
  // False silences the build's warnings, which would otherwise repeat with every instance of a
  // template.
  bool warn;
  std::map<std::string, std::shared_ptr<const CharacterArt>>& arts;
  // Filled by Fields::Ref and Fields::Refs and run by BuildWith. The closures keep a pointer to
  // this Build, so it must not be moved or copied elsewhere before they have run.
  std::vector<std::function<void()>> links{};

  void Warn(std::string_view what, std::string_view detail) const {
    if (warn) engine::Log().warn("Dressing {}: {} {}; skipped", where, what, detail);
  }
  // The empty path means the root itself; callers check the result for null before using it.
  engine::GameObject* At(const std::string& path) const { return path.empty() ? &root : root.Find(path); }
};

/// Reads the fields of one JSON object, warning about values of the wrong type.
struct Fields {
  // Both members are references, so a Fields is meant for immediate use and must not be kept after
  // the JSON it reads.
  const Json& json;
  Build& b;

  // A JSON null counts as a missing key, so the field keeps its default and no warning is given.
  const Json* Find(const char* key) const {
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
  }
  void Float(const char* key, float& out) const {
    // Integers are accepted too: 2 is read as 2.0.
    if (const Json* v = Find(key)) v->is_number() ? void(out = v->get<float>()) : b.Warn(key, "is not a number");
  }
  void Int(const char* key, int& out) const {
    // Stricter than Float: 2.0 is stored by the parser as a floating number, so it is reported and
    // the default stays.
    if (const Json* v = Find(key)) v->is_number_integer() ? void(out = v->get<int>()) : b.Warn(key, "is not an integer");
  }
  void Bool(const char* key, bool& out) const {
    if (const Json* v = Find(key)) v->is_boolean() ? void(out = v->get<bool>()) : b.Warn(key, "is not true or false");
  }
  void Text(const char* key, std::string& out) const {
    if (const Json* v = Find(key)) v->is_string() ? void(out = v->get<std::string>()) : b.Warn(key, "is not a text");
  }
  void Texts(const char* key, std::vector<std::string>& out) const {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return b.Warn(key, "is not a list");
    // A bad entry is reported and left out, and the remaining ones are still appended.
    for (const Json& item : *v)
      item.is_string() ? out.push_back(item.get<std::string>()) : b.Warn(key, "holds an entry that is not a text");
  }
  /// A number (both axes) or [x, y].
  void Vec2(const char* key, engine::Vec2& out) const {
    // For example 2 gives (2, 2) and [1, 3] gives (1, 3), while [1, 2, 3] is reported and leaves
    // `out` unchanged.
    const Json* v = Find(key);
    if (!v) return;
    if (v->is_number()) out = {v->get<float>(), v->get<float>()};
    else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
      out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    else b.Warn(key, "is not a number or [x, y]");
  }
  /// The component T on the object at each path of the list, once the tree exists (an empty
  /// path "" is the root; null keeps an empty slot).
  template <typename T>
  void Refs(const char* key, std::vector<engine::Handle<T>>& out) const {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return b.Warn(key, "is not a list of paths");
    // The paths are copied out of the JSON because the link runs later, when the JSON node read
    // here may be a temporary that is gone. Any entry that is not a text, not just null, becomes
    // an empty slot.
    std::vector<std::optional<std::string>> paths;
    for (const Json& item : *v) paths.push_back(item.is_string() ? std::optional(item.get<std::string>()) : std::nullopt);
    Build* build = &b;
    std::string field = key;
    // `out` is captured by reference, so it must be a field of a component that still exists when
    // the links run, never a local variable. `this` is not captured, because the Fields object is
    // usually a temporary.
    b.links.push_back([build, paths, &out, field] {
      for (const auto& path : paths) {
        if (!path) {
          out.emplace_back();
          continue;
        }
        engine::GameObject* o = build->At(*path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        // An unresolved path adds no slot, unlike a null entry: with ["a", null, "x"] and no
        // object "x", the list ends up with two entries.
        if (!c) build->Warn(field, "names \"" + *path + "\", which has none");
        else out.emplace_back(c);
      }
    });
  }
  // The single form of Refs: an unresolved path leaves the handle as it was, and the same lifetime
  // rules apply to `out`.
  template <typename T>
  void Ref(const char* key, engine::Handle<T>& out) const {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return b.Warn(key, "is not a path");
    Build* build = &b;
    b.links.push_back([build, path = v->get<std::string>(), &out, field = std::string(key)] {
      engine::GameObject* o = build->At(path);
      T* c = o ? o->GetComponent<T>() : nullptr;
      if (!c) build->Warn(field, "names \"" + path + "\", which has none");
      else out = c;
    });
  }
  void Calls(const char* key, engine::CallbackList& list) const {
    // Set before the early returns, so a list without written calls also has its root.
    list.root = &b.root;
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return b.Warn(key, "is not a list of calls");
    for (const Json& c : *v) {
      // ReadWrittenCall makes the same test; it is repeated here so that a missing message and a
      // bad argument get different warnings.
      if (!c.is_object() || !c.value("message", Json()).is_string()) {
        b.Warn(key, "holds a call without a message");
        continue;
      }
      if (auto call = ReadWrittenCall(c)) list.Add(std::move(*call));
      else b.Warn(key, "holds a call with a bad argument");
    }
  }
};

// Accepts either the name or its index. With kShowTypes, "SHAKE" and 2 both give value 2.
template <typename Enum>
void EnumField(const Fields& f, const char* key, Enum& out, std::initializer_list<const char*> names) {
  const Json* v = f.Find(key);
  if (!v) return;
  // Stays -1 when the value is neither an integer nor a known name, so the range check below
  // reports both cases together with numbers that are too large.
  int i = -1;
  if (v->is_number_integer()) i = v->get<int>();
  else if (v->is_string())
    for (int n = 0; const char* name : names) {
      if (v->get<std::string>() == name) i = n;
      ++n;
    }
  if (i < 0 || i >= static_cast<int>(names.size())) return f.b.Warn(key, "is not one of its names");
  // The position in `names` is cast straight to the enum, so each list must keep the order of its
  // enum's values.
  out = static_cast<Enum>(i);
}

// Eight names, so indices 0 to 7 are accepted.
constexpr auto kShowTypes = {"ZOOM_IN", "ZOOM_OUT", "SHAKE", "MOVE_FROM_BOTTOM", "MOVE_FROM_TOP",
                             "MOVE_FROM_LEFT", "MOVE_FROM_RIGHT", "FADE"};
// The same order without "FADE", so here both "FADE" and 7 are refused.
constexpr auto kShowTransformTypes = {"ZOOM_IN", "ZOOM_OUT", "SHAKE", "MOVE_FROM_BOTTOM", "MOVE_FROM_TOP",
                                      "MOVE_FROM_LEFT", "MOVE_FROM_RIGHT"};

/// The timing and sizes both show animations share.
template <typename Show>
void ShowFields(const Fields& f, Show& c) {
  f.Float("timeAnim", c.timeAnim);
  f.Float("maxZoom", c.maxZoom);
  f.Float("minZoom", c.minZoom);
  f.Float("maxWidth", c.maxWidth);
  f.Float("maxHeight", c.maxHeight);
}

// Returns the cached art for the name or loads and caches it. The result is shared, so objects
// naming the same art use one copy.
std::shared_ptr<const CharacterArt> ArtOf(Build& b, const std::string& name) {
  // Without a render system there are no textures to load into, so the tree is built without
  // looks. This null is not cached.
  if (name.empty() || !engine::RenderSystem::Exists()) return nullptr;
  if (auto it = b.arts.find(name); it != b.arts.end()) return it->second;
  // Splits at the last slash: "a/b/c" gives folder "a/b" and id "c", and a name without a slash
  // gives an empty folder.
  const auto slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
  const std::string id = slash == std::string::npos ? name : name.substr(slash + 1);
  auto art = std::make_shared<const CharacterArt>(
      LoadCharacterArt(engine::RenderSystem::Get().textures(), id, folder, kDressingArtUse));
  b.arts[name] = art;
  return art;
}

/// The frames named in `names` from the object's art.
std::vector<engine::SpritePtr> Frames(Build& b, const CharacterArt* art, const std::vector<std::string>& names) {
  // Holds one entry per name, null where the frame is missing, so positions match `names` and one
  // name always gives exactly one entry.
  std::vector<engine::SpritePtr> frames;
  for (const std::string& name : names) {
    engine::SpritePtr s = art && art->sheet ? art->sheet->Find(name) : nullptr;
    // Silent without any art, since then every frame would be reported.
    if (!s && art) b.Warn("frame", "\"" + name + "\" is not in the art");
    frames.push_back(std::move(s));
  }
  return frames;
}

using Describe = void (*)(engine::GameObject&, const Fields&, const CharacterArt*);

/// Every component a description may add, with its fields.
const std::map<std::string, Describe, std::less<>>& Describers() {
  // Built on first use and shared by later builds. An entry adds its component first and then
  // fills the fields in place, because the queued links keep references to them. A new component
  // type becomes available to descriptions by adding an entry here.
  static const std::map<std::string, Describe, std::less<>> table{
      {"LogicTrigger",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<LogicTrigger>();
         f.Calls("OnFired", c.OnFired);
         f.Calls("OnStart", c.OnStart);
         f.Calls("OnEnableEvent", c.OnEnableEvent);
         f.Calls("OnDisableEvent", c.OnDisableEvent);
         f.Calls("OnDestroyEvent", c.OnDestroyEvent);
       }},
      {"PlaySoundTrigger",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         f.Texts("listAudioClip", o.AddComponent<PlaySoundTrigger>().listAudioClip);
       }},
      {"LegacyAnimation",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<LegacyAnimation>();
         f.Text("clip", c.clip);
         f.Ref("animator", c.animator);
       }},
      {"AnimationClipTrigger",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<AnimationClipTrigger>();
         // Filled only when the links run, so the list is still empty while the rest of the tree
         // is being built.
         f.Refs("animations", c.animations);
         f.Int("numAnimationRandom", c.numAnimationRandom);
       }},
      {"AnimationTrigger",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<AnimationTrigger>();
         f.Refs("animators", c.animators);
         f.Text("triggerName", c.triggerName);
       }},
      {"AnimationTick",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<AnimationTick>();
         f.Refs("animators", c.animators);
         f.Text("triggerName", c.triggerName);
       }},
      {"TimeMusicTrigger",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<TimeMusicTrigger>();
         f.Float("timeTrigger", c.timeTrigger);
         f.Refs("listTrigger", c.listTrigger);
         f.Int("numTriggerRandom", c.numTriggerRandom);
         f.Bool("isTriggered", c.isTriggered);
       }},
      {"ButtonTrigger",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<ButtonTrigger>();
         f.Refs("listTrigger", c.listTrigger);
         std::string key;
         f.Text("key", key);
         // No key given keeps the component's default key.
         if (key.empty()) return;
         // Takes SDL's key names, such as "Space"; an unknown name is reported and also keeps the
         // default.
         const SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
         code == SDLK_UNKNOWN ? f.b.Warn("key", "\"" + key + "\" is not a key name") : void(c.key = code);
       }},
      {"ColliderDetector",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<ColliderDetector>();
         f.Refs("triggers", c.triggers);
         f.Text("myID", c.myID);
         f.Texts("otherIDs", c.otherIDs);
       }},
      {"ObjectRotationAnimation",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         f.Ref("logicTrigger", o.AddComponent<ObjectRotationAnimation>().logicTrigger);
       }},
      {"ImageAnimate",
       [](engine::GameObject& o, const Fields& f, const CharacterArt* art) {
         auto& c = o.AddComponent<ImageAnimate>();
         std::vector<std::string> names;
         f.Texts("spriteList", names);
         // Frames are looked up at once, in the art in effect for this object, since they do not
         // depend on other objects.
         c.spriteList = Frames(f.b, art, names);
         f.Float("timeChange", c.timeChange);
         f.Bool("isLoop", c.isLoop);
         f.Bool("autoPlay", c.autoPlay);
       }},
      {"ImageScaleTick",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<ImageScaleTick>();
         f.Vec2("scale", c.scale);
         f.Float("time", c.time);
       }},
      {"ShowAnimation",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<ShowAnimation>();
         EnumField(f, "showAnimType", c.showAnimType, kShowTypes);
         f.Float("delayTime", c.delayTime);
         ShowFields(f, c);
       }},
      {"ShowAnimationTranform",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<ShowAnimationTranform>();
         EnumField(f, "showAnimType", c.showAnimType, kShowTransformTypes);
         ShowFields(f, c);
       }},
      {"AnimationController",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         f.Texts("animationClips", o.AddComponent<AnimationController>().animationClips);
       }},
      {"AnimationTool", [](engine::GameObject& o, const Fields&, const CharacterArt*) { o.AddComponent<AnimationTool>(); }},
      {"InGameAnimationControl",
       [](engine::GameObject& o, const Fields& f, const CharacterArt*) {
         auto& c = o.AddComponent<InGameAnimationControl>();
         f.Bool("canIgnore", c.canIgnore);
         f.Bool("isPlayed", c.isPlayed);
       }},
  };
  return table;
}

/// The object's look: a still frame of its art, or the art's animator.
void AddLook(engine::GameObject& o, const Fields& f, const CharacterArt* art) {
  // Without art the object gets no renderer at all, so the look fields are not read or reported.
  if (!art) return;
  std::string frame, state;
  bool animated = false, flipX = false;
  f.Text("frame", frame);
  f.Bool("animated", animated);
  f.Text("state", state);
  f.Bool("flipX", flipX);
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  f.Int("sortingOrder", renderer.sortingOrder);
  renderer.flipX = flipX;
  // Used only when it is a list of exactly four entries; otherwise the renderer keeps its own
  // color.
  if (const Json* c = f.Find("color"); c && c->is_array() && c->size() == 4)
    renderer.color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
  if (!frame.empty()) {
    auto frames = Frames(f.b, art, {frame});
    // May be null when the art lacks the frame; the animated case below can still fill it.
    renderer.sprite = frames.front();
  }
  // An art without a controller stays a still picture even when "animated" is true.
  if (!animated || !art->controller) return;
  auto& animator = o.AddComponent<engine::Animator>(art->controller);
  animator.target = &renderer;
  const std::string first = state.empty() ? std::string() : state;
  // An empty state starts nothing here and leaves the animator as created; a state the art lacks
  // is only reported, and the animator stays.
  if (!first.empty() && !animator.Play(first, -1, 0)) f.b.Warn("state", "\"" + first + "\" is not in the art");
  // Shows the first frame of the current clip straight away, so the renderer is not blank before
  // the animator has run. A still frame set above takes precedence.
  if (const auto* clip = animator.currentClip(); clip && !clip->frames.empty() && !renderer.sprite)
    renderer.sprite = clip->frames.front();
}

// Fills an object that already exists and calls itself for each child, so the root and its
// descendants follow the same rules.
void BuildObject(engine::GameObject& o, const Json& d, Build& b, std::shared_ptr<const CharacterArt> inherited) {
  const Fields f{d, b};
  std::string artName;
  f.Text("art", artName);
  // An art named here replaces the inherited one for this object and its whole subtree. If it
  // comes back null there is no return to the inherited art.
  std::shared_ptr<const CharacterArt> art = artName.empty() ? inherited : ArtOf(b, artName);
  engine::Vec2 position{}, scale{1, 1};
  float rotation = 0;
  f.Vec2("position", position);
  f.Vec2("scale", scale);
  f.Float("rotation", rotation);
  // Written even when the description gives no values, so a root's earlier local position, scale
  // and rotation are replaced by 0, 1 and 0. A "scale" of 2 gives (2, 2, 1), as z is not scaled.
  o.transform().SetLocalPosition({position.x, position.y, 0});
  o.transform().SetLocalScale({scale.x, scale.y, 1});
  o.transform().SetLocalEulerAngles({0, 0, rotation});
  // Art alone draws nothing: one of these keys must be present. "animated": false is enough to add
  // a renderer.
  if (f.Find("frame") || f.Find("animated")) AddLook(o, f, art.get());
  if (const Json* components = f.Find("components")) {
    // Anything but a list is treated as an empty one. The conditional makes a temporary copy of
    // the list that dies with the loop, which is one reason links must not refer to its JSON.
    for (const Json& c : components->is_array() ? *components : Json::array()) {
      // An entry that is not an object gets the empty type, which the table does not hold, so it
      // is reported as unknown.
      const std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
      auto it = Describers().find(type);
      if (it == Describers().end()) {
        b.Warn("component", "\"" + type + "\" is not a known type");
        continue;
      }
      // The Fields temporary ends with this statement, before any link it queued has run.
      it->second(o, Fields{c, b}, art.get());
    }
  }
  if (const Json* children = f.Find("children"))
    for (const Json& child : children->is_array() ? *children : Json::array()) {
      if (!child.is_object()) continue;
      // A child without a name is called "Part", so children meant to be reached by a path need a
      // name of their own.
      engine::GameObject& c = o.scene().Create(child.value("name", std::string("Part")), &o);
      BuildObject(c, child, b, art);
    }
  bool active = true;
  f.Bool("active", active);
  // Done after the components and children have been added, but before the links run.
  if (!active) o.SetActive(false);
}

// Gives nothing when the file cannot be opened. An empty file gives an empty text, which is then
// refused as JSON.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BuildWith(engine::GameObject& root, const Json& description, std::string_view where, bool warn,
               std::map<std::string, std::shared_ptr<const CharacterArt>>& arts) {
  // Stays in this frame until the links have run, which keeps the pointers they hold valid.
  Build b{root, std::string(where), warn, arts};
  // The root starts with no inherited art, so objects have none until one of them or an ancestor
  // names it.
  BuildObject(root, description, b, nullptr);
  // Runs in the order the references were read, with every object of the tree in place.
  for (const auto& link : b.links) link();
}

}  // namespace

void BuildDressing(engine::GameObject& root, const Json& description, std::string_view where, bool warn) {
  // Lives for this one build: repeated art names within the tree load once, but the next call
  // reads them again.
  std::map<std::string, std::shared_ptr<const CharacterArt>> arts;
  BuildWith(root, description, where, warn, arts);
}

namespace {

/// The description registered as "Dressing/<name>"; null (one error) when it is not an object.
std::shared_ptr<const Json> RegisterDescription(engine::Templates& templates, const std::string& name,
                                                std::string_view text) {
  // Parsing is told not to throw; bad text gives a discarded value, tested below. The result is
  // shared because the template's callback keeps using it after this function returns.
  auto description = std::make_shared<const Json>(Json::parse(text, nullptr, false));
  // Valid JSON of another kind, such as a list, is refused too, since the build reads keys from
  // the top level.
  if (description->is_discarded() || !description->is_object()) {
    engine::Log().error("Dressing {}: not a JSON object; not registered", name);
    return nullptr;
  }
  // The art is read once for every instance; warnings come with the first build only.
  auto arts = std::make_shared<std::map<std::string, std::shared_ptr<const CharacterArt>>>();
  // Shared, like the art map, so that copies of the callback see the same flag. It is set after a
  // build finishes.
  auto built = std::make_shared<bool>(false);
  templates.Register("Dressing/" + name, [description, arts, built, name](engine::GameObject& root) {
    BuildWith(root, *description, name, !*built, *arts);
    *built = true;
  });
  return description;
}

}  // namespace

// For a single text already in memory; true when the template was registered.
bool RegisterDressingTemplate(engine::Templates& templates, const std::string& name, std::string_view text) {
  return RegisterDescription(templates, name, text) != nullptr;
}

// Scans the "dressing" folder of each root, subfolders included, and returns the names it
// registered. `read` may be null; otherwise it also receives the arts each description uses.
std::vector<std::string> RegisterDressingTemplates(engine::Templates& templates,
                                                   const std::vector<fs::path>& assetRoots, MapSharedReads* read) {
  std::vector<std::string> names;
  for (const fs::path& root : assetRoots) {
    std::error_code ec;
    const fs::path folder = root / "dressing";
    // The error code form does not throw: a root without the folder sets `ec` and the loop is
    // skipped, and a failing step ends the scan of that root only.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      // The path below the folder without its extension, with forward slashes: "dressing/a/b.json"
      // becomes "a/b", registered as "Dressing/a/b".
      std::string name = fs::relative(it->path(), folder, ec).replace_extension().generic_string();
      // Earlier roots win: a name already registered is not replaced by a later root. Files that
      // failed were never added to `names`, so a later root can still supply them.
      if (ec || std::find(names.begin(), names.end(), name) != names.end()) continue;
      const auto text = ReadText(it->path());
      if (!text) {
        engine::Log().error("Dressing {}: cannot be read", it->path().string());
        continue;
      }
      const auto description = RegisterDescription(templates, name, *text);
      if (!description) continue;
      // Must come before the name is moved into the list on the next line.
      if (read) read->dressingArts.insert_or_assign(name, DressingArtsOf(*description));
      names.push_back(std::move(name));
    }
  }
  // Directory iteration has no defined order, so sorting makes the result the same on each run.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace game
