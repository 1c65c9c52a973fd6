/*
 * Copies a weapon model's sprite onto the stand's image and sets that image's size, place, tilt
 * and stretch again for each weapon shown, so no placement carries over from the one before. The
 * description is written first and on its own, so it changes even when there is no image to fill.
 */
#include "modes/action/shooting/guns/WeaponStand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/action/shooting/guns/WeaponProperty.h"

namespace game {

void WeaponStand::Show(const engine::GameObject* weaponModel) {
  engine::ui::Image* image = picture.get();
  const engine::ui::Image* model = weaponModel ? weaponModel->GetComponent<engine::ui::Image>() : nullptr;
  const WeaponProperty* weapon = weaponModel ? weaponModel->GetComponent<WeaponProperty>() : nullptr;
  if (engine::ui::Text* text = description.get()) text->SetText(weapon ? weapon->description : std::string());
  if (!image) return;
  if (!model || !model->sprite) {
    image->sprite = nullptr;
    image->gameObject().SetActive(false);
    return;
  }
  // A stand without a holder property uses scale 1 and no offset, so the weapon's own numbers
  // apply unchanged.
  const PlayerProperty* holder = gameObject().GetComponentInChildren<PlayerProperty>(true);
  const float holderScale = holder ? holder->scale : 1.0f;
  const engine::Vec3 holderOffset = holder ? holder->offsetPosition : engine::Vec3{};
  const float scale = (weapon ? weapon->scale : 1.0f) * holderScale;
  const engine::Vec3 offset = weapon ? weapon->offsetPosition : engine::Vec3{};
  image->sprite = model->sprite;
  image->preserveAspect = true;
  image->gameObject().SetActive(true);
  engine::ui::RectTransform& rect = image->rectTransform();
  // The weapon's offset grows with the holder, while the holder's own offset is added unscaled.
  // With weapon scale 1.5 and holder scale 2, the 200 x 120 base becomes 600 x 360; a weapon
  // offset x of 10 and a holder offset x of 5 give 25.
  rect.Place({0.5f, 0.5f}, {baseSize.x * scale, baseSize.y * scale},
             {offset.x * holderScale + holderOffset.x, offset.y * holderScale + holderOffset.y});
  engine::Transform& transform = image->gameObject().transform();
  transform.SetLocalEulerAngles({0, 0, weapon ? weapon->offsetRotation.z : 0.0f});
  // This stretch multiplies the size already set on the rect.
  transform.SetLocalScale(weapon ? weapon->offsetScale : engine::Vec3{1, 1, 1});
}

}  // namespace game
