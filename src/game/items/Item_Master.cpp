/*
 * Relays what happens to an item: requests to take or move it are raised only after a weight
 * check, and a finished throw, pickup or move is passed on to the player's hub through a table
 * indexed by item kind. The item's own handlers run first, while isOnPlayer and isWeaponUpdate
 * still describe the state before the change; afterwards the flags and the player's lists are
 * brought up to date.
 */
#include "game/items/Item_Master.h"

#include <array>

#include "engine/scene/Register.h"
#include "game/core/ItemKind.h"
#include "game/items/Item_Info.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_Master);

namespace {

/// What the player's hub is told about one kind of item.
struct KindEvents {
    Event<> Player_Master::* inventoryChanged = nullptr;
    Event<> Player_Master::* handsEmpty = nullptr;
};

/// In the order of ItemKind; resources and unknown kinds have none.
constexpr std::array<KindEvents, kItemKindCount + 1> kKindEvents{{
    {&Player_Master::EventInventoryGunChanged, &Player_Master::EventHandsGunEmpty},
    {&Player_Master::EventInventoryMeleeChanged, &Player_Master::EventHandsMeleeEmpty},
    {&Player_Master::EventInventoryGrenadeChanged, &Player_Master::EventHandsGrenadeEmpty},
    {&Player_Master::EventInventoryFireBombChanged, &Player_Master::EventHandsFireBombEmpty},
    {&Player_Master::EventInventoryBottleChanged, &Player_Master::EventHandsBottleEmpty},
    {&Player_Master::EventInventoryHealthChanged, &Player_Master::EventHandsHealthEmpty},
    {&Player_Master::EventInventoryMindChanged, &Player_Master::EventHandsMindEmpty},
    {&Player_Master::EventInventoryFuseChanged},
    {&Player_Master::EventInventoryFlashLightChanged},
}};

// A kind without the event asked for holds a null member pointer, so a fuse leaving the hands
// raises no handsEmpty, yet still raises inventoryChanged.
void TellPlayer(const Object& item, Event<> Player_Master::* KindEvents::* which) {
    const auto event = kKindEvents.at(static_cast<std::size_t>(ItemKindOf(item))).*which;
    const auto playerMaster = GameComponent::OnPlayer<Player_Master>();
    if (event && playerMaster) ((*playerMaster).*event).raise();
}

}  // namespace

std::string_view KnockTypeOf(bool upper, bool back, bool down) {
    if (upper) return knockTypes::KnockUpper;
    if (back) return knockTypes::KnockBack;
    return down ? knockTypes::KnockDown : knockTypes::KnockUpper;
}

void Item_Master::onCreate() {
    KnockType = KnockTypeOf(hasKnockUpper, hasKnockBack, hasKnockDown);
}

bool Item_Master::IsUnderPlayer() const {
    return Player() == Ref<Object>(object().root());
}

void Item_Master::Release() {
    // Detached before the event, so handlers that call IsUnderPlayer see the item off the player
    // while isOnPlayer still tells where it came from.
    object().setParent(nullptr);
    CallEventObjectThrow();
}

bool Item_Master::PassesWeightCheck() const {
    if (object().hasTag(tags::Resource)) return true;
    const auto playerMaster = OnPlayer<Player_Master>();
    // With invenCompareWeight at 5, an item of weight 5 passes and one of 6 is refused;
    // isFullWeight refuses even a weightless item.
    if (!playerMaster->isFullWeight &&
        playerMaster->invenCompareWeight >= get<Item_Info>()->GetItemWeight()) {
        return true;
    }
    playerMaster->CallEventInventoryFullColor();
    return false;
}

void Item_Master::CallEventPickupAction(Ref<Object> tParent) {
    // Handlers are tested for first, so that an item nobody listens to shows no refusal.
    if (EventPickupAction.hasHandlers() && PassesWeightCheck()) EventPickupAction.raise(tParent);
}

void Item_Master::CallEventMoveAction(Ref<Object> tParent) {
    if (EventMoveAction.hasHandlers() && (isOnPlayer || PassesWeightCheck())) EventMoveAction.raise(tParent);
}

void Item_Master::CallEventObjectThrow() {
    EventObjectThrow.raise();
    if (isOnPlayer) {
        // Cleared only after the event, because Item_SetIk's handler reads it to tell whether the
        // item was held.
        isWeaponUpdate = false;
        TellPlayer(object(), &KindEvents::handsEmpty);
        TellPlayer(object(), &KindEvents::inventoryChanged);
    }
    CheckIfOnPlayer();
}

void Item_Master::CallEventObjectPickup() {
    EventObjectPickup.raise();
    if (!isOnPlayer) TellPlayer(object(), &KindEvents::inventoryChanged);
    CheckIfOnPlayer();
}

void Item_Master::CallEventObjectMove() {
    EventObjectMove.raise();
    if (isOnPlayer) isWeaponUpdate = false;
    if (isOnPlayer || object().hasTag(tags::Resource)) GameMaster()->CallEventChangeToMoveItem();
    // Raised for both directions, since a move can bring the item to the player or take it away.
    TellPlayer(object(), &KindEvents::inventoryChanged);
    CheckIfOnPlayer();
}

void Item_Master::CallEventObjectDrop() {
    EventObjectDrop.raise();
    CheckIfOnPlayer();
}

Sequence ItemComponent::WhileInHands(std::function<void()> step) {
    co_await nextFrame();
    while (itemMaster->isWeaponUpdate) {
        co_await nextFrame();
        // Checked again because the item may have left the hands during the wait.
        if (itemMaster->isWeaponUpdate) step();
    }
}

}  // namespace Tolvane
