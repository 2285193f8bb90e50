/*
 * Rebuilds or empties the list of nearby items when the inventory, the farming panel or a moved
 * item announces a change. CheckFarmingBool() chooses between FarmingOn() and FarmingOff(), which
 * both write the list inside Player_ChangeFarmingItem and raise the farming event only after that.
 */
#include "game/player/senses/Player_DetectFarming.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/core/ItemKind.h"
#include "game/player/inventory/ExchangeScreens.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_DetectFarming);

void Player_DetectFarming::onEnable() {
    for (Event<>* changed : playerMaster->InventoryChangedEvents()) {
        listen(*changed, &Player_DetectFarming::CheckFarmingBool);
    }
    listen(GameMaster()->EventFarmingUIToggle, &Player_DetectFarming::CheckFarmingBool);
    listen(GameMaster()->EventChangeToMoveItem, &Player_DetectFarming::CheckFarmingBool);
}

void Player_DetectFarming::CheckFarmingBool() {
    // While farming is on but its panel is closed, neither branch runs and the list stays as it
    // was.
    if (!states->isFarming) {
        FarmingOff();
    } else if (GameMaster()->isFarmingItemUIOn) {
        FarmingOn();
    }
}

void Player_DetectFarming::FarmingOn() {
    auto& nearby = get<Player_ChangeFarmingItem>()->listChangeFarmingItem;
    nearby.clear();
    const auto colliders = physics().overlap(position(), farmingRange, applicableItemLayer);
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Object> item = collider->object();
        // An item may have more than one collider.
        if (ItemKindOf(*item) != ItemKind::None && std::ranges::count(nearby, item) == 0) {
            nearby.push_back(item);
        }
    }
    if (!colliders.empty()) playerMaster->CallEventFarmingItem();
}

void Player_DetectFarming::FarmingOff() {
    // Cleared before the event, so that its listeners find the list already empty.
    get<Player_ChangeFarmingItem>()->listChangeFarmingItem.clear();
    playerMaster->CallEventFarmingItem();
}

}  // namespace Tolvane
