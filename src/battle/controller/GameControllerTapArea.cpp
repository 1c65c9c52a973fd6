// Tap areas of the battle: built from the map and the note skin in use, replaced during play,
// and the group-note buttons' per-frame update.
//
// Templates here are names (engine::Templates); a map's tap area and perfect area are objects
// the map placed, used themselves (reparented under the controller at their line height).
#include <memory>
#include <string>

#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "battle/skins/NoteThemeData.h"
#include "battle/taparea/TapAreaController.h"
#include "battle/taparea/TapAreaGroupButton.h"
#include "battle/taparea/TapAreaSkin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

// A group note counts for the buttons while its world y lies strictly between these two bounds:
// -2.9 and 0.5 count, -3.0 and 1.0 do not.
constexpr float kGroupLow = -3.0f;
constexpr float kGroupHigh = 1.0f;

/// `placed` itself when the map placed one (under `parent`, scale 1, at world (0, y, 0)),
/// else a new copy of `templateName` there (keeping the template's scale). Null when neither.
engine::GameObject* PlaceTapArea(engine::GameObject& parent, engine::GameObject* placed, const std::string& templateName,
                                 float y) {
  // The caller's object wins over the template, so `templateName` is only looked up when nothing
  // was placed.
  engine::GameObject* tap = placed;
  if (tap) {
    tap->SetParent(&parent, true);
    // Set after the reparenting, so the local scale ends at 1 whatever the object had in the map.
    tap->transform().SetLocalScale({1, 1, 1});
  } else {
    tap = engine::Engine::Get().templates().Instantiate(templateName, &parent);
    if (!tap) return nullptr;
  }
  // A world position, set once the parent is known: the tap area lands on its line height even if
  // the parent itself is offset.
  tap->transform().SetPosition({0, y, 0});
  return tap;
}

/// A live object of the map that is not the first tap area (a map may name one object twice).
engine::GameObject* PlacedOther(const engine::Handle<engine::GameObject>& h, const engine::GameObject* first) {
  // Rejecting `first` matters because placing the same object again would move the first tap area
  // to the second line's height.
  engine::GameObject* o = h.get();
  return o && o != first ? o : nullptr;
}

// Accepts null, so callers can pass the second tap area without checking for a mirrored one. An
// object without a TapAreaController keeps its colours.
void TintTapArea(engine::GameObject* tap, engine::Color colour) {
  if (!tap) return;
  if (auto* controller = tap->GetComponent<TapAreaController>()) TintLayer1(*controller, colour);
}

}  // namespace

// Registers a second template that runs the original builder and then sets the note's colour, and
// returns its name: "Notes/Short" gives "Notes/Short/Tinted". An unknown name comes back unchanged
// and nothing is registered.
std::string GameController::TintedNoteTemplate(const std::string& name, engine::Color colour) {
  engine::Templates& templates = engine::Engine::Get().templates();
  const engine::Templates::Builder* found = templates.Find(name);
  if (!found) return name;
  const std::string tinted = name + "/Tinted";
  // The new builder owns a copy, so it does not depend on the pointer from Find staying valid once
  // Register changes the registry.
  engine::Templates::Builder original = *found;
  templates.Register(tinted, [original, colour](engine::GameObject& o) {
    original(o);
    // Runs after the original builder because the BoxBase has to exist first, and so that this
    // colour replaces one the original may have set.
    if (BoxBase* note = o.GetComponent<BoxBase>()) note->customColor = colour;
  });
  return tinted;
}

// Chooses the look, then finishes the same way for each choice: tap areas hidden, lane effects
// collected, areas registered with the music controller, OnTapAreaChanged called. Only a skin
// other than the default suspends the routine, while its template loads.
engine::Routine GameController::LoadTapArea() {
  const std::string id = platform::Prefs().GetString(kNoteSkinKey, kDefaultNoteSkin);
  MapData* map = mapData.get();
  auto usePlaced = [map](const engine::Handle<engine::GameObject> MapData::*field) -> engine::GameObject* {
    return map ? (map->*field).get() : nullptr;
  };
  // An empty name in the map leaves the controller's current template name, which BuildGameScene
  // first sets to the default notes.
  auto takeMapNotes = [this, map] {
    if (map && !map->shortNote.empty()) boxSquarePrefab = map->shortNote;
    if (map && !map->longNote.empty()) boxSquareLongPrefab = map->longNote;
  };
  // The map's (or the default) look: both the built-in skin and a skin that cannot be used.
  auto buildDefault = [&] {
    takeMapNotes();
    // The first area is placed before the mirrored one because PlacedOther needs it for
    // comparison. If the map names one object for both, the second becomes a copy of the default
    // template.
    engine::GameObject* first = PlaceTapArea(gameObject(), usePlaced(&MapData::tapArea), defaultTapAreaTemplate, tapAreaPosY);
    tTapArea = first;
    if (HasMirroredTapArea())
      tTapArea2 = PlaceTapArea(gameObject(), PlacedOther(map ? map->perfectArea : engine::Handle<engine::GameObject>{}, first),
                               defaultTapAreaTemplate, tapArea2PosY);
  };

  if (id.empty() || id == kDefaultNoteSkin) {
    buildDefault();
  } else {
    const std::string path = "notes/" + id;
    auto load = engine::StartAsyncLoad<engine::ObjectTemplatePtr>([path] { return engine::LoadResourceTemplate(path); });
    // Done does not mean loaded: the result can still be null, which is treated below as a missing
    // skin.
    engine::Until loaded([load] { return load->isDone(); });
    co_await loaded;
    map = mapData.get();  // the map may have gone while the skin loaded
    // The skin is read from a copy kept under a hidden holder (its parts never wake).
    engine::GameObject& holder = gameObject().scene().Create("NoteSkin", &gameObject());
    // Must come before the skin is instantiated under the holder, or its parts would start out
    // active.
    holder.SetActive(false);
    engine::GameObject* skin = load->result() ? load->result()->Instantiate(&holder) : nullptr;
    NoteThemeData* theme = skin ? skin->GetComponent<NoteThemeData>() : nullptr;
    // Stays empty when there is no skin at all, since that case has its own branch. Otherwise it
    // holds the reason the skin cannot be used.
    const std::string problem = !skin ? std::string() : !theme ? std::string("no NoteThemeData") : theme->Problem();
    if (!skin) {
      engine::Log().error(
          "Note skin {} khong ton tai trong notes/. Kiem tra lai id cua o skin (CharacterSelectCell->characterModel)", id);
      buildDefault();
      // A missing skin still has a stored note colour under its id, so the default look is tinted
      // with it. A skin that loads but has a problem gets the default look untinted.
      const engine::Color colour = ClampedColour(ProgressPrefs::GetNoteColor(id));
      // Follows buildDefault, which may just have replaced these names with the map's own notes;
      // tinting earlier would be overwritten.
      boxSquarePrefab = TintedNoteTemplate(boxSquarePrefab, colour);
      boxSquareLongPrefab = TintedNoteTemplate(boxSquareLongPrefab, colour);
      TintTapArea(tTapArea.get(), colour);
      TintTapArea(tTapArea2.get(), colour);
    } else if (!problem.empty()) {
      engine::Log().error("Note skin {} cannot be used ({}); the built-in look is kept", id, problem);
      buildDefault();
    } else {
      engine::GameObject* placed = usePlaced(&MapData::tapArea);
      engine::GameObject* first = PlaceTapArea(gameObject(), placed, theme->tapArea, tapAreaPosY);
      if (placed) {
        auto* live = placed->GetComponent<TapAreaController>();
        const auto* own = theme->tapAreaShown->GetComponent<TapAreaController>();
        // The map's object stays in place and only takes over the skin's look. Without a placed
        // object the tap area is already a copy of the skin's template, so nothing needs copying.
        if (live) CopySkinOnto(*live, *own);
        else engine::Log().warn("Map tap area {} has no TapAreaController; the skin is not copied onto it", placed->name());
      }
      tTapArea = first;
      // Null is passed for the placed object, so with a skin the mirrored area is a copy of the
      // skin's template even when the map has a perfect area.
      if (HasMirroredTapArea()) tTapArea2 = PlaceTapArea(gameObject(), nullptr, theme->tapArea, tapArea2PosY);
      if (map) {
        // The map gets the plain names, while the controller's own fields get the tinted ones.
        map->shortNote = theme->shortNote;
        map->longNote = theme->longNote;
      }
      const engine::Color colour = ClampedColour(ProgressPrefs::GetNoteColor(id));
      boxSquarePrefab = TintedNoteTemplate(theme->shortNote, colour);
      boxSquareLongPrefab = TintedNoteTemplate(theme->longNote, colour);
      TintTapArea(tTapArea.get(), colour);
      TintTapArea(tTapArea2.get(), colour);
    }
    // The theme lives on the copy under this holder, so everything read from it has to be read
    // above this point.
    engine::Destroy(&holder);
  }

  MusicController* music = musicController.get();
  if (engine::GameObject* first = tTapArea.get()) {
    first->SetActive(false);  // the HUD drops it in after the intro
    listTouchEffect = CollectLaneEffects(*first);
    if (music) music->Add(first);
  }
  if (engine::GameObject* second = HasMirroredTapArea() ? tTapArea2.get() : nullptr) {
    listNoteTargetEffect = CollectLaneEffects(*second);
    if (music) music->Add(second);
    second->SetActive(false);
  }
  // Last, when the tap areas and their effect lists are both up to date.
  OnTapAreaChanged();
}

// Swaps the live tap areas for copies of another template during play. The name is checked first,
// so an unknown one leaves the current areas untouched.
void GameController::ChangeTapArea(const std::string& templateName) {
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has(templateName)) {
    engine::Log().error("ChangeTapArea: no tap-area template \"{}\"; the tap area stays", templateName);
    return;
  }
  MusicController* music = musicController.get();
  auto replace = [&](engine::Handle<engine::GameObject>& live, std::vector<engine::Handle<ImageAnimate>>& effects,
                     float fallbackY) {
    // The copy takes over the old area's parent and world position. With no old area it goes under
    // the controller at (0, fallbackY, 0).
    engine::GameObject* old = live.get();
    engine::GameObject* parent = old && old->parent() ? old->parent() : &gameObject();
    const engine::Vec3 at = old ? old->transform().position() : engine::Vec3{0, fallbackY, 0};
    engine::GameObject* copy = templates.Instantiate(templateName, parent);
    // Leaves before anything is removed, so a failed copy keeps the old area in use.
    if (!copy) return;
    copy->transform().SetPosition(at);
    if (old) {
      if (music) music->Remove(old);
      // Compared while `live` still refers to the old area; once it is reassigned below,
      // `perfectArea` would no longer match and would be left on the destroyed object.
      if (perfectArea == live) perfectArea = copy;
      engine::Destroy(old);
    }
    live = copy;
    effects = CollectLaneEffects(*copy);
    if (music) music->Add(copy);
    // Shown at once, unlike in LoadTapArea, where the area stays hidden until the HUD brings it
    // in.
    copy->SetActive(true);
  };
  replace(tTapArea, listTouchEffect, tapAreaPosY);
  if (HasMirroredTapArea()) replace(tTapArea2, listNoteTargetEffect, tapArea2PosY);
  OnTapAreaChanged();
}

// Scans the notes in use in both pools and lights a side when at least one group note is near the
// line.
void GameController::CheckAndUpdateTapAreaButtonGroup() {
  TapAreaGroupButton* buttons = TapAreaGroupButton::ins.get();
  if (!buttons) return;
  bool left = false, right = false;
  auto gather = [&](engine::GameObject& o) {
    const BoxBase* note = o.GetComponent<BoxBase>();
    if (!note || !note->relationshipBox) return;
    const float y = o.transform().position().y;
    // Written as a negated range so that a y that is not a number is rejected too.
    if (!(y > kGroupLow && y < kGroupHigh)) return;
    // Lanes 0 and 1 belong to the left button, 2 and 3 to the right; another lane lights neither.
    if (note->lane == 0 || note->lane == 1) left = true;
    if (note->lane == 2 || note->lane == 3) right = true;
  };
  boxSquarePool.ForEachInUse(gather);
  boxSquareLongPool.ForEachInUse(gather);
  // Both sides are set on each call, false included, so a button goes off once its last group note
  // leaves the range.
  buttons->SetGroupLeftActive(left);
  buttons->SetGroupRightActive(right);
}

}  // namespace game
