/*
 * Turns each hit on the player into a flash strength and a direction, and sends both through the
 * binder as one ShowHit event. Strength depends on the damage alone, direction on where the
 * attacker stands relative to the player's heading. Nothing is reported until Initialize has
 * subscribed to the player's model.
 */
#include "game/hud/damage_indicator/damage_indicator.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/switchboard/hud_controller.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

std::string DamageIndicatorData::ToString() const {
  return fmt::format("Intensity: {}; Direction: {};", Intensity,
                     Direction ? std::to_string(*Direction) : "none");
}

void DamageIndicatorController::Initialize(std::shared_ptr<IPlayer> player) {
  _player = std::move(player);
  _player->Model()->OnTakeDamage.Add(this, &DamageIndicatorController::OnTakeDamage);
  _hudController->SetElementState(EHudControllerElement::DamageIndicator, true);
}

void DamageIndicatorController::OnTakeDamage(EHitType, EDamageType, EWeaponType, int damageOwnerId,
                                             int damage) {
  _binder->InvokeEvent(EDamageIndicatorLogicUnit::ShowHit,
                       DamageIndicatorData{IntensityOf(damage), SectorOf(damageOwnerId)});
}

float DamageIndicatorController::IntensityOf(int damage) {
  // The first bound above the damage wins, so the bounds must ascend. Damage of 5 is not below 5
  // and gets 0.13 from the second band; 100 or more passes them all.
  for (std::size_t band = 0; band < DamageRanges.size(); ++band) {
    if (damage < DamageRanges[band]) {
      return IntensityRates[band];
    }
  }
  return 1;
}

std::optional<int> DamageIndicatorController::SectorOf(int attackerId) const {
  const auto attacker = _charactersStorage->GetCharacterById(attackerId);
  if (!attacker || attacker == _player || !attacker->AvatarTransformPoints()) {
    return std::nullopt;
  }
  const SceneObject& self = _player->AvatarTransformPoints()->Object();
  const Vec3 way = attacker->AvatarTransformPoints()->Object().Position() - self.Position();
  const float angle = Angle(kForward, way);
  // The angle has no sign, so an attacker on the negative x side is mirrored to complete the
  // circle: 90 becomes 270.
  const float bearing = way.x < 0 ? 360 - angle : angle;
  // May come out negative: bearing 45 with heading 315 gives -6, which the view wraps to sector 2
  // when it has eight images.
  return RoundToInt((bearing - self.EulerAngles().y) / SectorAngle);
}

}  // namespace ringfall::game
