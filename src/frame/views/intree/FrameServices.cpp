#include "frame/views/intree/FrameServices.h"

#include "engine/core/Engine.h"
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
}

}  // namespace game
