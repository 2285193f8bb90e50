#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "game/items/Item_Master.h"

// An item is either a free body in the world or carried, without physics. Each of these components turns one
// aspect of it from the one state to the other.

namespace Tolvane {

/// Base of those that need only know which of the two states applies.
class ItemStateComponent : public ItemComponent {
protected:
    virtual void SetCarried(bool carried) = 0;

    void onEnable() override;
    /// An item may start out under the player.
    void onFirstFrame() override;
};

class Item_Colliders : public ItemStateComponent {
public:
    std::optional<engine::PhysicsMaterial> myPhysicMaterial;  ///< given to them in the world
    FIELDS(myPhysicMaterial)

private:
    void SetCarried(bool carried) override;
};

class Item_Rigidbodies : public ItemStateComponent {
public:
    /// Newton seconds that tip it sideways as it is let go, so that a weapon does not land on end.
    float tipOver = 0.0f;
    FIELDS(tipOver)

private:
    void SetCarried(bool carried) override;
};

class Item_SetLayer : public ItemStateComponent {
public:
    std::string itemThrowLayer{layers::Item};
    std::string itemPickupLayer{layers::Carried};
    FIELDS(itemThrowLayer, itemPickupLayer)

private:
    void SetCarried(bool carried) override;
};

/// Where the item sits in the player's hand.
class Item_SetPosition : public ItemStateComponent {
public:
    engine::Vec3 itemLocalPosition = engine::kZero;
    FIELDS(itemLocalPosition)

private:
    void SetCarried(bool carried) override;
};

class Item_SetRotation : public ItemStateComponent {
public:
    engine::Quat itemLocalRotation = engine::kNoRotation;
    FIELDS(itemLocalRotation)

private:
    void SetCarried(bool carried) override;
};

/// Repaints the renderer on the item's own object, if it has one, while the item is carried.
class Item_Transparency : public ItemStateComponent {
public:
    engine::Asset<engine::Material> transparentMat;
    FIELDS(transparentMat)

private:
    void onCreate() override;
    void SetCarried(bool carried) override;

    engine::Asset<engine::Material> primaryMat;
};

/// Runs the item's own animator only while the item is carried.
class Item_Animator : public ItemStateComponent {
    void SetCarried(bool carried) override;
};

/// Freezes an item that was once carried when it has come to rest in the world.
class Item_ConvexMeshManagement : public ItemComponent {
public:
    bool isSettled = true;
    float checkRate = 0.2f;  ///< seconds
    FIELDS(isSettled, checkRate)

private:
    void onEnable() override;
    void onUpdate() override { CheckIfIHaveSettled(); }
    void CheckIfIHaveSettled();

    float nextCheck = 0.0f;
};

/// Puts out the highlight of an item that is picked up, and shows its child "Effect" only in the hands.
class Item_DetectingFx : public ItemComponent {
public:
    engine::Ref<engine::Object> effectGo;
    FIELDS(effectGo)

private:
    void onEnable() override;
    void CheckDetectingFxOff();
    void CheckEffectOn();
    void CheckEffectOff();
};

class Item_Sounds : public ItemComponent {
public:
    float defaultVolume = 0.5f;  ///< of `throwSound`
    engine::Clip throwSound;
    std::vector<engine::Clip> pickupAudioClips;
    std::vector<engine::Clip> sellAudioClips;
    FIELDS(defaultVolume, throwSound, pickupAudioClips, sellAudioClips)

private:
    void onEnable() override;
    void PlayThrowSound();
    void PlayItemSoundAction();
    void PlayItemSoundSell();
};

/// Plays one of the clips, if there are any, where the component is.
void PlayOneOf(const engine::Component& source, const std::vector<engine::Clip>& clips, float volume);

}  // namespace Tolvane
