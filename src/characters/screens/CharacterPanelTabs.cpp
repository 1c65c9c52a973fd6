#include "characters/screens/CharacterPanelTabs.h"

#include <array>
#include <memory>

#include "battle/skins/ListNoteSelect.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "characters/pickers/CharacterResourceCollectionController.h"
#include "characters/pickers/MapSelect.h"
#include "characters/pickers/StagePickerParts.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/characters/CharacterArt.h"

namespace game {
namespace {

namespace ui = engine::ui;

// The cell grid of a page: five across, scrolling down when a role has more.
constexpr engine::Vec2 kCellSize{104, 120};
constexpr engine::Vec2 kCellSpacing{10, 10};
constexpr int kCellColumns = 5;

enum class Role { Hero, Partner, Opponent };

struct RoleInfo {
  const char* pickerName;
  const char* defaultId;
  CharacterResourceCollectionPtr (ResourceManager::*collection)() const;
};

RoleInfo InfoOf(Role role) {
  switch (role) {
    case Role::Partner:
      return {CharacterResourceCollectionController::kPartnerPicker, "default-partner", &ResourceManager::PartnerCollection};
    case Role::Opponent:
      return {CharacterResourceCollectionController::kOpponentPicker, "default-op", &ResourceManager::OpponentCollection};
    case Role::Hero:
      break;
  }
  return {CharacterResourceCollectionController::kHeroPicker, "default-hero", &ResourceManager::HeroCollection};
}

/// Gives the characters of a page their picker icons the first time the page is shown. An icon
/// is one frame of the character's sheet, cut into a small texture of its own
/// (CutCharacterStill), so the page never decodes nor holds whole sheets. The page the panel
/// opens on has its icons fetched ahead (FetchAhead), so that its first frame takes them from
/// the texture cache instead of decoding them itself.
class PageIcons final : public engine::Component {
 public:
  std::vector<std::shared_ptr<CharacterResource>> characters;
  /// Starts decoding the icons not given yet on the cache's workers, and the whole sheet of
  /// `shownId`, the character the page's show window animates when it opens; the per-frame
  /// upkeep takes them in within its upload budget. They are kept over the release that follows
  /// the screen's build (nothing holds them before the page is shown).
  void FetchAhead(const std::string& shownId) const {
    if (done_ || !engine::RenderSystem::Exists()) return;
    engine::TextureCache& textures = engine::RenderSystem::Get().textures();
    auto fetch = [&textures](const std::string& picture) {
      if (picture.empty()) return;
      textures.Prefetch(picture);
      textures.KeepOverNextRelease(picture);
    };
    for (const auto& r : characters) {
      if (r->id == shownId) fetch(CharacterSheetPicture(r->ArtId()));
      if (!r->iconSprite) fetch(CharacterStillPicture(textures, r->ArtId(), CharacterStill::Icon));
    }
  }
  void OnEnable() override {
    if (done_ || !engine::RenderSystem::Exists()) return;
    done_ = true;
    engine::TextureCache& textures = engine::RenderSystem::Get().textures();
    for (const auto& r : characters)
      if (!r->iconSprite) r->iconSprite = CutCharacterStill(textures, r->ArtId(), CharacterStill::Icon);
  }

 private:
  bool done_ = false;
};

engine::GameObject& PageObject(const CharacterPanelParts& parts, const char* name) {
  return ui::CreateRect(*parts.pages, name).gameObject();
}

template <Role R>
CharacterSelect& BuildRolePicker(const CharacterPanelParts& parts, const CharacterPanelTab& row) {
  const RoleInfo info = InfoOf(R);
  auto& picker = PageObject(parts, info.pickerName).AddComponent<CharacterResourceCollectionController>();
  const ResourceManager& characters = parts.characters ? *parts.characters : ResourceManager::Generated();
  // The page's own copies, so that their icons can be filled in.
  auto own = std::make_shared<CharacterResourceCollection>();
  auto& icons = picker.gameObject().AddComponent<PageIcons>();
  const CharacterResourceCollectionPtr listed = PanelCollection((characters.*info.collection)());
  for (const CharacterResourcePtr& r : listed->characterResources) {
    auto copy = std::make_shared<CharacterResource>(*r);
    icons.characters.push_back(copy);
    own->characterResources.push_back(std::move(copy));
  }
  picker.collection = own;
  picker.collectionResourcePath = "chars/collection.json";
  picker.characterResourceTemplate = kCharacterPanelCell;
  picker.listDefaultIds = {info.defaultId};
  picker.imgCharacterAvatar = parts.avatar;
  picker.guideText = parts.guide;
  return DressPickerPage(picker, parts, row);
}

CharacterSelect& BuildNotePicker(const CharacterPanelParts& parts, const CharacterPanelTab& row) {
  if (engine::Engine::Exists()) {
    engine::Templates& templates = engine::Engine::Get().templates();
    if (!templates.Has("notes/default-note")) RegisterInstalledNoteSkins(templates);
    if (!templates.Has(kNoteSkinCellTemplate))
      engine::Log().error("Characters panel: no note-skin cell template \"{}\"; the Notes tab stays empty",
                          kNoteSkinCellTemplate);
  }
  auto& picker = PageObject(parts, "ListNoteSelect").AddComponent<ListNoteSelect>();
  picker.noteResourcePrefab = kNoteSkinCellTemplate;
  picker.guideText = parts.guide;
  return DressPickerPage(picker, parts, row);
}

CharacterSelect& BuildStagePicker(const CharacterPanelParts& parts, const CharacterPanelTab& row) {
  MapSelect& picker = MakeStagePicker(*parts.pages);
  DressPickerPage(picker, parts, row);
  // The small preview sits in the show window, where the avatar of a locked character goes.
  engine::GameObject* window = parts.avatar ? parts.avatar->gameObject().parent() : nullptr;
  FinishStagePage(picker, window ? *window : picker.gameObject(), screens::ScreenArt::Load());
  return picker;
}

// Label, preference prefix, builder.
constexpr std::array kCharacterPanelTabs{
    CharacterPanelTab{"Hero", "", BuildRolePicker<Role::Hero>},
    CharacterPanelTab{"Partner", "PT-", BuildRolePicker<Role::Partner>},
    CharacterPanelTab{"Opponent", "OP-", BuildRolePicker<Role::Opponent>},
    CharacterPanelTab{"Notes", ListNoteSelect::kSelectId, BuildNotePicker},
    CharacterPanelTab{"Stage", MapSelect::kPrefix, BuildStagePicker},
};

}  // namespace

std::span<const CharacterPanelTab> CharacterPanelTabs() { return kCharacterPanelTabs; }

void FetchPageIconsAhead(const CharacterSelect& picker) {
  if (const auto* icons = picker.gameObject().GetComponent<PageIcons>()) icons->FetchAhead(picker.InUseId());
}

CharacterSelect& DressPickerPage(CharacterSelect& picker, const CharacterPanelParts& parts, const CharacterPanelTab& row) {
  picker.selectId = row.selectId;
  picker.tName = parts.name;
  picker.tDescription = parts.description;
  picker.gButtonUse = parts.useButton;
  picker.gButtonUnlockAds = parts.adButton;
  picker.previewParent = parts.stand;
  engine::GameObject& page = picker.gameObject();
  ui::RectOf(page).Stretch();
  ui::ScrollRect& scroll = ui::CreateScrollView(page, "Cells");
  ui::RectOf(scroll.gameObject()).Stretch();
  if (auto* back = scroll.gameObject().GetComponent<ui::Image>()) back->SetColor(engine::Color{0, 0, 0, 0});
  engine::GameObject& content = scroll.content->gameObject();
  auto& grid = content.AddComponent<ui::GridLayoutGroup>();
  grid.cellSize = kCellSize;
  grid.spacing = kCellSpacing;
  grid.constraint = ui::GridConstraint::FixedColumnCount;
  grid.constraintCount = kCellColumns;
  grid.childAlignment = ui::TextAnchor::UpperCenter;
  content.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
  picker.tParentIcon = &content;
  picker.scrollView = &scroll;
  page.SetActive(false);
  return picker;
}

CharacterResourceCollectionPtr PanelCollection(const CharacterResourceCollectionPtr& role) {
  auto list = std::make_shared<CharacterResourceCollection>();
  if (!role) return list;
  const std::vector<CharacterResourcePtr>& all = role->characterResources;
  const CharacterResourcePtr front = all.empty() ? nullptr : all.front();
  const bool frontIsSlot = front && front->id.starts_with("default-");
  for (const CharacterResourcePtr& r : all) {
    if (!r) continue;
    if (frontIsSlot && r != front && r->ArtId() == front->ArtId()) continue;
    list->characterResources.push_back(r);
  }
  return list;
}

}  // namespace game
