#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/player/inventory/InventoryComponent.h"

namespace Tolvane {

/// What the field kits and the bench's recipes share: an entry in a popup that shows what the item takes,
/// and a making that ends by spending that and taking the item from the pool.
///
/// Resources are tested when the button is pressed and taken when the time is up. Nothing cancels a making.
class Recipe : public InventoryComponent {
public:
    struct MakeResourceTypes {
        std::string resourceName;
        int resourceQuantity = 0;
        FIELDS(resourceName, resourceQuantity)
    };

    engine::Template makeItemGo;                       ///< its name is the item's pool key
    std::vector<MakeResourceTypes> makeResourceTypes;  ///< in the order of resources::All
    engine::Ref<engine::Object> makePanel;             ///< the entry
    FIELDS(makeItemGo, makeResourceTypes, makePanel)

protected:
    /// Wires the entry, whose make button has that name; call it in onEnable().
    void SetInitialReferences(std::string_view makeButtonName);
    void onFirstFrame() override;

    bool HasLevel() const { return playerMaster->playerLevel >= NeededLevel(); }
    void ChangeMakeTextColor() const;
    void ChangeMakeCurrentTextUI(std::string_view resourceName) const;
    /// Spends the resources and takes the item from the pool; Place() gets it `delay` seconds later.
    void Make(float delay);

private:
    virtual int NeededLevel() const = 0;
    virtual void MobileMakeButton() = 0;
    virtual void Place(engine::Object& item) = 0;

    void PlaceMadeItem();
    engine::Ref<engine::Object> ResourceLabel(std::string_view resourceName, std::string_view role) const;
    engine::Sequence CoruInfomation();

    engine::Ref<engine::Object> makeButton;
    engine::Ref<engine::Object> currentlyMadeItem;  ///< paid for and not yet placed
};

}  // namespace Tolvane
