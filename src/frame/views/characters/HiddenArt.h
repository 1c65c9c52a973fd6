// LetHiddenArtGo: a stage object taken off for good or for a while (a character a swap replaced,
// a sequence's portrait once it played) keeps its sprites, animator and icons, so it comes back
// as it left; only the pixels of the textures it alone draws with are let go (TextureCache::
// Evict). Whatever draws one of them next fetches it back on that frame (see Texture), so a
// character swapped back shows on its first frame.
//
// A texture is kept when any active object draws with it (sprite renderers, animators' clips,
// interface images, characters' icons) or when `keep` (an object about to show) does. Main thread
// only; nothing without a render system.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
class GameObject;
}

namespace game {

/// Lets go the pixels of the textures `hidden` and its children draw with that nothing shown
/// (and not `keep`) uses; returns how many textures let go.
std::size_t LetHiddenArtGo(engine::GameObject& hidden, const engine::GameObject* keep = nullptr);
/// The same, keeping what each of `keep` draws with and the pictures `keepPictures` names (by
/// the names they are asked for: a dialogue's portraits, taken by name as its rows show).
std::size_t LetHiddenArtGo(engine::GameObject& hidden, const std::vector<const engine::GameObject*>& keep,
                           const std::vector<std::string>& keepPictures);

/// The textures `object` and its children draw with now, shown or not: taken before something
/// replaces what they wear (a costume change), for LetArtGoUnlessShown after it.
std::vector<engine::TexturePtr> ArtDrawnBy(const engine::GameObject& object);

/// Lets go the pixels of those of `textures` that nothing shown draws with; returns how many.
std::size_t LetArtGoUnlessShown(const std::vector<engine::TexturePtr>& textures);

/// Starts decoding, on the texture cache's workers, the pixels `object` and its children let go,
/// for an object about to show (taken by the cache's AdoptPrefetched); returns how many.
std::size_t FetchHiddenArtAhead(const engine::GameObject& object);

}  // namespace game
