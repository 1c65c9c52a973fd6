#include "songdata/maps/MultiMapLoader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/render/TextureCache.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/views/characters/HiddenArt.h"
#include "frame/state/GameStatic.h"
#include "songdata/level/MapPreload.h"
#include "songdata/maps/MultiMapHost.h"

namespace game {

MultiMapHost* MultiMapHost::FromGameStatic() {
  const GameStatic* state = GameStatic::ins.get();
  if (!state) return nullptr;
  return dynamic_cast<MultiMapHost*>(engine::ResolveHandle(state->gameController.id()));
}

void AllModLoaderComponent::Configure(const AllModLoader& def) {
  listMapId = def.listMapId;
  mapPoolSize = def.mapPoolSize > 0 ? def.mapPoolSize : 5;
  const bool rising = std::is_sorted(listMapId.begin(), listMapId.end(),
                                     [](const TimingMap& a, const TimingMap& b) { return a.time < b.time; });
  if (!rising) engine::Log().warn("Sub-map times do not rise along the list; they are used in list order");
}

TimingMap* AllModLoaderComponent::GetCurrentMap() {
  if (currentMapIndex < 0 || currentMapIndex >= static_cast<int>(listMapId.size())) return nullptr;
  return &listMapId[currentMapIndex];
}

TimingMap* AllModLoaderComponent::GetNextMap() {
  const int next = currentMapIndex + 1;
  if (next < 0 || next >= static_cast<int>(listMapId.size())) return nullptr;
  return &listMapId[next];
}

MultiMapHost* AllModLoaderComponent::Battle() const { return host ? host : MultiMapHost::FromGameStatic(); }

engine::GameObject* AllModLoaderComponent::MapOf(int index) const {
  if (index < 0 || index >= static_cast<int>(listMapId.size())) return nullptr;
  return listMapId[index].map.get();
}

void AllModLoaderComponent::RememberSongCharacters(const MapData& battleMap) {
  if (rememberedSongCharacters_) return;
  rememberedSongCharacters_ = true;
  songMyPlayer_ = battleMap.myPlayer;
  songOpPlayer_ = battleMap.opPlayer;
}

void AllModLoaderComponent::ShowSongCharactersInUse(const MapData& battleMap) const {
  for (const MapData::CharacterHandle& own : {songMyPlayer_, songOpPlayer_}) {
    Character* character = own.get();
    if (!character) continue;
    const bool inUse = character == battleMap.myPlayer.get() || character == battleMap.opPlayer.get();
    character->gameObject().SetActive(inUse);
  }
}

void AllModLoaderComponent::SetCurrentMap() {
  MultiMapHost* battle = Battle();
  TimingMap* entry = GetCurrentMap();
  MapData* target = battle ? battle->MultiMapData() : nullptr;
  engine::GameObject* object = entry ? entry->map.get() : nullptr;
  if (!target || !object) return;
  engine::Log().info("All mod load map {}", entry->mapId);
  object->SetActive(true);
  RememberSongCharacters(*target);
  if (const MapData* sub = object->GetComponent<MapData>()) {
    // A side the sub-map lacks goes back to the song map's own character.
    target->myPlayer = sub->myPlayer ? sub->myPlayer : songMyPlayer_;
    target->opPlayer = sub->opPlayer ? sub->opPlayer : songOpPlayer_;
    target->partnerPlayer = sub->partnerPlayer;
    if (sub->textScoreBonusEffect) target->textScoreBonusEffect = sub->textScoreBonusEffect;
    target->tapEffect = sub->tapEffect;
    target->animCustomGameOver = sub->animCustomGameOver;
    ShowSongCharactersInUse(*target);
  } else {
    engine::Log().warn("Sub-map {} has no map data; its characters are not used", entry->mapId);
  }
  if (engine::GameObject* background = battle->MultiMapBackground()) {
    engine::Transform& t = object->transform();
    const engine::Vec3 scale = t.localScale();
    const engine::Vec3 position = t.localPosition();
    object->SetParent(background, false);
    t.SetLocalScale(scale);
    t.SetLocalPosition(position);
  }
  onStage_ = currentMapIndex;
}

bool AllModLoaderComponent::FetchPictures(const std::string& mapId) {
  if (!engine::RenderSystem::Exists()) return false;
  const std::optional<PreloadedMap> known = MapPreload::Load("maps/" + mapId);
  if (!known || known->pictures.empty()) return false;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  for (const std::string& picture : known->pictures) textures.Prefetch(picture);
  return true;
}

bool AllModLoaderComponent::PicturesIn() {
  if (!engine::RenderSystem::Exists()) return true;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  textures.AdoptPrefetched();  // within the frame's upload budget, shared with every caller
  return textures.prefetching() == 0;
}

engine::Routine AllModLoaderComponent::LoadMapPool(bool showOverlay) {
  isLoadMapDone = false;
  const int size = static_cast<int>(listMapId.size());
  if (static_cast<int>(failed_.size()) < size) failed_.resize(size, false);
  const int first = currentMapIndex;
  const int count = std::max(0, std::min(size - first, mapPoolSize));
  for (int i = 0; i < count; ++i) {
    const int index = first + i;
    if (listMapId[index].map || failed_[index]) continue;
    const std::string mapId = listMapId[index].mapId;
    auto load = engine::StartAsyncLoad<engine::ObjectTemplatePtr>(
        [path = "maps/" + mapId] { return engine::LoadResourceTemplate(path); });
    ++loadsRunning_;
    const bool fetching = FetchPictures(mapId);
    // A template load is one step: its progress is 0 until it is done, then 1.
    auto showProgress = [&] {
      if (!showOverlay) return;
      if (AlphaLoading* overlay = AlphaLoading::Existing())
        overlay->ShowCustomLoadingText(fmt::format(kProgressFormat, mapId, (load->isDone() ? 1.f : 0.f) * 100));
    };
    while (!load->isDone() || (fetching && !PicturesIn())) {
      showProgress();
      co_await engine::NextFrame{};
    }
    showProgress();  // the finished load at 100 until the next one starts
    --loadsRunning_;
    engine::GameObject* copy = load->result() ? load->result()->Instantiate() : nullptr;
    if (copy) {
      copy->SetActive(false);
      listMapId[index].map = engine::Handle<engine::GameObject>(copy);
      // A later stage waits off stage without its pixels (what it shares with the one on stage
      // aside); they are fetched back before it comes on.
      if (index != currentMapIndex) LetHiddenArtGo(*copy, MapOf(currentMapIndex));
    } else {
      failed_[index] = true;
      engine::Log().warn("Sub-map {} (entry {}): no map \"maps/{}\"; it is passed over", mapId, index, mapId);
    }
  }
  // What a stage gone left to the cache alone goes. Not before any stage was on show: the song's
  // load has fetched pictures for the parts it builds after the first pool (the notes, the
  // loading screen), which nothing holds yet.
  if (onStage_ >= 0 && engine::RenderSystem::Exists()) engine::RenderSystem::Get().textures().ReleaseUnused();
  isLoadMapDone = true;
  if (showOverlay) {
    if (AlphaLoading* overlay = AlphaLoading::Existing()) overlay->EndLoading(kFadeSeconds);
  }
}

engine::Routine AllModLoaderComponent::SwitchToNextMap() {
  isSwitchingMap = true;
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kFadeSeconds);
  co_await engine::Seconds(kFadeSeconds);
  // The next entry may still be loading: wait for it rather than take it for missing.
  engine::Until loaded([this] { return loadsRunning_ == 0; });
  co_await loaded;
  ++currentMapIndex;
  if (static_cast<int>(failed_.size()) <= currentMapIndex) failed_.resize(currentMapIndex + 1, false);
  if (GetCurrentMap() && !GetCurrentMap()->map && !failed_[currentMapIndex]) {
    // Outside the window so far (a small pool): load it now rather than pass it over.
    engine::Routine load = LoadMapPool(false);
    co_await std::move(load);
  }
  MultiMapHost* battle = Battle();
  MapData* target = battle ? battle->MultiMapData() : nullptr;
  if (!GetCurrentMap() || !GetCurrentMap()->map) {
    engine::Log().warn("Sub-map entry {} has no map; the stage stays as it is", currentMapIndex);
  } else if (target) {
    battle->MultiMapRemoveTick(*target);
    if (engine::GameObject* old = MapOf(onStage_)) {
      // The stage that goes lets its pixels go as the next shows (what the next shares with it
      // aside), whoever still holds its textures: with the next one fetched ahead, two stages are
      // never in memory past the switch.
      old->SetActive(false);
      LetHiddenArtGo(*old, GetCurrentMap()->map.get());
      engine::Engine::Get().world().Destroy(old);
    }
    onStage_ = -1;
    SetCurrentMap();
    battle->MultiMapAddTick(*target);
  }
  StartRoutine(LoadMapPool(false));
  if (AlphaLoading* overlay = AlphaLoading::Existing()) overlay->EndLoading(kFadeSeconds);
  isSwitchingMap = false;
}

void AllModLoaderComponent::Start() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kFadeSeconds);
  StartRoutine(LoadMapPool(true));
}

void AllModLoaderComponent::Update() {
  // The next stage's pixels, fetched on the texture workers, go up as they arrive.
  if (fetchingAhead_ && engine::RenderSystem::Exists()) {
    engine::TextureCache& textures = engine::RenderSystem::Get().textures();
    textures.AdoptPrefetched();
    fetchingAhead_ = textures.prefetching() > 0;
  }
  if (isSwitchingMap) return;
  MultiMapHost* battle = Battle();
  const TimingMap* next = GetNextMap();
  if (!battle || !next) return;
  if (fetchedAhead_ != currentMapIndex + 1 && battle->MultiMapSongTime() > next->time - kFetchAheadSeconds) {
    fetchedAhead_ = currentMapIndex + 1;
    if (const engine::GameObject* map = next->map.get()) fetchingAhead_ = FetchHiddenArtAhead(*map) > 0 || fetchingAhead_;
  }
  if (battle->MultiMapSongTime() <= next->time) return;
  isSwitchingMap = true;
  StartRoutine(SwitchToNextMap());
}

}  // namespace game
