/*
 * Keeps an item's wear within 0 to 100, shows it on the item's canvas and takes the item out of
 * play when it reaches 0. Changes arrive as hub events and pass through SetItemInfoDurability,
 * which updates the field, the stats in Item_Info and the display together. The stats are the copy
 * read back when the item is switched on, so a value written to the field alone would be lost.
 */
#include "game/items/Item_Durability.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_Durability);

namespace {
constexpr float kFullDurability = 100.0f;
constexpr float kBreakStageSeconds = 0.1f;
}  // namespace

void Item_Durability::onCreate() {
    ItemComponent::onCreate();
    const auto durabilityPanel = object().find("CanvasItemInfo/PanelDurability");
    if (!durabilityPanel) return;
    durabilityImage = durabilityPanel->find<Image>("ImageDurability");
    const bool hasBar = object().hasTag(tags::Melee) || object().hasTag(tags::FlashLight);
    // The bar is for melee weapons and flashlights; on other items the images are disabled,
    // including those on hidden objects.
    for (const auto& image : durabilityPanel->getAllInChildren<Image>(Search::HiddenToo))
        image->setEnabled(hasBar);
}

void Item_Durability::onEnable() {
    // The stored value must be loaded before the test for a break, which would otherwise judge an
    // outdated one.
    SetItemInfoDurability(get<Item_Info>()->GetItemDurability());
    // A break that was cut short by switching the item off goes on now.
    BreakIfWornOut();
    listen(itemMaster->EventDurabilityDeduction, &Item_Durability::DeductDurability);
    listen(itemMaster->EventDurabilityIncrease, &Item_Durability::IncreaseDurability);
    listen(itemMaster->EventItemRespawn, &Item_Durability::RespawnDurability);
}

void Item_Durability::DeductDurability(float durabilityChange) {
    SetItemInfoDurability(currentDurability - durabilityChange);
    BreakIfWornOut();
}

void Item_Durability::IncreaseDurability(float durabilityChange) {
    SetItemInfoDurability(currentDurability + durabilityChange);
}

void Item_Durability::RespawnDurability() {
    // The pool switches an item on before it renews it, so a worn-out one has just begun to break again.
    breaking.stop();
    SetItemInfoDurability(kFullDurability);
}

void Item_Durability::SetItemInfoDurability(float durability) {
    // With 5 left, a deduction of 8 ends at 0, not -3; an increase from 98 by 5 ends at 100.
    currentDurability = engine::clamp(durability, 0.0f, kFullDurability);
    get<Item_Info>()->SetItemDurability(currentDurability);
    SetDurabilityUI();
}

void Item_Durability::SetDurabilityUI() const {
    if (durabilityText) durabilityText->text = toText(currentDurability);
    if (durabilityImage) durabilityImage->fill = currentDurability / kFullDurability;
}

void Item_Durability::BreakIfWornOut() {
    // Further deductions during a break find `breaking` set and do not start a second one.
    if (currentDurability <= 0.0f && !breaking) breaking = start(CoruDurabilityDestroyed());
}

Sequence Item_Durability::CoruDurabilityDestroyed() {
    co_await seconds(kBreakStageSeconds);
    // The item leaves the player after 0.1 s and enters the pool after about 0.2 s. A worn-out
    // flashlight goes the same way, but without the player's event for a broken item.
    itemMaster->Release();
    if (!object().hasTag(tags::FlashLight)) OnPlayer<Player_Master>()->CallEventDoneItemBroken();
    co_await seconds(kBreakStageSeconds);
    ObjectPooling_Item::instance->InsertItemAllQueue(object());
}

}  // namespace Tolvane
