// The two house banner slots the screens place (BannerAds, OnlineViews.h):
//  - BuildHomePromotion: "home-fullscreen", over the whole home screen on a canvas of its
//    own: a dimmed backdrop, a card with the background picture, the picture and the text
//    (the card opens the link), and a round close button at the card's corner.
//  - BuildResultBanner: a promotion strip of the result screen; its id is set by the panel
//    ("result-" + the week's singer). Place it like any rectangle.
// Both start hidden: only a record found for the slot shows them.
#pragma once

#include <string>

namespace engine { class GameObject; }

namespace game {

class BannerAds;
namespace screens { class ScreenArt; }

BannerAds& BuildHomePromotion(engine::GameObject& canvas, const screens::ScreenArt& art);
BannerAds& BuildResultBanner(engine::GameObject& parent, const screens::ScreenArt& art);

}  // namespace game
