/*
 * A base for tests about what the player holds, stores and saves. Changes go through the events of
 * the game's own classes, so their handlers do the work, while the results are read back with
 * playtest commands or from the components. SetUp starts the storage floor, which the helpers rely
 * on to find the player and the manager.
 */
#pragma once

#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"
#include "game/player/inventory/Player_ResourceBox.h"

namespace test {

/// A game in the den, with ways to hand the player things.
class CarryingTest : public GameTest {
protected:
    void SetUp() override { startFloor(); }

    Tolvane::Player_Master& player() { return get<Tolvane::Player_Master>("@Player"); }
    Tolvane::GameManager_Master& hub() { return get<Tolvane::GameManager_Master>("@GameManager"); }

    /// Puts a new item under the object with that tag, whatever it weighs, and lets the hands follow.
    engine::Object& give(std::string_view name, std::string_view holderTag = tags::PlayerInventory) {
        // The pool must know the name, since its answer is used unchecked.
        engine::Object& item = *Tolvane::ObjectPooling_Item::instance->GetItemAllQueue(name);
        item.get<Tolvane::Item_Master>()->CallEventMoveRoom(world().findTagged(holderTag));
        frames(2);
        return item;
    }
    int count(std::string_view resource) {
        return get<Tolvane::Player_ResourceBox>("@Player").Carried(resource);
    }
    // The event takes a difference, not a total: with 5 carried, a wanted 3 sends -2.
    void setCount(std::string_view resource, int wanted) {
        player().CallEventPickedUpResource(resource, wanted - count(resource));
    }

    std::vector<std::string> carried() { return play("children @PlayerInventory"); }
    std::vector<std::string> stored() { return play("children @RoomStorage"); }
    std::string inHands() { return player().currentHandItem ? player().currentHandItem->name() : "fists"; }
    bool heard(std::string_view sound) {
        const std::vector<std::string> sounds = play("sounds");
        return std::ranges::find(sounds, sound) != sounds.end();
    }

    void save() {
        hub().CallEventStateSave();
        frames(1);
    }
};

}  // namespace test
