/*
 * Shows and sounds a shot at the gun itself. Flash, sound and animation each listen to the hub's
 * EventGunInput on their own; flash and sound also stop on EventGunOutput, which matters for
 * flames that last as long as the gun fires.
 */
#include "game/items/guns/GunReport.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Register.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Gun_MuzzleFlash);
REGISTER_COMPONENT(Gun_Sounds);
REGISTER_COMPONENT(Gun_Animator);

namespace {
constexpr float kQuietestShare = 0.6f;
constexpr int kFullTurn = 360;
}  // namespace

void Gun_MuzzleFlash::onCreate() {
    // The base goes first because isFlameShoot is read through gunMaster just below.
    GunComponent::onCreate();
    muzzleFlash = object().find("ShootPosition/MuzzleFlashEffect");
    if (gunMaster->isFlameShoot) flameEffect = object().find("ShootPosition/Flames");
    // Both holders feed one list, so flash and cartridges start and stop together. A gun may lack
    // either holder.
    for (const auto& holder : {muzzleFlash, object().find("CartridgePosition")}) {
        if (!holder) continue;
        const auto systems = holder->getAllInChildren<ParticleSystem>();
        listMuzzleFlash.insert(listMuzzleFlash.end(), systems.begin(), systems.end());
    }
}

void Gun_MuzzleFlash::onEnable() {
    // The gun may have been switched off in the middle of firing, so it begins with everything
    // stopped.
    StopMuzzleFlash();
    listen(gunMaster->EventGunInput, &Gun_MuzzleFlash::PlayMuzzleFlash);
    listen(gunMaster->EventGunOutput, &Gun_MuzzleFlash::StopMuzzleFlash);
}

void Gun_MuzzleFlash::PlayMuzzleFlash() {
    // A random roll about the barrel's axis makes repeated flashes look different.
    if (muzzleFlash)
        muzzleFlash->setLocalRotation(euler(0.0f, 0.0f, static_cast<float>(random().range(0, kFullTurn))));
    for (const auto& particles : listMuzzleFlash) particles->play();
    Show(flameEffect, true);
}

void Gun_MuzzleFlash::StopMuzzleFlash() {
    for (const auto& particles : listMuzzleFlash) particles->stop();
    Show(flameEffect, false);
}

void Gun_Sounds::onEnable() {
    flameSound = object().find<AudioSource>("ShootPosition/FireBurnSound");
    listen(gunMaster->EventGunInput, &Gun_Sounds::PlayShootSound);
    listen(gunMaster->EventGunOutput, &Gun_Sounds::StopShootSound);
}

void Gun_Sounds::PlayShootSound() {
    if (gunMaster->isFlameShoot) {
        // Input that arrives while the sound is running must not start the clip over.
        if (!flameSound || flameSound->isPlaying()) return;
        flameSound->clip = shootSound;
        flameSound->play();
    } else if (gunMaster->isGunLoaded) {
        // An unloaded gun stays silent. The volume varies between 60 and 100 percent: a
        // shootVolume of 0.5 plays at 0.3 to 0.5.
        audio().playAt(shootSound, position(), random().range(kQuietestShare * shootVolume, shootVolume));
    }
}

void Gun_Sounds::StopShootSound() {
    if (flameSound) flameSound->stop();
}

void Gun_Animator::onEnable() {
    listen(gunMaster->EventGunInput, &Gun_Animator::PlayShootAnimation);
}

void Gun_Animator::PlayShootAnimation() {
    if (const auto myAnimator = get<Animator>()) myAnimator->setTrigger("Shoot");
}

}  // namespace Tolvane
