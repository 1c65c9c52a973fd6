// A loop battle (LoopFixture) with small tap-area, skin and note templates of its own, each
// lane sprite a distinct picture so a test sees where every sprite came from:
//   "test/TapArea"        the default tap area: 4 lanes, 4 lane effects
//   "test-skin/TapArea"   the skin's tap area: 4 lanes, scale 0.5, layer-1 sprites animated
//   "test-skin/Short", "test-skin/Long", "map/Short", "map/Long"  notes (BoxBase + sprite)
//   "notes/test-skin"     the skin (NoteThemeData over the three parts above)
//   "notes/broken-skin"   a skin whose tap area template does not exist
// A map (MapData) is on the controller, with its own note templates; PlaceMapTapArea gives it
// a placed tap area of n lanes. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/controller/LoopFixture.h"
#include "battle/notes/BoxBase.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "battle/skins/NoteThemeData.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/MapData.h"

namespace taptest {

inline engine::SpritePtr Picture() { return std::make_shared<engine::Sprite>(); }

struct Built {
  std::vector<engine::SpritePtr> layer1, layer2;
  std::vector<engine::SpritePtr> frames;  // the animated layer-1 frames (lane 0's)
};

/// A tap area of `lanes` lanes under `root`: layer sprites of alpha 0.5 and `effects` lane
/// effects. With `animated` every layer-1 sprite carries an ImageAnimate with two frames.
inline game::TapAreaController& FillTapArea(engine::GameObject& root, int lanes, int effects, float scale, bool animated,
                                      Built* built = nullptr) {
  auto& tap = root.AddComponent<game::TapAreaController>();
  if (built) *built = {};
  for (int lane = 0; lane < lanes; ++lane) {
    for (int layer = 1; layer <= 2; ++layer) {
      engine::GameObject& o = root.scene().Create("L" + std::to_string(layer) + "_" + std::to_string(lane), &root);
      o.transform().SetLocalScale({scale, scale, 1});
      auto& s = o.AddComponent<engine::SpriteRenderer>();
      s.sprite = Picture();
      s.color = {1, 1, 1, 0.5f};
      (layer == 1 ? tap.sNotesLayer1 : tap.sNotesLayer2).emplace_back(&s);
      if (built) (layer == 1 ? built->layer1 : built->layer2).push_back(s.sprite);
      if (layer == 1 && animated) {
        auto& anim = o.AddComponent<game::ImageAnimate>();
        anim.autoPlay = false;  // a press plays the frames
        anim.spriteList = {Picture(), Picture()};
        if (built && lane == 0) built->frames = anim.spriteList;
      }
    }
  }
  for (int lane = 0; lane < effects; ++lane)
    root.scene().Create("Effect" + std::to_string(lane), &root).AddComponent<game::ImageAnimate>();
  return tap;
}

inline void Note(engine::GameObject& o) {
  o.AddComponent<engine::SpriteRenderer>().color = {1, 1, 1, 0.5f};
  o.AddComponent<game::BoxBase>();
}

class TapAreaTest : public looptest::LoopTest {
 protected:
  TapAreaTest() {
    engine::Templates& t = eng().templates();
    t.Register("test/TapArea", [](engine::GameObject& o) { FillTapArea(o, 4, 4, 1, false); });
    t.Register("test-skin/TapArea", [this](engine::GameObject& o) { FillTapArea(o, 4, 4, 0.5f, true, &skin); });
    for (const char* name : {"test-skin/Short", "test-skin/Long", "map/Short", "map/Long"}) t.Register(name, Note);
    t.Register("notes/test-skin", [](engine::GameObject& o) {
      game::BuildNoteSkin(o, "test-skin/TapArea", "test-skin/Short", "test-skin/Long");
    });
    t.Register("notes/broken-skin", [](engine::GameObject& o) {
      game::BuildNoteSkin(o, "broken-skin/TapArea", "test-skin/Short", "test-skin/Long");
    });
    gc->defaultTapAreaTemplate = "test/TapArea";
    gc->boxSquarePrefab = "controller/Short";
    gc->boxSquareLongPrefab = "controller/Long";
    mapObject = &scene().Create("Map");
    map = &mapObject->AddComponent<game::MapData>();
    map->shortNote = "map/Short";
    map->longNote = "map/Long";
    gc->mapData = map;
  }

  /// The map's own tap area, placed under the map object.
  engine::GameObject& PlaceMapTapArea(int lanes) {
    engine::GameObject& o = scene().Create("MapTapArea", mapObject);
    o.transform().SetLocalScale({2, 2, 1});
    mapTap = &FillTapArea(o, lanes, lanes, 1, true, &mapBuilt);
    map->tapArea = &o;
    return o;
  }

  void UseSkin(const std::string& id) { prefs.SetString("NOTE-InUseCharacter", id); }

  void Load() {
    gc->StartRoutine(gc->LoadTapArea());
    Step(3);
  }

  /// Tap areas on the beat list (objects that carry a TapAreaController).
  int TapAreasOnBeatList() const {
    int n = 0;
    for (const auto& h : mc->listTick)
      if (engine::GameObject* o = h.get(); o && !o->destroyPending() && o->GetComponent<game::TapAreaController>()) ++n;
    return n;
  }

  game::TapAreaController* FirstTap() const {
    engine::GameObject* o = gc->tTapArea.get();
    return o ? o->GetComponent<game::TapAreaController>() : nullptr;
  }

  Built skin, mapBuilt;
  engine::GameObject* mapObject;
  game::MapData* map;
  game::TapAreaController* mapTap = nullptr;
};

}  // namespace taptest
