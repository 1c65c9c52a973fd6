/*
 * Registers scenes and templates with the engine and fills two static hooks that other layers
 * read, the banner week list and the battle's tutorial hook. Nothing is opened here; the screens
 * are built when they are asked for.
 */
#include "menus/Install.h"

#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "frame/views/OnlineViews.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/intro/HomeIntro.h"
#include "menus/story/dialog/DialogueBoxTemplate.h"
#include "menus/story/weeks/WeekClearScreen.h"
#include "menus/story/weeks/WeekSelectScreen.h"
#include "menus/tutorial/TutorialController.h"
#include "menus/tutorial/TutorialTemplates.h"
#include "platform/files/DataFolders.h"

namespace game {

void InstallMenus(engine::Engine& engine) {
  InstallHomeIntro(engine.scenes());
  freeplay::RegisterFreePlayScene(engine.scenes());
  RegisterWeekSelect(engine.scenes());
  // The banner weeks of the story list until a banner service answers with its own.
  if (BannerAds::listWeekBanner.empty())
    BannerAds::listWeekBanner = BannerAds::LoadWeekBannerFile(platform::InstalledAssetsFolder() / "promo" / "week_banners.json");
  RegisterWeekClear(engine.scenes());
  RegisterDialogueBoxTemplate(engine.templates(), platform::InstalledAssetsFolder());
  RegisterTutorialTemplates(engine.templates());
  // The battle calls the tutorial through this hook, so it needs no direct dependency on the
  // menus.
  GameController::addTutorial = AddTutorialController;
}

}  // namespace game
