#pragma once

#include "game/player/inventory/Recipe.h"

namespace Tolvane {

class Room_Master;

/// A recipe of the bench, on the object tagged "Bench". It makes its item into the storage, one making at a
/// time. The recipes differ only in their row of assets/tables/bench.yaml.
class Room_Make : public Recipe {
public:
    int makeItemLevel = 1;
    float timeToMaking = 1.0f;         ///< seconds; the making-speed upgrade does not apply at the bench
    float timeToMakeInStorage = 0.1f;  ///< seconds from the payment to the placing
    FIELDS_EXTENDING(Recipe, makeItemLevel, timeToMaking, timeToMakeInStorage)

private:
    void onEnable() override;
    int NeededLevel() const override { return makeItemLevel; }
    void MobileMakeButton() override;
    void Place(engine::Object& item) override;

    engine::Ref<Room_Master> roomMaster;
};

}  // namespace Tolvane
