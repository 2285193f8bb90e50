/*
 * Answers each fire event of the hub with one ray or one projectile, and flashes the shot marker.
 * The ray's origin was drawn when the crosshair last reported its scatter, so the rays of a burst
 * share it and differ in direction alone. What a ray meets is sorted into zombie, player or
 * anything else and passed on. A projectile is only launched here, and the scatter does not affect
 * it.
 */
#include "game/items/guns/Gun_Shoot.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/items/Hits.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/PlayerSounds.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Gun_Shoot);

namespace {
constexpr float kBurstSpread = 0.1f;
constexpr float kNearestMark = 1.5f;  ///< metres: beyond any muzzle
constexpr float kSelfHitShare = 0.1f;
}  // namespace

void Gun_Shoot::onEnable() {
    listen(gunMaster->EventGunInput, &Gun_Shoot::OpenFire);
    listen(gunMaster->EventSpeedCaptured, &Gun_Shoot::SetStartOfShootingPosition);
}

// A scatter of 0.2 puts x and y each between -0.2 and 0.2, while z stays as it was.
void Gun_Shoot::SetStartOfShootingPosition(float playerSpeed) {
    startPosition.x = random().range(-playerSpeed, playerSpeed);
    startPosition.y = random().range(-playerSpeed, playerSpeed);
}

Vec3 Gun_Shoot::SetForwardOfShootingPosition() {
    if (!gunMaster->isBurstShoot) return kZero;
    const auto stray = [this] { return random().range(-kBurstSpread, kBurstSpread); };
    return {stray(), stray(), stray()};
}

void Gun_Shoot::OpenFire() {
    const Vec3 forwardPosition = SetForwardOfShootingPosition();
    restart(marking, CoruShowShootinghair());
    if (gunMaster->isBulletShoot) {
        Launch();
        return;
    }
    const Object& camPivot = CamPivot();
    const auto hit = physics().raycast(camPivot.toWorldPoint(startPosition),
                                       camPivot.forward() + forwardPosition, range, shotLayers);
    // A gun that is not loaded still shows the marker, but its ray has no effect.
    if (hit && gunMaster->isGunLoaded) ReportHit(*hit);
}

void Gun_Shoot::Launch() {
    // The pool is asked by the template's name; if it returns nothing, there is no launch.
    const auto bullet = ObjectPooling_Bullet::instance->GetBulletAllQueue(bulletGo.name());
    if (!bullet) return;
    const Object& shootTransform = *object().find("ShootPosition");
    bullet->setPose(shootTransform.position(), lookRotation(shootTransform.forward()));
    // VelocityChange leaves mass out of account, so bulletSpeed is the speed gained.
    bullet->get<Rigidbody>()->addForce(LaunchDirection(shootTransform.position()) * bulletSpeed,
                                       ForceMode::VelocityChange);
}

// The muzzle is beside the line of sight by more than a zombie is wide, so the shot converges on the mark.
Vec3 Gun_Shoot::LaunchDirection(Vec3 muzzle) const {
    const Object& camPivot = CamPivot();
    const auto mark = physics().raycast(camPivot.position(), camPivot.forward(), range, shotLayers);
    if (!mark) return camPivot.forward();
    // A wall 0.5 metres away counts as 1.5, because an aim point level with the muzzle or behind
    // it would send the shot sideways or back.
    return normalized(camPivot.position() + camPivot.forward() * std::max(mark->distance, kNearestMark) -
                      muzzle);
}

void Gun_Shoot::ReportHit(const Hit& hit) {
    Object& target = hit.object();
    const auto playerMaster = OnPlayer<Player_Master>();
    if (target.hasTag(tags::HitBox)) {
        gunMaster->CallEventShotEnemy(hit, target);
        playerMaster->CallEventPlayerOnceSound(IsArmoured(target) ? playerSounds::EnemyDustyHitSound
                                                                  : playerSounds::EnemyGunHitSound);
    } else if (target.root().hasTag(tags::Player)) {
        // A shot that meets the player costs a tenth: 30 damage becomes 3.
        playerMaster->CallEventPlayerStartHitUpper(static_cast<float>(itemInfo->GetItemDamage()) *
                                                   kSelfHitShare);
    } else {
        gunMaster->CallEventShotDefault(hit, target);
        DamageDestructible(target, itemInfo->GetItemInfoDamage());
    }
}

Sequence Gun_Shoot::CoruShowShootinghair() {
    // A restart cuts the previous run off in mid-wait, before its own hide, so its marker is put
    // away here.
    HideShootinghair();
    shootinghair = FindUI("CanvasVirtualJoystick/PanelShootinghair");
    Show(shootinghair, true);
    co_await seconds(endWaitNum);
    HideShootinghair();
}

void Gun_Shoot::HideShootinghair() {
    // Gives up the reference as it hides, so a later call cannot hide a marker that this gun no
    // longer shows.
    Show(std::exchange(shootinghair, nullptr), false);
}

}  // namespace Tolvane
