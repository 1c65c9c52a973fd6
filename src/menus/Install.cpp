#include "menus/Install.h"

#include "engine/core/Engine.h"
#include "menus/intro/HomeIntro.h"

namespace game {

void InstallMenus(engine::Engine& engine) { InstallHomeIntro(engine.scenes()); }

}  // namespace game
