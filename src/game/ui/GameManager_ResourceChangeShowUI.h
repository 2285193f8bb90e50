#pragma once

#include <string_view>

#include "game/core/GameComponent.h"

namespace Tolvane {

/// Lists each gain of a resource on the HUD, and each loss on the stairs, for a little while.
class GameManager_ResourceChangeShowUI : public GameComponent {
public:
    engine::Template pickUpResourceUI;  ///< a row of either list; a kind of the UI pool
    float hideTime = 2.0f;              ///< seconds between the departures of two gains
    FIELDS(pickUpResourceUI, hideTime)

private:
    void onEnable() override;

    void PickUpShowResource(std::string_view resourceStr, int showQuantity);
    void DropShowResource(std::string_view resourceStr, int showQuantity);
    void AddRow(std::string_view panel, std::string_view resource, std::string text, engine::Color color,
                float rowSeconds);
    engine::Sequence ShowResourceHide(engine::Ref<engine::Object> list, float coruHideTime);
};

}  // namespace Tolvane
