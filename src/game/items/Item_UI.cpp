/*
 * Shows a held item's canvas, the information panel that describes an item and offers to drop or
 * sell it, and a gun's ammunition count. ToggleInformation rebuilds the shared panel's buttons and
 * sheet from the item, then flips the panel's visibility; the Close button goes through the same
 * RecallItemInformation. That call switches off an item that is neither held nor a lit flashlight,
 * so the drop and sell actions switch it on again before raising their events. Both first check
 * that the item is still in a place it can be dropped or sold from.
 */
#include "game/items/Item_UI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Hotkey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager_Language.h"
#include "game/core/ItemKind.h"
#include "game/items/Item_FlashLighting.h"
#include "game/items/Item_Info.h"
#include "game/items/guns/Gun_Master.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Item_UI);
REGISTER_COMPONENT(ItemInformationPanel);
REGISTER_COMPONENT(Item_AmmoUI);

namespace {

constexpr std::string_view kPanel = "CanvasItemInformation";
constexpr std::string_view kSheetList = "PanelInformation/Scroll View Information/Viewport/Content";
constexpr std::string_view kButtonList = "PanelInformation/Scroll View Close Button/Viewport/Content";
constexpr std::string_view kAmmoField = "CanvasItemInfo/PanelItemAmmo/InputFieldCurrentAmmo";
constexpr std::string_view kIconField = "CanvasItemInfo/PanelItemAmmo/InputFieldCarriedAmmo";
constexpr float kMaxDamage = 100.0f;

// Destroys the previous item's entries, so rows and buttons do not pile up on the shared panel.
Ref<Object> Emptied(Ref<Object> list) {
    for (const auto& child : list->children()) child->destroy();
    return list;
}

// The stat is part of two names: "Damage" shows PanelInfoDamage and sets SliderInfoDamage inside
// it.
void ShowSlider(const Object& stats, std::string_view stat, float maxValue, float value) {
    const auto panel = stats.find(concat("PanelInfo", stat));
    panel->setActive(true);
    const auto slider = panel->find<Slider>(concat("SliderInfo", stat));
    slider->setMaxValue(maxValue);
    slider->setValue(value);
}

/// Empty for the kinds that show sliders.
std::string_view FunctionOf(const Object& item, const GameManager_Language& texts) {
    switch (ItemKindOf(item)) {
        case ItemKind::Health: return texts.TextFunctionHealth;
        case ItemKind::Mind: return texts.TextFunctionMind;
        case ItemKind::Fuse: return texts.TextFunctionFuse;
        case ItemKind::FlashLight: return texts.TextFunctionFlashLight;
        default: return {};
    }
}

}  // namespace

void Item_UI::onCreate() {
    // Sets itemMaster, which onEnable and the handlers use.
    ItemComponent::onCreate();
    if (!myUI) myUI = object().find("CanvasItemInfo");
}

void Item_UI::onEnable() {
    listen(itemMaster->EventObjectPickup, &Item_UI::EnableMyUI);
    listen(itemMaster->EventSetHandIk, &Item_UI::EnableMyUI);
    listen(itemMaster->EventObjectThrow, &Item_UI::DisableMyUI);
    listen(itemMaster->EventResetHandIk, &Item_UI::DisableMyUI);
    listen(itemMaster->EventItemInformation, &Item_UI::ToggleInformation);
    OnClick(object().find("CanvasItemInfo/ButtonDropItem"), &Item_UI::DropItemButton);
}

void Item_UI::EnableMyUI() {
    const auto game = GameMaster();
    // An item picked up without going into the hands, or during a pause, a movement stop or an
    // exit, leaves the canvas as it is.
    if (itemMaster->isWeaponUpdate && !game->isPaused && !game->isMoveStop && !game->isExiting)
        Show(myUI, true);
}

void Item_UI::DisableMyUI() {
    Show(myUI, false);
}

void Item_UI::ToggleInformation() {
    if (!FindUI(kPanel)) return;
    // Filled before the flip, and before RecallItemInformation clears isMakeItemInfoUIOn, which
    // decides here whether Drop or Sell is offered.
    ConnectItemInformation();
    RecallItemInformation();
}

void Item_UI::ConnectItemInformation() {
    const auto panel = FindUI(kPanel);
    const auto closeUIParent = Emptied(panel->find(kButtonList));
    AddButton(closeUIParent, "Close", &Item_UI::RecallItemInformation)->get<Hotkey>()->key = "Escape";
    if (!GameMaster()->isMakeItemInfoUIOn) {
        if (itemMaster->isOnPlayer) {
            AddButton(closeUIParent, "Drop", &Item_UI::DropItemInformation);
        } else {
            AddButton(closeUIParent, "Sell", &Item_UI::SellItemInformation);
        }
    }
    FillSheet(*instantiate(uiInfo, Emptied(panel->find(kSheetList))));
}

Ref<Object> Item_UI::AddButton(Ref<Object> parent, std::string_view text, void (Item_UI::*action)()) {
    const auto button = instantiate(uiButton, parent);
    button->find<Label>("TextAmmo")->text = text;
    // Not listen(): the item is switched off for as long as its panel is open.
    button->get<Button>()->clicked.subscribe(this, action);
    return button;
}

void Item_UI::FillSheet(const Object& sheet) const {
    const Item_Info& itemInfo = *get<Item_Info>();
    sheet.find<Label>("TextInfoName")->text = itemInfo.GetItemInfoName();
    Label& title = *sheet.find<Label>("TextInfoTitle");
    // The item's name is part of the text key: "Axe" looks up "TitleAxe".
    title.text = Texts().Text(concat("Title", itemInfo.GetItemInfoName()));
    title.font = Texts().CheckTempFont();
    sheet.find<Label>("TextInfoWeight")->text = toText(itemInfo.GetItemWeight());
    sheet.find<Image>("ImageInformation")->sprite = itemInfo.GetItemImage()->sprite;
    sheet.find("PanelSellResource")->setActive(!itemMaster->isOnPlayer);
    sheet.find<Label>("PanelSellResource/TextSellResource")->text = toText(itemInfo.GetItemSellPrice());
    FillStats(*sheet.find("Scroll View Information/Viewport/Content"));
}

void Item_UI::FillStats(const Object& stats) const {
    const Item_Info& itemInfo = *get<Item_Info>();
    const bool isGun = object().hasTag(tags::Gun);
    const bool isMelee = object().hasTag(tags::Melee);
    if (isGun || isMelee || object().hasTag(tags::Grenade)) {
        // Uses the multiplied damage: infoDamage 20 with multiDamage 3 puts the slider at 60 of
        // 100.
        ShowSlider(stats, "Damage", kMaxDamage, static_cast<float>(itemInfo.GetItemInfoDamage()));
    }
    if (isGun) {
        // Both figures are turned round so that a fuller bar is better: recoil 3 out of 10 shows
        // as 7, and 0.5 seconds between shots out of 2 as 1.5.
        ShowSlider(stats, "Accuracy", itemInfo.maxAccuracy, itemInfo.GetItemAccuracy());
        ShowSlider(stats, "FireRate", itemInfo.maxFireRate, itemInfo.GetItemPastFireRate());
    }
    // Shows how little a strike costs, not the durability left: with deductDurability 2 the slider
    // stands at 8 of 10.
    if (isMelee)
        ShowSlider(stats, "Durability", itemInfo.maxStaminaDurability, itemInfo.GetStaminaDurability());

    if (const std::string_view function = FunctionOf(object(), Texts()); !function.empty()) {
        stats.find("PanelInfoFunction")->setActive(true);
        Label& label = *stats.find<Label>("PanelInfoFunction/TextInfoFunction");
        label.font = Texts().CheckTempFont();
        label.text = function;
    }
}

void Item_UI::RecallItemInformation() {
    // Flips rather than hides, since this both opens the panel for ToggleInformation and closes it
    // for the Close button.
    Flip(FindUI(kPanel));
    GameMaster()->isMakeItemInfoUIOn = false;
    // Switched off, a lit flashlight would shine on without draining.
    const auto flashLight = get<Item_FlashLighting>();
    if (!itemMaster->isWeaponUpdate && !(flashLight && flashLight->isFlashing)) object().setActive(false);
}

void Item_UI::DropItemInformation() {
    Flip(FindUI(kPanel));
    // The panel may have outlived its item: a lit flashlight burns out while it is being looked at.
    if (!itemMaster->IsUnderPlayer()) return;
    // Handlers listen only while the item is on, and opening the panel may have switched it off.
    object().setActive(true);
    itemMaster->CallEventObjectDrop();
}

void Item_UI::SellItemInformation() {
    Flip(FindUI(kPanel));
    const Ref<Object> holder = object().parent();
    // Only an item lying directly in a room storage goes on to the sale; otherwise the click just
    // closes the panel.
    if (!holder || !holder->hasTag(tags::RoomStorage)) return;
    object().setActive(true);
    itemMaster->CallEventItemSell();
}

void ItemInformationPanel::onEnable() {
    listen(GameMaster()->EventCloseCurrentCanvas, [this] { object().setActive(false); });
}

void Item_AmmoUI::onEnable() {
    const auto gunMaster = get<Gun_Master>();
    // An item without a Gun_Master has no count to follow.
    if (!gunMaster) return;
    // Shown at once, because changes made while the item was off did not reach the listener below.
    UpdateAmmoUI(get<Item_Info>()->GetItemAmmo());
    listen(gunMaster->EventAmmoChanged, &Item_AmmoUI::UpdateAmmoUI);
}

void Item_AmmoUI::GetGunInfoImg() {
    if (const auto infoImg = object().find<Image>(kIconField))
        infoImg->sprite = get<Item_Info>()->GetItemImage()->sprite;
    // The ammunition field is for guns alone; other items keep just the icon.
    Show(object().find(kAmmoField), object().hasTag(tags::Gun));
}

void Item_AmmoUI::UpdateAmmoUI(int currentAmmo) {
    if (const auto field = object().find<Label>(concat(kAmmoField, "/TextCurrentAmmo")))
        field->text = toText(currentAmmo);
}

}  // namespace Tolvane
