/*
 * Forwards a button's store request to the shared game state.
 */
#include "frame/widgets/UiUtil.h"

#include "frame/state/GameStatic.h"

namespace game {

void UiUtil::OpenStore() { GameStatic::openStore(); }

}  // namespace game
