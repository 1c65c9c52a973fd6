/*
 * Counts how long the table has stood idle and, once kTapPause is reached, clicks a single plate
 * through Disk::OnClick; an eating, playing or opening table restarts the count from zero.
 */
#include "modes/variants/food/FoodAutoPlay.h"

#include "engine/core/Engine.h"
#include "modes/variants/food/Disk.h"
#include "modes/variants/food/FoodGameController.h"

namespace game {

void FoodAutoPlay::Update() {
  FoodGameController* c = controller.get();
  if (!c || !c->introFinished || c->isEating() || c->isPlaying() || c->currentDisk) {
    idle_ = 0;
    return;
  }
  idle_ += engine::GameTime().deltaTime;
  if (idle_ < kTapPause) return;
  idle_ = 0;
  Disk* open = nullptr;
  for (const engine::Handle<Disk>& d : c->disks) {
    Disk* disk = d.get();
    if (!disk) continue;
    if (disk->hasFood()) {
      disk->OnClick();
      return;
    }
    // The search goes on after this, since a later plate with food wins.
    if (!open && disk->canOpen()) open = disk;
  }
  if (open) open->OnClick();
}

}  // namespace game
