#pragma once

#include <string>
#include <string_view>

#include "game/items/Item_Master.h"

namespace engine {
class Image;
}

namespace Tolvane {

/// An item's stats. Durability and ammunition change in play and are what the saves keep.
class Item_Info : public ItemComponent {
public:
    struct InfoTypes {
        std::string infoName;           ///< the object's name and pool key
        int infoDamage = 0;             ///< of one hit on a zombie
        int multiDamage = 0;            ///< times `infoDamage`: the damage to destructible objects
        float infoDurability = 100.0f;  ///< 0 to 100; a flashlight's battery
        float deductDurability = 0.0f;  ///< lost with each melee strike
        float staminaDurability = 0.0f;
        int maxAmmo = 0;
        int infoAmmo = 100;
        int infoWeight = 0;
        float infoGunRecoil = 0.0f;            ///< 0 to 10
        engine::Ref<engine::Image> infoImage;  ///< the icon, on the child "ImageInfo"
        int sellPrice = 0;                     ///< coins
        float infoWiggle = 0.0f;               ///< of the crosshair while shooting
        float infoFireRate = 0.0f;             ///< seconds between shots
        FIELDS(infoName, infoDamage, multiDamage, infoDurability, deductDurability, staminaDurability,
               maxAmmo, infoAmmo, infoWeight, infoGunRecoil, infoImage, sellPrice, infoWiggle, infoFireRate)
    };

    /// The scales of the information panel's sliders.
    float maxStaminaDurability = 10.0f;
    float maxAccuracy = 10.0f;
    float maxFireRate = 2.0f;

    InfoTypes infoTypes;
    FIELDS(maxStaminaDurability, maxAccuracy, maxFireRate, infoTypes)

    const std::string& GetItemInfoName() const { return infoTypes.infoName; }
    int GetItemDamage() const { return infoTypes.infoDamage; }
    int GetItemInfoDamage() const { return infoTypes.infoDamage * infoTypes.multiDamage; }
    float GetItemDurability() const { return infoTypes.infoDurability; }
    float GetDeductDurability() const { return infoTypes.deductDurability; }
    float GetStaminaDurability() const { return maxStaminaDurability - infoTypes.deductDurability; }
    int GetItemAmmo() const { return infoTypes.infoAmmo; }
    engine::Ref<engine::Image> GetItemImage() const { return infoTypes.infoImage; }
    int GetItemWeight() const { return infoTypes.infoWeight; }
    float GetItemGunRecoil() const { return infoTypes.infoGunRecoil; }
    int GetItemSellPrice() const { return infoTypes.sellPrice; }
    float GetItemWiggle() const { return infoTypes.infoWiggle; }
    float GetItemAccuracy() const { return maxAccuracy - infoTypes.infoGunRecoil; }
    float GetItemFireRate() const { return infoTypes.infoFireRate; }
    float GetItemPastFireRate() const { return maxFireRate - infoTypes.infoFireRate; }

    void SetItemName(std::string_view itemName) { infoTypes.infoName = itemName; }
    void SetItemDurability(float itemDurability) { infoTypes.infoDurability = itemDurability; }
    void SetItemAmmo(int itemAmmo) { infoTypes.infoAmmo = itemAmmo; }
    void RespawnItemAmmo() { infoTypes.infoAmmo = infoTypes.maxAmmo; }

private:
    void onEnable() override;
};

/// Gives the object and its stats the item's pool key as their name.
class Item_Name : public engine::Component {
public:
    std::string itemName;
    FIELDS(itemName)

    void SetItemInfoName();

private:
    void onEnable() override;
};

/// Gives the object the tag of its kind.
class Item_Tag : public engine::Component {
public:
    std::string itemTag;
    FIELDS(itemTag)

private:
    void onEnable() override;
};

}  // namespace Tolvane
