// VideoProgressBar: a bar (a UI rectangle) that seeks its video: a press, and each drag over
// it, skips to the pointer's fraction of the bar's width times the video's length.
#pragma once

#include "battle/music/video/YoutubePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

class VideoProgressBar : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IDragHandler {
 public:
  engine::Handle<YoutubePlayer> player;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;

 private:
  void SkipTo(engine::Vec2 screen);
};

}  // namespace game
