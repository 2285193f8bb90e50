#pragma once

#include "game/core/GameComponent.h"
#include "game/player/Player_Master.h"
#include "game/player/inventory/ItemRows.h"

namespace Tolvane {

/// Base of the components that work on the carried items. Those are the children of the object tagged
/// "PlayerInventory", in the order of their arrival; all are switched off but the one in the hands and a lit
/// flashlight.
class InventoryComponent : public GameComponent {
protected:
    void onCreate() override {
        playerMaster = findTagged<Player_Master>(tags::Player);
        inventoryPlayerParent = findTagged(tags::PlayerInventory);
    }

    /// Calls back whenever an item of any kind has arrived or left.
    template <class Callback>
    void ListenToInventory(Callback callback) {
        for (engine::Event<>* changed : playerMaster->InventoryChangedEvents()) listen(*changed, callback);
    }

    engine::Ref<Player_Master> playerMaster;
    engine::Ref<engine::Object> inventoryPlayerParent;
};

}  // namespace Tolvane
