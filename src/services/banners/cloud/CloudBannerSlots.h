// Where the cloud promotions show, and the parts of their slots:
//  - Home (InstallCloudBanners, a scene extension of "Home" that runs after the frame's
//    builder and the home intro): a CloudAdsBannerController with three slots:
//      full-screen: a dimmed layer with a card (background, picture, text; the card opens the
//        link), a close button and previous / next at the card's sides, under the home
//        intro's video and the quit question;
//      home: a strip (picture at the left, text, previous / next at the ends) in the home
//        screen's "AboveBanner" layer, above "Tap to start" and the version label, so the ad
//        banner lifts it with them;
//      force-update: a plate at the top of the screen asking to update (a tap opens the link).
//  - Support panel (AddSupportCloudBanner): a controller with only the support slot, a strip
//    filling the panel's "SupportBannerSlot".
// Every slot starts hidden and shows only a banner it was given: an empty or hidden slot
// leaves nothing on screen.
#pragma once

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class CloudAdsBannerController;
namespace popups { class PopupKit; }

/// Adds the home slots and their controller to a home scene being built; null (logged) when
/// the scene has no screen canvas.
CloudAdsBannerController* BuildHomeCloudBanners(engine::Scene& scene);

/// Extends "Home" with BuildHomeCloudBanners.
void InstallCloudBanners(engine::SceneManager& scenes);

/// Puts the support slot and its controller into `slot` (a rectangle of the support panel).
CloudAdsBannerController& AddSupportCloudBanner(engine::GameObject& slot, const popups::PopupKit& kit);

}  // namespace game
