#pragma once

#include "game/items/Item_Master.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tolvane {

/// An item's wear. At 0 the item leaves the player and goes back to its pool.
class Item_Durability : public ItemComponent {
public:
    float currentDurability = 100.0f;  ///< 0 to 100; read from the stats whenever the item is switched on
    engine::Ref<engine::Label> durabilityText;
    engine::Ref<engine::Image> durabilityImage;  ///< the bar on the item's canvas
    FIELDS(currentDurability, durabilityText, durabilityImage)

    void DeductDurability(float durabilityChange);
    void IncreaseDurability(float durabilityChange);
    void RespawnDurability();

private:
    void onCreate() override;
    void onEnable() override;

    void SetItemInfoDurability(float durability);
    void SetDurabilityUI() const;
    void BreakIfWornOut();
    engine::Sequence CoruDurabilityDestroyed();

    engine::SequenceHandle breaking;
};

}  // namespace Tolvane
