#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/HubEvent.h"

namespace Tolvane {

/// The bench's hub, on the object tagged "Room". A scene without the bench has none.
/// A recipe goes by its class's name without "Room_Make": "Pistol".
class Room_Master : public engine::Component {
public:
    HUB_EVENT(EventMake, std::string_view /*recipe*/);  ///< its making time has passed
    HUB_EVENT(EventRoomShortRestTime);
    HUB_EVENT(EventRoomMediumRestTime);
    HUB_EVENT(EventRoomLongRestTime);
    HUB_EVENT(EventRoomSellStorage);
    HUB_EVENT(EventChangeCurrentBench, std::string_view /*resourceName*/);
    HUB_EVENT(EventRoomResourceTextChange, std::string_view /*rName*/, int /*rQuantity*/);

    bool isMakeItem = false;  ///< the bench makes one item at a time
    /// By recipe, whether the player carries what it takes. The player's resource box writes it.
    std::map<std::string, bool, std::less<>> canMake;
    FIELDS(isMakeItem, canMake)

    bool CanMake(std::string_view recipe) const;
};

}  // namespace Tolvane
