/*
 * Pairs song ids with disc pictures held in two parallel lists. AddSongDiscs fills them from the
 * sheet's frames, getAvatar searches them, and `ins` points to the component that woke last.
 */
#include "menus/freeplay/SongDiscAvatar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"

namespace game::freeplay {

void SongDiscAvatar::Awake() { ins = engine::Handle<SongDiscAvatar>(this); }

void SongDiscAvatar::OnDestroy() {
  // A newer component may have taken `ins` over; its handle must survive this one's end.
  if (ins.get() == this) ins = nullptr;
}

// The first listed id found anywhere inside songId wins, so list order decides between overlapping
// ids. Empty ids are skipped because they would match every song. Without a match the front
// picture is used.
engine::SpritePtr SongDiscAvatar::getAvatar(std::string_view songId) const {
  if (listAvatar.empty()) return nullptr;
  const std::size_t n = std::min(listId.size(), listAvatar.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!listId[i].empty() && songId.find(listId[i]) != std::string_view::npos) return listAvatar[i];
  return listAvatar.front();
}

SongDiscAvatar& AddSongDiscs(engine::Scene& scene) {
  auto& discs = scene.Create("SongDiscAvatar").AddComponent<SongDiscAvatar>();
  if (!engine::RenderSystem::Exists()) return discs;
  const std::string sheetName = "freeplay/discs", any = "disc_any", prefix = "disc_";
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), sheetName + ".png", sheetName + ".xml");
  if (!sheet) return discs;
  if (engine::SpritePtr picture = sheet->Find(any)) {
    // Goes in first, with an empty id, so the general disc is the front picture getAvatar falls
    // back on.
    discs.listId.emplace_back();
    discs.listAvatar.push_back(std::move(picture));
  }
  for (const std::string& name : sheet->frameNames()) {
    if (name == any || name.rfind(prefix, 0) != 0) continue;
    // "disc_abc" is listed under "abc".
    discs.listId.push_back(name.substr(prefix.size()));
    discs.listAvatar.push_back(sheet->Find(name));
  }
  return discs;
}

}  // namespace game::freeplay
