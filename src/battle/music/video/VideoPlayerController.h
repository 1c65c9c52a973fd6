// VideoPlayerController: marks the object that holds a screen's video (no behaviour).
#pragma once

#include "engine/core/Component.h"

namespace game {

class VideoPlayerController : public engine::Component {};

}  // namespace game
