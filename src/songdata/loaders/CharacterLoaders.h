// The character resources' loaders: the typical chain of a resource (its on-demand pack
// first, the pack named by the resource's id and the asset chosen by its
// assetBundleFilePath, then the resource store's "templateFolder/id"), and the bundle template
// kind "character" that a character pack's template uses:
//
//   {"kind": "character", "art": "<art id>"}   the art "chars/<art id>.png/.xml/.json" of the
//                                              bundle's folder, built like the generated cast
//
// InstallCharacterLoaders makes the character resources' routine forms (the battle's
// character routines) run the chain, and registers the kind. The log says which source
// loaded each character. Main thread only.
#pragma once

#include "frame/views/characters/CharacterResource.h"
#include "songdata/loaders/FallbackObjectLoader.h"

namespace engine {
class TemplateKinds;
}

namespace game {

/// The typical chain of `resource`, bound to `host` (null: the routine forms only).
FallbackObjectLoader CharacterLoaderChain(const CharacterResource& resource, engine::Component* host = nullptr);

/// Registers the "character" kind with `kinds`.
void RegisterCharacterTemplateKind(engine::TemplateKinds& kinds);

/// Sets CharacterResource::loaderChain and loaderCallback, and registers the kind with the shared kinds.
void InstallCharacterLoaders();

}  // namespace game
