// Small reward sources for the reward tests: four heroes behind the default one (the last
// offered only by events), two partners, one opponent, two note skins behind the default one
// (one event-only), and two songs of which one has a selectable stage background.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "progression/rewards/RewardSources.h"

namespace rewardtest {

inline engine::SpritePtr Picture(float w, float h) { return engine::Sprite::Create(nullptr, {0, 0, w, h}); }

inline game::CharacterResourcePtr Character(const std::string& id, bool byAds = true) {
  auto r = std::make_shared<game::CharacterResource>();
  r->id = id;
  r->name = id;
  r->canUnlockByAds = byAds;
  r->iconSprite = Picture(120, 140);
  return r;
}

inline game::CharacterResourceCollectionPtr Collection(std::vector<game::CharacterResourcePtr> list) {
  auto c = std::make_shared<game::CharacterResourceCollection>();
  c->characterResources = std::move(list);
  return c;
}

inline game::SongPtr MakeSong(const std::string& id, const std::string& name, bool background) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = name;
  s->isSelectBackground = background;
  return s;
}

/// The sources above; `loadable` false makes every collection fail to load.
inline game::RewardSources Sources(bool loadable = true) {
  game::RewardSources s;
  s.characters = [loadable](std::string_view path) -> game::CharacterResourceCollectionPtr {
    if (!loadable) return nullptr;
    if (path == game::RewardSources::kHeroes)
      return Collection({Character("default-hero"), Character("h1"), Character("h2"), Character("h3"),
                         Character("event-hero", false)});
    if (path == game::RewardSources::kPartners) return Collection({Character("default-partner"), Character("p1")});
    if (path == game::RewardSources::kOpponents) return Collection({Character("default-op"), Character("o1")});
    return nullptr;
  };
  s.notes = [loadable]() -> std::optional<game::ListNoteResourceCollection> {
    if (!loadable) return std::nullopt;
    game::ListNoteResourceCollection c;
    c.listNotesThemeData = {{"default-note", Picture(64, 64), true},
                            {"n1", Picture(64, 64), true},
                            {"event-note", Picture(64, 64), false}};
    return c;
  };
  s.songs = [] {
    return std::vector<game::SongPtr>{MakeSong("s1", "Song One", true), MakeSong("s2", "Song Two", false)};
  };
  return s;
}

}  // namespace rewardtest
