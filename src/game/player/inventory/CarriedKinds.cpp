/*
 * Follows the player's inventory kind by kind and moves the chosen item into the hands. A change
 * event rebuilds a kind's list and its display; a holdable kind with an empty slot then requests
 * its newest item. A request raises `EventDeactivateInventoryWeapon`, on which the empty-hand
 * component puts everything away and the holdable kinds drop their pending placements, and a
 * sequence places the item a frame later. The kinds share `currentHandItem` on the player master,
 * which tells an empty kind whether another one's item is in use.
 */
#include "game/player/inventory/CarriedKinds.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/Item_FlashLighting.h"
#include "game/player/PlayerSounds.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/StateManager.h"
#include "game/player/inventory/HandPanels.h"
#include "game/player/inventory/Player_MakeKit.h"
#include "game/ui/PanelToggles.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Player_InventoryGun);
REGISTER_COMPONENT(Player_InventoryMelee);
REGISTER_COMPONENT(Player_InventoryGrenade);
REGISTER_COMPONENT(Player_InventoryFireBomb);
REGISTER_COMPONENT(Player_InventoryBottle);
REGISTER_COMPONENT(Player_InventoryHealth);
REGISTER_COMPONENT(Player_InventoryMind);
REGISTER_COMPONENT(Player_InventoryFuse);
REGISTER_COMPONENT(Player_InventoryFlashLight);
REGISTER_COMPONENT(Player_InventoryEmptyHand);

// --- Every kind ---

void CarriedKind::onEnable() {
    const auto follow = [this] {
        UpdateInventoryListAndUI();
        OnChanged();
    };
    // Items carried before this component was enabled raise no further event, so the list is built
    // once by hand. For holdable kinds this first call may already request an item through
    // `OnChanged`.
    follow();
    listen((*playerMaster).*changed, follow);
}

void CarriedKind::UpdateInventoryListAndUI() {
    listInventory = inventoryPlayerParent->children();
    // The children of the inventory parent are the source of truth; the list is a filtered copy in
    // the same order, rebuilt whole each time, so its indices hold only until the next refresh.
    std::erase_if(listInventory, [this](const Ref<Object>& item) { return ItemKindOf(*item) != kind; });
    ShowList();
}

void CarriedKind::ShowCountOn(const Object& counter) const {
    counter.child(0)->get<Label>()->text = toText(Count());
    counter.get<Image>()->color = listInventory.empty() ? colors::gray : colors::white;
}

// --- Kinds that go into the hands ---

void HoldableKind::onEnable() {
    CarriedKind::onEnable();
    listen((*playerMaster).*handsEmpty, &HoldableKind::ClearHands);
    // Every request begins with this event, so of two in one frame the newer wins.
    listen(playerMaster->EventDeactivateInventoryWeapon, [this] { placement.stop(); });
}

void HoldableKind::CheckIfHandsEmpty() {
    // A filled slot blocks the jump even when its item has been put away. With a gun in hand, the
    // first grenade picked up replaces it, but a second one changes nothing while the grenade slot
    // is still filled.
    if (currentlyHeld) return;
    if (listInventory.empty()) {
        FallBackToFists();
    } else {
        TakeNewestIntoHands();
    }
}

void HoldableKind::FallBackToFists() const {
    // A kind can run empty while another kind's item is in the hands; without this test its change
    // event would bring up the fists beside that item.
    if (!playerMaster->currentHandItem) playerMaster->CallEventActivateFist();
}

void HoldableKind::TakeNewestIntoHands() {
    TakeIntoHands(ItemAt(listInventory, Count() - 1));
}

void HoldableKind::TakeIntoHands(Ref<Object> item) {
    // Returning before the event leaves the hands as they are when there is nothing to take.
    if (!item) return;
    // The event must come before the start: this kind listens to it too, and would otherwise stop
    // the placement it has just begun.
    playerMaster->CallEventDeactivateInventoryWeapon();
    placement = start(PlaceInHands(item));
}

Sequence HoldableKind::PlaceInHands(Ref<Object> item) {
    co_await nextFrame();
    // The item may have left the inventory during the frame's wait. The request has already
    // emptied the hands by then, so the fists step in.
    if (!IsHeldBy(item, inventoryPlayerParent)) {
        FallBackToFists();
        co_return;
    }
    playerMaster->CallEventDeactivateFist();
    currentlyHeld = item;
    item->setActive(true);
    Item_Master& itemMaster = *item->get<Item_Master>();
    itemMaster.isWeaponUpdate = true;
    itemMaster.CallEventSetHandIk();
    playerMaster->currentHandItem = item;
    // By now both the kind's slot and the shared `currentHandItem` name the item, so an override
    // can rely on them.
    OnPlaced();
}

void HoldableKind::CloseWeaponPanel() const {
    OnGameManager<GameManager_ToggleInventoryWeaponUI>()->Close();
}

// --- Weapons ---

void WeaponKind::onEnable() {
    HoldableKind::onEnable();
    listen((*playerMaster).*weapons.quickChange, &WeaponKind::ActivateInventory);
    // This refreshes the list without `OnChanged`, so toggling the panel does not itself pull a
    // weapon into the hands.
    listen(GameMaster()->EventInventoryWeaponUIToggle, &WeaponKind::UpdateInventoryListAndUI);
}

void WeaponKind::ShowList() {
    if (listInventory.empty()) (*playerMaster).*weapons.currentNum = 0;
    Object& content =
        *FindUI(concat("CanvasInventoryWeapon/", weapons.panel, "/Scroll View/Viewport/Content"));
    // A row passes its index into `listInventory`, so rows and list have to be rebuilt together,
    // as `UpdateInventoryListAndUI` does.
    FillItemRows(*this, uiButton, content, listInventory, [this](int index) {
        ActivateInventory(index);
        CloseWeaponPanel();
    });
    for (const Ref<Object>& row : content.children()) row->find("TextInvenWeight")->setActive(false);
}

void WeaponKind::ActivateInventory(int index) {
    const Ref<Object> weapon = ItemAt(listInventory, index);
    // An index without a weapon leaves the remembered number alone, as it leaves the hands.
    if (weapon) (*playerMaster).*weapons.currentNum = index;
    TakeIntoHands(weapon);
}

Player_InventoryGun::Player_InventoryGun()
    : WeaponKind({ItemKind::Gun, &Player_Master::EventInventoryGunChanged, &Player_Master::EventHandsGunEmpty,
                  &Player_Master::EventQuickChangeGun, &Player_Master::currentGunNum, "PanelInventoryGun"}) {}

void Player_InventoryGun::OnPlaced() {
    get<Player_CanvasQuickItem>()->ShowAutoShootUI();
}

Player_InventoryMelee::Player_InventoryMelee()
    : WeaponKind({ItemKind::Melee, &Player_Master::EventInventoryMeleeChanged,
                  &Player_Master::EventHandsMeleeEmpty, &Player_Master::EventQuickChangeMelee,
                  &Player_Master::currentMeleeNum, "PanelInventoryMelee"}) {}

// --- Throwables and recovery items ---

void CountedKind::onEnable() {
    HoldableKind::onEnable();
    OnClick(CounterButton(), &CountedKind::ActivateInventory);
}

Ref<Object> CountedKind::CounterButton() const {
    // With the name "X" on the HUD this gives "CanvasState/PanelInventoryX/ButtonInventoryX"; in
    // the weapon panel only the canvas part differs.
    return FindUI(concat(counted.onHud ? "CanvasState" : "CanvasInventoryWeapon", "/PanelInventory",
                         counted.name, "/ButtonInventory", counted.name));
}

void CountedKind::ShowList() {
    Object& button = *CounterButton();
    ShowCountOn(button);
    // A HUD button disappears with the last item, while one in the weapon panel stays and turns
    // grey.
    if (counted.onHud) button.setActive(!listInventory.empty());
    for (const Ref<Player_MakeKit>& kit : object().getAll<Player_MakeKit>()) {
        if (kit->makeItemGo.name() == counted.name) kit->ShowCarried(Count());
    }
}

void CountedKind::ActivateInventory() {
    // The HUD button can be pressed in the middle of play, so it obeys the movement stop and
    // `canAction`. The panel's button skips both tests and closes the panel instead.
    if (!counted.onHud) {
        TakeNewestIntoHands();
        CloseWeaponPanel();
    } else if (!GameMaster()->isMoveStop && get<Kestrune::StateManager>()->canAction) {
        TakeNewestIntoHands();
    }
}

Player_InventoryGrenade::Player_InventoryGrenade()
    : CountedKind({ItemKind::Grenade, &Player_Master::EventInventoryGrenadeChanged,
                   &Player_Master::EventHandsGrenadeEmpty, itemNames::Grenade}) {}

Player_InventoryFireBomb::Player_InventoryFireBomb()
    : CountedKind({ItemKind::FireBomb, &Player_Master::EventInventoryFireBombChanged,
                   &Player_Master::EventHandsFireBombEmpty, itemNames::FireBomb}) {}

Player_InventoryBottle::Player_InventoryBottle()
    : CountedKind({ItemKind::Bottle, &Player_Master::EventInventoryBottleChanged,
                   &Player_Master::EventHandsBottleEmpty, itemNames::Bottle}) {}

Player_InventoryHealth::Player_InventoryHealth()
    : CountedKind({ItemKind::Health, &Player_Master::EventInventoryHealthChanged,
                   &Player_Master::EventHandsHealthEmpty, tags::Health, true}) {}

Player_InventoryMind::Player_InventoryMind()
    : CountedKind({ItemKind::Mind, &Player_Master::EventInventoryMindChanged,
                   &Player_Master::EventHandsMindEmpty, tags::Mind, true}) {}

// --- Fuses ---

Player_InventoryFuse::Player_InventoryFuse()
    : CarriedKind(ItemKind::Fuse, &Player_Master::EventInventoryFuseChanged) {}

void Player_InventoryFuse::ShowList() {
    // The count and the flag are copied to the player master, so they change only when the list is
    // shown again.
    playerMaster->fuseNum = Count();
    playerMaster->hasFuse = !listInventory.empty();
    ShowCountOn(*FindUI("CanvasAirCleanerCheck/PanelUseFuse/ImageFuse"));
}

void Player_InventoryFuse::QuickDeleteFuse(int currentfuseNum) {
    // The index is resolved now, not after the wait, so a list rebuilt in between cannot shift it
    // onto another fuse.
    start(CoruDeleteFuse(ItemAt(listInventory, currentfuseNum)));
}

Sequence Player_InventoryFuse::CoruDeleteFuse(Ref<Object> fuse) {
    co_await nextFrame();
    if (!IsHeldBy(fuse, inventoryPlayerParent)) co_return;
    fuse->setActive(true);
    fuse->get<Item_Master>()->Release();
    // Destruction waits a frame after the release, so whatever reacts to the release in that frame
    // still finds the fuse.
    co_await nextFrame();
    fuse->destroy();
}

// --- Flashlights ---

Player_InventoryFlashLight::Player_InventoryFlashLight()
    : CarriedKind(ItemKind::FlashLight, &Player_Master::EventInventoryFlashLightChanged) {}

void Player_InventoryFlashLight::onEnable() {
    CarriedKind::onEnable();
    OnClick("CanvasState/PanelFlashLight/ButtonFlashLight",
            &Player_InventoryFlashLight::MobileFlashLightButton);
}

void Player_InventoryFlashLight::ShowList() {
    constexpr float kPanelAlpha = 0.8f;
    playerMaster->flashLightNum = Count();
    playerMaster->hasFlashLight = !listInventory.empty();
    Object& panel = *FindUI("CanvasState/PanelFlashLight");
    panel.find<Label>("TextFlashLight")->text = toText(Count());
    panel.get<Image>()->color = flashLightAlpha.withAlpha(kPanelAlpha);
    panel.setActive(playerMaster->hasFlashLight);
    // The first flashlight is the one the button switches, so its battery is the one shown.
    if (playerMaster->hasFlashLight) listInventory.front()->get<Item_FlashLighting>()->ShowBattery();
}

void Player_InventoryFlashLight::MobileFlashLightButton() {
    if (listInventory.empty()) return;
    // Held by reference, so the flip below writes to the board itself. Without a flashlight the
    // flag stays untouched and no sound plays.
    bool& isOn = get<Kestrune::StateManager>()->isFlashLighting;
    isOn = !isOn;
    Object& flashLight = *listInventory.front();
    flashLight.setActive(isOn);
    if (isOn) {
        flashLight.get<Item_FlashLighting>()->PlayerFlashLightOn();
    } else {
        flashLight.get<Item_FlashLighting>()->PlayerFlashLightOff();
    }
    playerMaster->CallEventPlayerOnceSound(playerSounds::FlashLightSound);
}

// --- Empty hands ---

void Player_InventoryEmptyHand::onEnable() {
    DeactivateAllInventoryWeapon();
    listen(playerMaster->EventDeactivateInventoryWeapon,
           &Player_InventoryEmptyHand::DeactivateAllInventoryWeapon);
    ListenToInventory(&Player_InventoryEmptyHand::ForgetItemThatLeft);
    OnClick("CanvasInventoryWeapon/PanelInventoryFist/ButtonInventoryFist", [this] {
        ActivateInventoryFist();
        OnGameManager<GameManager_ToggleInventoryWeaponUI>()->Close();
    });
}

void Player_InventoryEmptyHand::ActivateInventoryFist() {
    // The event first cancels a placement still waiting for its frame, which would otherwise
    // replace the fists.
    playerMaster->CallEventDeactivateInventoryWeapon();
    playerMaster->CallEventActivateFist();
}

void Player_InventoryEmptyHand::DeactivateAllInventoryWeapon() {
    for (const Ref<Object>& item : inventoryPlayerParent->children()) {
        Item_Master& itemMaster = *item->get<Item_Master>();
        itemMaster.isWeaponUpdate = false;
        itemMaster.CallEventResetHandIk();
        const auto beam = item->get<Item_FlashLighting>();
        // A flashlight that is shining stays active when the hands are cleared; everything else
        // carried is switched off.
        item->setActive(beam && beam->isFlashing);
    }
    // The slowdown belongs to the gun that was held, so it goes with it.
    get<Kestrune::PlayerMovement>()->wpSpeed = 0.0f;
    playerMaster->currentHandItem = nullptr;
}

void Player_InventoryEmptyHand::ForgetItemThatLeft() {
    // `FallBackToFists` acts only while `currentHandItem` is null, so a reference to an item that
    // has left would keep the fists away.
    if (!IsHeldBy(playerMaster->currentHandItem, inventoryPlayerParent))
        playerMaster->currentHandItem = nullptr;
}

}  // namespace Tolvane
