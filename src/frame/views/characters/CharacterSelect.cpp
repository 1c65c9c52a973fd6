// The picker base: cells under tParentIcon, ownership and the item in use in the
// preferences, the preview panel and the model made from a resource template, the ad and
// event unlocks of a cell.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneController.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/views/characters/Pickers.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// Follows the picker's selectId in the preference key: "PT-" gives "PT-InUseCharacter".
constexpr const char* kInUseSuffix = "InUseCharacter";

// Leaves an object that is gone, or already in the wanted state, untouched.
void Show(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

// A mark that was not assigned is looked up by name under the cell, so a cell without handles
// still shows its state.
void ShowMark(CharacterSelectCell& cell, const engine::Handle<engine::GameObject>& mark, const char* childName, bool shown) {
  engine::GameObject* g = mark.get();
  if (!g) g = cell.gameObject().Find(childName);
  if (g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

// ---- cell ----

void CharacterSelectCell::Start() {
  // Without a sprite the image keeps the picture it already has.
  if (sprite)
    if (auto* picture = dynamic_cast<engine::ui::Image*>(image.get())) {
      picture->sprite = sprite;
      picture->preserveAspect = true;
    }
  if (!BGSelect)
    if (engine::GameObject* parent = gameObject().parent()) BGSelect = parent->GetComponentInParent<CharacterSelect>();
}

// Only fills the fields; the image takes the sprite in Start, so call this before then. Null
// clears the resource and leaves the other fields as they were.
void CharacterSelectCell::Show(std::shared_ptr<const CharacterResource> r) {
  resource = std::move(r);
  if (!resource) return;
  sprite = resource->Icon();
  characterModel = resource->id;
  characterName = resource->name;
  characterDescription = resource->description;
}

void CharacterSelectCell::OnClick() {
  if (CharacterSelect* picker = BGSelect.get()) picker->OnCellClick(*this);
}

void CharacterSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
  ShowMark(*this, gLock, "Lock", locked);
  ShowMark(*this, gSelect, "Selected", selected);
  ShowMark(*this, gInUse, "InUse", inUse);
}

// ---- picker ----

std::string CharacterSelect::InUseId() const {
  // The stored id wins, then the first default id, then the model of the first cell. The result is
  // empty only when none of them gives an id.
  std::string fallback;
  if (!listDefaultIds.empty()) fallback = listDefaultIds.front();
  if (fallback.empty())
    if (const std::vector<CharacterSelectCell*> cells = Cells(); !cells.empty()) fallback = cells.front()->characterModel;
  const std::string stored = platform::Prefs().GetString(selectId + kInUseSuffix, "");
  return stored.empty() ? fallback : stored;
}

bool CharacterSelect::IsUnlocked(const std::string& id) const {
  return ProgressPrefs::IsEventCharacterUnlocked(selectId, id);
}

// Children waiting to be destroyed are still in the parent's list and must be left out, or a
// removed cell could be selected again.
std::vector<CharacterSelectCell*> CharacterSelect::Cells() const {
  std::vector<CharacterSelectCell*> cells;
  if (engine::GameObject* parent = tParentIcon.get())
    for (engine::GameObject* child : parent->children())
      if (!child->destroyPending())
        if (auto* cell = child->GetComponent<CharacterSelectCell>()) cells.push_back(cell);
  return cells;
}

void CharacterSelect::OnCellClick(CharacterSelectCell& cell) {
  if (engine::GameObject* area = previewParent.get()) {
    // A copy of the list, so the loop does not depend on what Destroy does to the area's own
    // children. All of them go, not just `preview`.
    const std::vector<engine::GameObject*> shown = area->children();
    for (engine::GameObject* model : shown) engine::Destroy(model);
  }
  preview = {};
  // The earlier preview is stopped before the new one starts, so one click's routine does not run
  // on beside the next.
  StopRoutine(previewRoutine_);
  previewRoutine_ = StartRoutine(ShowCellPreview(cell));
}

// A cell with coin 0 qualifies; a price of 1 or more rules the ad out.
bool CharacterSelect::OffersAdUnlock(const CharacterSelectCell& cell) const {
  return !IsUnlocked(cell.characterModel) && cell.coin < 1 && cell.canUnlockByAds;
}

void CharacterSelect::UpdateButtons(const CharacterSelectCell& cell) {
  const bool locked = !IsUnlocked(cell.characterModel);
  const bool adOffer = OffersAdUnlock(cell);
  Show(gButtonUnlockAds, adOffer);
  if (engine::GameObject* ad = gButtonUnlockAds.get(); ad && adOffer) {
    // Event cells share this button: here it reads "EVENT", and OnPreviewUnlockWithAds then opens
    // a scene instead of an ad.
    if (auto* label = ad->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(cell.eventId.empty() ? "FREE" : "EVENT");
    if (engine::GameObject* mark = ad->Find("InUse")) mark->SetActive(cell.eventId.empty());
  }
  // Coins buy nothing yet, so their button never shows.
  Show(gButtonUnlockCoin, false);
  // Shows for an unlocked cell that is not in use yet, so it disappears once UseCell has stored
  // the id.
  Show(gButtonUse, !locked && InUseId() != cell.characterModel);
}

// The scale is read after prepareShownModel, so a size set by that hook counts: 2 with a
// customScale of 1.5 gives 3. Since it multiplies, call this once per model.
void CharacterSelect::PlaceShownModel(engine::GameObject& model) {
  if (isResetPosition) model.transform().SetLocalPosition({0, 0, 0});
  model.transform().SetLocalEulerAngles({0, 0, 0});
  if (prepareShownModel) prepareShownModel(*this, model);
  const engine::Vec3 scale = model.transform().localScale();
  model.transform().SetLocalScale({scale.x * customScale, scale.y * customScale, scale.z * customScale});
}

// `cell` is used only up to the wait, because it may be destroyed while the model loads;
// afterwards only the handle `chosen` is compared. Selection, buttons and texts are set first, so
// they change even when no model comes.
engine::Routine CharacterSelect::ShowCellPreview(CharacterSelectCell& cell) {
  engine::Handle<CharacterSelectCell> chosen(&cell);
  const std::string id = cell.characterModel;
  selectedCell = chosen;
  UpdateState();
  UpdateButtons(cell);
  if (engine::ui::Text* name = tName.get()) name->SetText(cell.characterName);
  if (engine::ui::Text* text = tDescription.get()) text->SetText(cell.characterDescription);
  auto made = std::make_shared<engine::Handle<engine::GameObject>>();
  engine::Routine load = LoadCellModel(cell, made);
  co_await std::move(load);
  engine::GameObject* object = made->get();
  // No prefix or no template: the cell stays selected with an empty preview.
  if (!object) co_return;
  if (selectedCell != chosen) {  // another cell was clicked meanwhile: this model never shows
    engine::Destroy(object);
    co_return;
  }
  PlaceShownModel(*object);
  preview = object;
  ++previewsLoaded_;
  OnPreviewLoaded(*object);
}

engine::Routine CharacterSelect::LoadCellModel(CharacterSelectCell& cell,
                                               std::shared_ptr<engine::Handle<engine::GameObject>> made) {
  // A picker without a prefix shows no models, and this is not logged as an error.
  if (previewResourcePrefix.empty()) co_return;
  // Copied before the wait, so the cell is not touched after it.
  const std::string id = cell.characterModel;
  const std::string path = previewResourcePrefix + id;
  engine::ObjectTemplatePtr found;
  if (isLoadAsync) {
    // The lambda holds its own copy of the path, so it does not rely on this routine's locals.
    auto load = engine::StartAsyncLoad<engine::ObjectTemplatePtr>([path] { return engine::LoadResourceTemplate(path); });
    engine::Until loaded([load] { return load->isDone(); });
    co_await loaded;
    found = load->result();
  } else {
    found = engine::LoadResourceTemplate(path);
  }
  if (!found) {
    engine::Log().error("Character selection khong ton tai trong Resources/{}: check the model id \"{}\" of the cell",
                        path, id);
    co_return;
  }
  *made = found->Instantiate(previewParent.get());
}

void CharacterSelect::OnStartSelection() {
  if (!isInitialized) InitSelection();
}

void CharacterSelect::InitSelection() {
  // Set first, so that a callback fired by UseCell below can call Open without starting the
  // selection again.
  isInitialized = true;
  // Default characters are unlocked before UpdateState, which would otherwise draw them as locked.
  for (const std::string& id : listDefaultIds)
    if (!IsUnlocked(id)) ProgressPrefs::SetEventCharacterUnlocked(selectId, id, 1);
  // With nothing selected yet, this also makes the in-use cell the selected one, which the next
  // step previews and uses.
  UpdateState();
  if (CharacterSelectCell* cell = selectedCell.get()) {
    OnCellClick(*cell);
    UseCell(*cell);
  }
  if (auto* scroll = dynamic_cast<engine::ui::ScrollRect*>(scrollView.get())) scroll->SetNormalizedPosition({0, 1});
}

// An empty `next` keeps the one from an earlier call. The button shows only when there is one to
// run.
void CharacterSelect::Open(std::function<void()> next) {
  if (next) onNext = std::move(next);
  if (engine::GameObject* button = nextButton.get()) button->SetActive(static_cast<bool>(onNext));
  Open();
}

void CharacterSelect::Open() {
  if (TabHeader* tab = tabCharacter.get()) tab->setActive(true);
  gameObject().SetActive(true);
  if (!isInitialized) InitSelection();
  for (const auto& o : listDisable) Show(o, false);
}

// Everything in listDisable is shown again, including objects that were already hidden before
// Open.
void CharacterSelect::Close() {
  gameObject().SetActive(false);
  AdsManager::ShowAdsAndLoading(false, nullptr, nullptr);
  for (const auto& o : listDisable) Show(o, true);
}

// Hidden cells are skipped, so one of them cannot be picked up as the selection here either.
void CharacterSelect::UpdateState() {
  for (CharacterSelectCell* cell : Cells())
    if (cell->gameObject().activeSelf()) UpdateStateCell(*cell);
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell& cell) {
  const bool unlocked = IsUnlocked(cell.characterModel);
  const bool inUse = InUseId() == cell.characterModel;
  const CharacterSelectCell* selected = selectedCell.get();
  // Compared by id, so two cells with the same model are both marked as selected.
  cell.UpdateStatus(!unlocked, selected && selected->characterModel == cell.characterModel, inUse);
  // Picked up after its marks were drawn; the cell's own selected mark follows with the next
  // UpdateState, which InitSelection gets through UseCell.
  if (inUse && !selected) selectedCell = &cell;
}

void CharacterSelect::UseCell(CharacterSelectCell& cell) {
  // Must be read before the write, since InUseId reads the same preference. The callbacks run
  // after it, so they find the new id stored.
  const bool changed = InUseId() != cell.characterModel;
  platform::Prefs().SetString(selectId + kInUseSuffix, cell.characterModel);
  if (changed)
    for (const auto& callback : onCharacterChange)
      if (callback) callback();
  UpdateState();
  UpdateButtons(cell);
}

void CharacterSelect::OnPreviewUse() {
  CharacterSelectCell* cell = selectedCell.get();
  if (!cell || !IsUnlocked(cell->characterModel)) return;
  UseCell(*cell);
  // With selectId "PT-" and the model "pippa" the event is "Game:PT-CharacterSelect:pippa".
  SendDesignEvent("Game:" + selectId + "CharacterSelect:" + cell->characterModel);
}

void CharacterSelect::OnSelectLastCell() {
  if (CharacterSelectCell* cell = selectedCell.get()) {
    OnCellClick(*cell);
    UseCell(*cell);
  }
}

// InUseId then falls back to the defaults. Unlocks, and a selection already made, stay.
void CharacterSelect::Reset() {
  platform::Prefs().DeleteKey(selectId + kInUseSuffix);
  UpdateState();
}

void CharacterSelect::OnPreviewUnlockWithAds() {
  CharacterSelectCell* cell = selectedCell.get();
  if (!cell || IsUnlocked(cell->characterModel)) return;
  // Comes before the ad test, so an event cell opens its scene whatever its coin or canUnlockByAds
  // says.
  if (!cell->eventId.empty()) {
    if (auto* scenes = engine::Engine::Get().world().FindObjectOfType<SceneController>())
      scenes->LoadScene(cell->eventId);
    else
      engine::Log().error("NOT FOUND SceneController in scene");
    return;
  }
  if (!OffersAdUnlock(*cell)) return;
  // The reward can arrive after the picker is gone; the handle then gives null and nothing
  // happens.
  engine::Handle<CharacterSelect> self(this);
  AdsManager::ShowRewardedAd(
      [self] {
        if (CharacterSelect* picker = self.get()) picker->UnlockSelectedWithAds();
      },
      [] {
        if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kNoAdsToast);
      },
      nullptr, true);
}

void CharacterSelect::UnlockSelectedWithAds() {
  CharacterSelectCell* cell = selectedCell.get();
  if (!cell) return;
  // Stored before UseCell, whose redraw of marks and buttons reads the unlock again.
  ProgressPrefs::SetEventCharacterUnlocked(selectId, cell->characterModel, 1);
  UseCell(*cell);
  SendDesignEvent("Game:" + selectId + "CharacterUnlock:" + cell->characterModel);
  if (AlphaLoading* overlay = AlphaLoading::Existing()) overlay->FadeOut(0.5f);
}

}  // namespace game
