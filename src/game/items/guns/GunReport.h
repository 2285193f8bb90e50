#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "game/items/guns/Gun_Master.h"

// What is seen and heard of a shot at the gun itself.

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Tolvane {

/// Plays the particles below "ShootPosition/MuzzleFlashEffect" and "CartridgePosition", and shows a flame
/// gun's "ShootPosition/Flames".
class Gun_MuzzleFlash : public GunComponent {
    void onCreate() override;
    void onEnable() override;
    void PlayMuzzleFlash();
    void StopMuzzleFlash();

    engine::Ref<engine::Object> muzzleFlash;
    engine::Ref<engine::Object> flameEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> listMuzzleFlash;  ///< the cartridge's too
};

/// A flame gun loops its sound on "ShootPosition/FireBurnSound" for as long as it fires.
class Gun_Sounds : public GunComponent {
public:
    float shootVolume = 1.0f;
    engine::Clip shootSound;
    FIELDS(shootVolume, shootSound)

private:
    void onEnable() override;
    void PlayShootSound();
    void StopShootSound();

    engine::Ref<engine::AudioSource> flameSound;
};

/// Sets the trigger "Shoot" of the gun's own animator, if it has one.
class Gun_Animator : public GunComponent {
    void onEnable() override;
    void PlayShootAnimation();
};

}  // namespace Tolvane
