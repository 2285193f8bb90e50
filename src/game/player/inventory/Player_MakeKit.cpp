/*
 * Makes field kits in timed steps. The button checks the requirements and starts a timer, the
 * timer raises the kit's own event, and the listener for that event calls Make; Place then puts
 * the finished item in the inventory or on the ground. `isMakeKit` on Player_Master is shared by
 * all kits, so only one is in progress at a time.
 */
#include "game/player/inventory/Player_MakeKit.h"

#include "engine/scene/Register.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_Language.h"
#include "game/items/Item_Master.h"
#include "game/player/PlayerRig.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Player_MakeKitHealth);
REGISTER_COMPONENT(Player_MakeKitGrenade);
REGISTER_COMPONENT(Player_MakeKitFireBomb);

void Player_MakeKit::onEnable() {
    SetInitialReferences("ButtonMakeKit");
    listen((*playerMaster).*kit.made, [this] { Make(timeToMakeKitInInventory); });
    listen(playerMaster->EventChangeCurrentMakeKit, &Player_MakeKit::ChangeMakeCurrentTextUI);
    listen(playerMaster->EventCurrentExperienceIncrease, [this](float) { ChangeMakeTextColor(); });
}

void Player_MakeKit::ShowCarried(int count) const {
    makePanel->find<Label>("ImageMakeInfo/currentQuantity")->text = toText(count);
}

void Player_MakeKit::MobileMakeButton() {
    if (HasLevel() && !Fits()) {
        // With 3 free and 4 needed the message is the "few" one; the "full" one needs the full
        // flag.
        Refuse(playerMaster->isFullWeight ? Texts().TextFunctionInvenFull : Texts().TextFunctionInvenFew);
        playerMaster->CallEventInventoryFullColor();
        return;
    }
    if (!HasLevel() || !CanMakeFlag() || playerMaster->isMakeKit) {
        Refuse();
        return;
    }
    // The speed is a factor on the time, so 0.5 halves it.
    const float makingTime = timeToMakingKit * playerMaster->makingSpeed;
    PlayGameSound(gameSounds::MakeKit);
    GameMaster()->CallEventMakingItem(makingTime);
    after(seconds(makingTime), [this] { ((*playerMaster).*kit.made).raise(); });
    playerMaster->isMakeKit = true;
}

void Player_MakeKit::Place(Object& item) {
    constexpr float kDropHeight = 1.0f;
    playerMaster->isMakeKit = false;
    Item_Master& itemMaster = *item.get<Item_Master>();
    if (Fits()) itemMaster.CallEventMoveAction(inventoryPlayerParent);
    // Room may have run out while the kit was being made, so the item's actual parent decides
    // whether it is dropped.
    if (IsHeldBy(item, inventoryPlayerParent)) return;

    item.setPosition(flat(object().find(playerRig::PunchiPosition)->position()) + kUp * kDropHeight);
    itemMaster.Release();
}

}  // namespace Tolvane
