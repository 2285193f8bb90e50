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

    /// Whether the player carries what the recipe takes. The player's resource box says so.
    bool CanMake(std::string_view recipe) const;
    void SetCanMake(std::string_view recipe, bool can);

    /// FIELDS by hand, so that each recipe's flag is a field of its own: "canMakePistol".
    template <class FieldVisitor>
    void visitFields(FieldVisitor& fieldVisitor) {
        fieldVisitor("isMakeItem", isMakeItem);
        for (auto& [field, can] : canMake) fieldVisitor(field, can);
    }

private:
    std::map<std::string, bool> canMake;  ///< by field name
};

}  // namespace Tolvane
