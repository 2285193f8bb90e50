/*
 * Adds up the weight of the carried items, publishes the free weight and the full flag on
 * Player_Master, and shows the result on labels and a slider. Inventory changes, upgrades, new
 * games and loads all end in the same recalculation, so the total is never adjusted step by step.
 * While the player popup is open, it also lists the items, and a tapped row opens that item's
 * information after a short delay.
 */
#include "game/player/inventory/Player_InventoryAll.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/items/Item_Info.h"

namespace Tolvane {

using namespace engine;

namespace {

constexpr std::string_view kPopupButton = "CanvasState/PanelPlayerUIPopup/ButtonPlayerUIPopup/";
constexpr std::string_view kWeightPanel = "CanvasResource/PanelResource/PanelPlayerInventoryWeight/";
constexpr float kFlashSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(Player_InventoryAll);

void Player_InventoryAll::onCreate() {
    InventoryComponent::onCreate();
    weightSlider = FindUI<Slider>(concat(kPopupButton, "ImageWeightSlider"));
    weightFill = weightSlider->object().find<Image>("Fill Area/Fill");
    // Taken before any flash can tint the bar, as this is the colour each flash returns to.
    invenNorColor = weightFill->color;
}

void Player_InventoryAll::onEnable() {
    playerMaster->CallEventDeactivateInventoryWeapon();
    UpdateInventoryAllListAndUI();

    ListenToInventory(&Player_InventoryAll::UpdateInventoryAllListAndUI);
    listen(GameMaster()->EventResourceUIToggle, &Player_InventoryAll::UpdateInventoryAllListAndUI);
    listen(playerMaster->EventUpgradeMaxInventory, &Player_InventoryAll::ChangeMaxInventoryWeight);
    listen(playerMaster->EventInventoryFullColor, &Player_InventoryAll::CheckInventoryFullColor);
    ListenToState(&Player_InventoryAll::NewWeight, &Player_InventoryAll::SaveCurrentWeight,
                  &Player_InventoryAll::LoadCurrentWeight);
}

void Player_InventoryAll::UpdateInventoryAllListAndUI() {
    // The rows are rebuilt only while the popup is open, but the weight must follow every change.
    // The toggle event brings the list up to date when the popup opens.
    if (GameMaster()->isPlayerPopupUIOn) {
        listInventoryAll = inventoryPlayerParent->children();
        FillTabbedItemRows(*this, uiButton, *FindUI("CanvasPlayerPopup/PanelInventoryAll"), listInventoryAll,
                           [this](int index) { ActivateInventoryAllItem(index); });
    }
    UpdateInventoryAllWeight();
}

void Player_InventoryAll::UpdateInventoryAllWeight() {
    int carried = 0;
    for (const Ref<Object>& item : inventoryPlayerParent->children())
        carried += item->get<Item_Info>()->GetItemWeight();
    // Carrying 28 against a limit of 25 gives a current weight of 25, a free weight of 0 and a set
    // full flag. Exactly 25 counts as full too.
    currentWeight = std::min(carried, maxWeight);
    playerMaster->isFullWeight = carried >= maxWeight;
    playerMaster->invenCompareWeight = maxWeight - currentWeight;
    after(nextFrame(), &Player_InventoryAll::SetWeightUI);
}

void Player_InventoryAll::SetWeightUI() const {
    const auto write = [this](std::string_view parent, std::string_view name, int weight) {
        if (const auto label = FindUI<Label>(concat(parent, name))) label->text = toText(weight);
    };
    write(kWeightPanel, "PanelCurrentWeight/TextCurrentWeight", currentWeight);
    write(kWeightPanel, "PanelMaxWeight/TextMaxWeight", maxWeight);
    write(kPopupButton, "TextPopupCurrentWeight", currentWeight);
    write(kPopupButton, "TextPopupMaxWeight", maxWeight);
    // The maximum goes first, so that the value is set against the new range, such as 30 after an
    // upgrade from 25 to 50.
    weightSlider->setMaxValue(static_cast<float>(maxWeight));
    weightSlider->setValue(static_cast<float>(currentWeight));
}

void Player_InventoryAll::ActivateInventoryAllItem(int InventoryAllIndex) {
    // A second tap within the delay replaces the first, so only the last item opens.
    restart(opening, PlaceItemInHands(ItemAt(listInventoryAll, InventoryAllIndex)));
}

Sequence Player_InventoryAll::PlaceItemInHands(Ref<Object> item) {
    co_await seconds(timeToPlaceInHands);
    // The item may have been dropped or used up during the delay, and it is null if the index was
    // outside the list.
    if (!IsHeldBy(item, inventoryPlayerParent)) co_return;
    item->setActive(true);
    item->get<Item_Master>()->CallEventItemInformation();
}

void Player_InventoryAll::ChangeMaxInventoryWeight() {
    // Upgrades lead from 25 through 50 and 75 to 100, where the limit stays and the flag is set.
    maxWeight = std::min(maxWeight + kWeightPerUpgrade, kHighestMaxWeight);
    if (maxWeight == kHighestMaxWeight) playerMaster->isMaxInventory = true;
    UpdateInventoryAllWeight();
}

void Player_InventoryAll::CheckInventoryFullColor() {
    // A refusal cancels a tapped item that is still waiting to open. Restarting the flash gives a
    // repeated refusal its full time in red.
    opening.stop();
    weightFill->color = invenFullColor;
    restart(flash, ResetInventoryFullColor());
    Refuse();
}

Sequence Player_InventoryAll::ResetInventoryFullColor() {
    co_await seconds(kFlashSeconds);
    weightFill->color = invenNorColor;
}

void Player_InventoryAll::NewWeight() {
    maxWeight = kWeightPerUpgrade;
    UpdateInventoryAllWeight();
}

void Player_InventoryAll::SaveCurrentWeight() const {
    store().setInt("currentWeight", currentWeight);
    store().setInt("maxWeight", maxWeight);
}

void Player_InventoryAll::LoadCurrentWeight() {
    // A stored 0 becomes 25 and a stored 400 becomes 100. The saved current weight is not read
    // back, since it is recalculated from the items.
    maxWeight = clamp(store().getInt("maxWeight"), kWeightPerUpgrade, kHighestMaxWeight);
    UpdateInventoryAllWeight();
}

}  // namespace Tolvane
