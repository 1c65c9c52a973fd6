/*
 * Gives activity records their ids and refills a progress record in place.
 */
#include "frame/views/Activities.h"

#include "platform/text/Uuid.h"

namespace game {

GameActivity::GameActivity() : id(platform::NewUuidText()) {}

void GameActivity::TakeNewId() { id = platform::NewUuidText(); }

// Contexts made earlier share this session, so they see the new values too.
void PlayProgressActivity::Refill(const PlaySession& next) {
  *session = next;
  TakeNewId();
}

std::shared_ptr<PlayProgressContext> PlayProgressContext::CreateEmpty() {
  return std::make_shared<PlayProgressContext>(std::make_shared<PlaySession>());
}

}  // namespace game
