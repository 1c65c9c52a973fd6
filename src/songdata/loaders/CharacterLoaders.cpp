/*
 * Connects character resources to the loader chain and teaches bundles to build characters. The
 * installed hooks make a new chain for each load; when its pack source delivers a template of the
 * registered kind, the builder made here assembles the character from the bundle's art.
 * Installation has to come before the first load that relies on the hooks or the kind.
 */
#include "songdata/loaders/CharacterLoaders.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/TemplateKinds.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "songdata/loaders/AssetDeliveryBundleLoader.h"
#include "songdata/loaders/ResourcesObjectLoader.h"

namespace game {

FallbackObjectLoader CharacterLoaderChain(const CharacterResource& resource, engine::Component* host) {
  FallbackObjectLoader chain = FallbackObjectLoader::Create(host);
  // Order matters: the resource store is tried only after the pack has failed.
  chain.AddLoader(std::make_shared<AssetDeliveryBundleLoader>(resource.assetBundleFilePath, resource.id))
      .AddLoader(std::make_shared<ResourcesObjectLoader>(resource.templateFolder + "/" + resource.id));
  return chain;
}

void RegisterCharacterTemplateKind(engine::TemplateKinds& kinds) {
  kinds.Register("character", [](const nlohmann::json& d, engine::AssetBundle& bundle,
                                 std::string& error) -> engine::ObjectTemplate::Builder {
    const std::string art = d.value("art", std::string{});
    if (art.empty()) {
      error = "a character template names its \"art\"";
      return {};
    }
    // The art is read at the first build, from the bundle's folder; copies share it.
    auto loaded = std::make_shared<std::optional<CharacterArt>>();
    // The folder is captured by value, so the builder does not hold on to `bundle`; `loaded` is a
    // shared pointer, so copies of the builder fill and read one slot.
    return [art, folder = bundle.folder(), loaded](engine::GameObject& object) {
      if (!*loaded) {
        if (engine::RenderSystem::Exists()) {
          engine::TextureCache cache(engine::RenderSystem::Get().device(), {folder});
          *loaded = LoadCharacterArt(cache, art);
        } else {
          // Without a render system there is no device to load textures with, so art marked
          // missing is stored instead; it fills the slot, and later builds reuse it.
          CharacterArt none;
          none.id = art;
          none.missing = true;
          *loaded = std::move(none);
        }
      }
      BuildCharacter(object, **loaded);
    };
  });
}

void InstallCharacterLoaders() {
  RegisterCharacterTemplateKind(engine::TemplateKinds::Shared());
  CharacterResource::loaderChain = [](const CharacterResource& resource, engine::GameObject* parent,
                                      std::shared_ptr<std::any> outcome) {
    // The chain is a temporary, but the returned routine holds its shared state, so the loaders
    // outlive this call.
    return CharacterLoaderChain(resource).LoadInto<Character>(std::move(outcome), parent);
  };
  CharacterResource::loaderCallback = [](const CharacterResource& resource, engine::Component& host,
                                         std::function<void(Character&)> onLoaded, std::function<void()> onFailed) {
    // The host both runs the steps and gives the parent: the character goes under the host's own
    // object.
    CharacterLoaderChain(resource, &host).Load<Character>(std::move(onLoaded), std::move(onFailed), &host.gameObject());
  };
}

}  // namespace game
