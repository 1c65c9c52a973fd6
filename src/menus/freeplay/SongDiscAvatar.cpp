#include "menus/freeplay/SongDiscAvatar.h"

#include <algorithm>

namespace game::freeplay {

void SongDiscAvatar::Awake() { ins = engine::Handle<SongDiscAvatar>(this); }

void SongDiscAvatar::OnDestroy() {
  if (ins.get() == this) ins = nullptr;
}

engine::SpritePtr SongDiscAvatar::getAvatar(std::string_view songId) const {
  if (listAvatar.empty()) return nullptr;
  const std::size_t n = std::min(listId.size(), listAvatar.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!listId[i].empty() && songId.find(listId[i]) != std::string_view::npos) return listAvatar[i];
  return listAvatar.front();
}

}  // namespace game::freeplay
