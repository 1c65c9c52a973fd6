// The picker base: cells under tParentIcon, ownership and the item in use in the
// preferences, the preview made from a resource template, the ad unlock of a cell.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/ScrollRect.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/characters/Pickers.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// Appended to selectId to form the preference key, so "MAP-" reads and writes "MAP-InUseCharacter"
// and each prefix keeps its own item in use.
constexpr const char* kInUseSuffix = "InUseCharacter";

void ShowChild(CharacterSelectCell& cell, const char* name, bool shown) {
  if (engine::GameObject* child = cell.gameObject().Find(name)) child->SetActive(shown);
}

}  // namespace

std::string CharacterSelect::InUseId() const {
  const std::string fallback = listDefaultIds.empty() ? std::string() : listDefaultIds.front();
  return platform::Prefs().GetString(selectId + kInUseSuffix, fallback);
}

bool CharacterSelect::IsUnlocked(const std::string& id) const {
  return ProgressPrefs::IsEventCharacterUnlocked(selectId, id);
}

// Skips children already marked for destruction, which can still be in the parent's list. The
// result holds raw pointers, so use it at once and do not keep it across a co_await.
std::vector<CharacterSelectCell*> CharacterSelect::Cells() const {
  std::vector<CharacterSelectCell*> cells;
  if (engine::GameObject* parent = tParentIcon.get())
    for (engine::GameObject* child : parent->children())
      if (!child->destroyPending())
        if (auto* cell = child->GetComponent<CharacterSelectCell>()) cells.push_back(cell);
  return cells;
}

// Stopping the previous routine first keeps a slow earlier load from finishing after this click
// and placing its own preview.
void CharacterSelect::ClickCell(CharacterSelectCell& cell) {
  StopRoutine(previewRoutine_);
  previewRoutine_ = StartRoutine(ShowCellPreview(cell));
}

engine::Routine CharacterSelect::ShowCellPreview(CharacterSelectCell& cell) {
  // The routine suspends while the template loads and the cell may be destroyed meanwhile, so the
  // code after the wait uses this handle and the copied id, not `cell`.
  engine::Handle<CharacterSelectCell> chosen(&cell);
  const std::string id = cell.characterModel;
  selectedCell = chosen;
  // A locked item can be previewed, but only an owned one is stored as in use.
  if (IsUnlocked(id)) platform::Prefs().SetString(selectId + kInUseSuffix, id);
  RefreshCells();
  // The old preview goes before the load starts, so the show area is empty while waiting and stays
  // empty when the template is missing.
  if (engine::GameObject* old = preview.get()) engine::Destroy(old);
  preview = {};
  if (previewResourcePrefix.empty()) co_return;
  const std::string path = previewResourcePrefix + id;
  auto load = engine::StartAsyncLoad<engine::ObjectTemplatePtr>([path] { return engine::LoadResourceTemplate(path); });
  engine::Until loaded([load] { return load->isDone(); });
  co_await loaded;
  if (selectedCell != chosen) co_return;  // another cell was clicked meanwhile
  const engine::ObjectTemplatePtr& made = load->result();
  if (!made) {
    engine::Log().warn("Picker {}: no preview template {}", selectId, path);
    co_return;
  }
  engine::GameObject* object = made->Instantiate(previewParent.get());
  if (!object) co_return;
  // Set before OnPreviewLoaded, so an override already finds the new object in `preview`.
  preview = object;
  ++previewsLoaded_;
  OnPreviewLoaded(*object);
}

void CharacterSelect::OnStartSelection() { InitSelection(); }

void CharacterSelect::InitSelection() {
  // Must precede RefreshCells and ClickCell: the lock marks and the stored item in use both depend
  // on ownership. Ids already owned are not written again.
  for (const std::string& id : listDefaultIds)
    if (!IsUnlocked(id)) ProgressPrefs::SetEventCharacterUnlocked(selectId, id, 1);
  RefreshCells();
  const std::vector<CharacterSelectCell*> cells = Cells();
  // The cell to click is the one still selected, else the one whose id is in use, else the first.
  // With duplicate ids the last match wins, as the loop does not stop.
  CharacterSelectCell* again = selectedCell.get();
  if (!again) {
    const std::string inUse = InUseId();
    for (CharacterSelectCell* cell : cells)
      if (cell->characterModel == inUse) again = cell;
    if (!again && !cells.empty()) again = cells.front();
  }
  if (again) ClickCell(*again);
  if (auto* scroll = dynamic_cast<engine::ui::ScrollRect*>(scrollView.get())) scroll->SetNormalizedPosition({0, 1});
}

void CharacterSelect::Open(std::function<void()> next) {
  onNext = std::move(next);
  // Tests `onNext` because `next` has been moved from; an empty function hides the button.
  if (engine::GameObject* button = nextButton.get()) button->SetActive(static_cast<bool>(onNext));
  gameObject().SetActive(true);
}

void CharacterSelect::RefreshCells() {
  for (CharacterSelectCell* cell : Cells()) {
    ShowChild(*cell, "Lock", !IsUnlocked(cell->characterModel));
    ShowChild(*cell, "Selected", selectedCell.get() == cell);
  }
}

void CharacterSelect::UnlockSelectedByAds() {
  CharacterSelectCell* cell = selectedCell.get();
  if (!cell || !cell->canUnlockByAds || IsUnlocked(cell->characterModel)) return;
  // The callback may run after the picker or the cell is gone, hence handles. The reward goes to
  // the cell selected when the ad was requested, even if another is selected since.
  engine::Handle<CharacterSelect> self(this);
  engine::Handle<CharacterSelectCell> target(cell);
  AdsManager::ShowRewardedAd(
      [self, target] {
        CharacterSelect* picker = self.get();
        CharacterSelectCell* c = target.get();
        if (!picker || !c) return;
        ProgressPrefs::SetEventCharacterUnlocked(picker->selectId, c->characterModel, 1);
        platform::Prefs().SetString(picker->selectId + kInUseSuffix, c->characterModel);
        picker->RefreshCells();
      },
      [] { engine::Log().info("Picker: no ad to unlock the item"); }, nullptr, true);
}

}  // namespace game
