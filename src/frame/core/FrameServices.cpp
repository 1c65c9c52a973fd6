#include "frame/core/FrameServices.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/FrameScreens.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/AdsManager.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/RemoteConfig.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/CharacterResource.h"

namespace game {

void StartFrameServices(engine::Engine& engine) {
  // Stage characters: a template "Characters/<id>" per generated character.
  RegisterCharacterTemplates(engine.templates(), ResourceManager::Generated());
  // Tuning values: cached ones now, remote ones when the service answers.
  engine::CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
  // Music and effects: the persistent audio manager (stored volumes applied on creation).
  AudioManager2::Instance();
  if (!LevelController::ins) engine::CreateObject("LevelController").AddComponent<InTreeLevelController>();
  // The loading screen and the fade overlay, with the interface art's loading pictures, looked
  // up when the overlay is first shown (they may still be decoding now).
  RegisterLoadingTemplates(engine.templates(), [] {
    return engine::RenderSystem::Exists() ? LoadLoadingPictures(engine::RenderSystem::Get().textures())
                                          : std::vector<engine::SpritePtr>{};
  });
  // Ads: the manager starts the networks on its first frame and keeps every kind loaded.
  AdsManager::Create();
  // Toasts: the template "Toast" (every screen has a toast holder).
  RegisterPopupTemplates(engine.templates());
  // The first screens the player sees: home and mode select.
  RegisterFrameScreens(engine.scenes());
  // Every scene name: a placeholder screen where no real one is registered (yet; one
  // registered later replaces it).
  scenes::RegisterPlaceholderScenes(engine.scenes());
}

}  // namespace game
