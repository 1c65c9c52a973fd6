/*
 * Dresses a model according to the components on its root object: Character, MapData or
 * NoteThemeData. PrepareShownModel is stored in a static member of CharacterSelect, so
 * InstallShownModelHook must run before a model is shown for this to apply. The checks are
 * independent, so a root with several of these components gets each treatment.
 */
#include "characters/pickers/ShownModelHook.h"

#include "battle/skins/NoteThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/BPMTick.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/Pickers.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

constexpr int kPreviewBpm = 100;
constexpr int kCharacterSorting = 1000;
constexpr int kStageRaise = 150;

void Hide(const MapData::CharacterHandle& character) {
  if (Character* c = character.get()) c->gameObject().SetActive(false);
}

}  // namespace

void PrepareShownModel(CharacterSelect& /*picker*/, engine::GameObject& model) {
  if (Character* character = model.GetComponent<Character>()) {
    auto& ticker = model.AddComponent<BPMTick>();
    ticker.bpm = kPreviewBpm;
    ticker.Add(&model);
    const float s = character->characterSelectionScale;
    model.transform().SetLocalScale({s, s, s});
    // This order is absolute and goes to one renderer only, the first one found.
    if (auto* sprite = model.GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = kCharacterSorting;
  }
  const MapData* stage = model.GetComponent<MapData>();
  if (stage) {
    Hide(stage->myPlayer);
    Hide(stage->partnerPlayer);
    Hide(stage->opPlayer);
  }
  // The raise is added to each order, so layers keep their sequence: -20 and 5 become 130 and 155.
  if (stage || model.GetComponent<NoteThemeData>())
    for (engine::SpriteRenderer* sprite : model.GetComponentsInChildren<engine::SpriteRenderer>(true))
      sprite->sortingOrder += kStageRaise;
}

void InstallShownModelHook() { CharacterSelect::prepareShownModel = PrepareShownModel; }

}  // namespace game
