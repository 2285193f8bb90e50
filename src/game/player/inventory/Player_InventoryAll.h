#pragma once

#include "game/player/inventory/InventoryComponent.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace Tolvane {

/// The carried weight against its limit, and the player popup's list of all carried items.
class Player_InventoryAll : public InventoryComponent {
public:
    static constexpr int kWeightPerUpgrade = 25;  ///< and the limit of a new game
    static constexpr int kHighestMaxWeight = 100;

    engine::Template uiButton;
    float timeToPlaceInHands = 0.1f;  ///< seconds from a row's tap to the item's information panel
    int currentWeight = 0;            ///< never above `maxWeight`
    int maxWeight = kWeightPerUpgrade;
    engine::Color invenFullColor = engine::colors::red;
    ItemList listInventoryAll;  ///< as of the last time the rows were built
    FIELDS(uiButton, timeToPlaceInHands, currentWeight, maxWeight, invenFullColor, listInventoryAll)

private:
    void onCreate() override;
    void onEnable() override;

    void UpdateInventoryAllListAndUI();
    void UpdateInventoryAllWeight();
    void SetWeightUI() const;
    void ActivateInventoryAllItem(int InventoryAllIndex);
    engine::Sequence PlaceItemInHands(engine::Ref<engine::Object> item);
    void ChangeMaxInventoryWeight();
    void CheckInventoryFullColor();
    engine::Sequence ResetInventoryFullColor();

    void NewWeight();
    void SaveCurrentWeight() const;
    void LoadCurrentWeight();

    engine::Ref<engine::Slider> weightSlider;
    engine::Ref<engine::Image> weightFill;
    engine::Color invenNorColor;
    engine::SequenceHandle opening;
    engine::SequenceHandle flash;
};

}  // namespace Tolvane
