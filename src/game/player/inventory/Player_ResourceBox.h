#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/player/inventory/InventoryComponent.h"

namespace Tolvane {

class Recipe;
class Room_Master;

/// Counts the crafting resources that the player carries, and says after every change what can be made.
class Player_ResourceBox : public InventoryComponent {
public:
    struct ResourceTypes {
        std::string resourceName;  ///< also its key in the store and the name of its row in the resource bar
        int resourceCurrentCarried = 0;
        FIELDS(resourceName, resourceCurrentCarried)
    };

    std::vector<ResourceTypes> typesOfPlayerResource;
    FIELDS(typesOfPlayerResource)

    /// 0 for a name that is no resource.
    int Carried(std::string_view resourceName) const;

private:
    void onEnable() override;
    void onFirstFrame() override;
    void SetInitialReferences();

    void IncreaseResource(std::string_view resourceName, int quantity) { Change(resourceName, quantity); }
    void DeductionResource(std::string_view resourceName, int quantity) {
        Change(resourceName, -std::int64_t{quantity});
    }
    /// Loses the whole quantity or nothing.
    void DropResource(std::string_view resourceName, int quantity);
    void Change(std::string_view resourceName, std::int64_t amount);
    void SetResourceUI();
    void CheckCanMakeKit();
    bool Covers(const Recipe& recipe) const;

    void NewResourceBox();
    void SaveCurrentResourceBox() const;
    void LoadCurrentResourceBox();

    engine::Ref<Room_Master> roomMaster;
    engine::Ref<engine::Object> roomBench;
};

}  // namespace Tolvane
