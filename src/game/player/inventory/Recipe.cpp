/*
 * Fills in a recipe's entry, colours it by level and resources, and carries a making through.
 * SetInitialReferences() has to run first, as it finds the button that the other methods use.
 * Make() raises the deductions, takes the item from the pool and parks it in currentlyMadeItem;
 * PlaceMadeItem() hands it to the derived class's Place() when the delay ends or the game is
 * saved, whichever comes first.
 */
#include "game/player/inventory/Recipe.h"

#include "engine/ui/Label.h"
#include "game/items/Item_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/inventory/Player_ResourceBox.h"

namespace Tolvane {

using namespace engine;

void Recipe::SetInitialReferences(std::string_view makeButtonName) {
    makeButton = makePanel->find(makeButtonName);
    makeButton->find<Label>("TextNeedMakeLevel")->text = concat("Lv. ", NeededLevel());
    for (const auto& [name, quantity] : makeResourceTypes)
        ResourceLabel(name, "Need")->get<Label>()->text = concat(" / ", quantity);

    OnClick(makeButton, &Recipe::MobileMakeButton);
    OnClick(makePanel->find("ImageMakeInfo"), [this] { start(CoruInfomation()); });
    // The item lists are saved after this, so a save never keeps the payment without the item.
    listen(GameMaster()->EventStateSave, &Recipe::PlaceMadeItem);
}

void Recipe::onFirstFrame() {
    ChangeMakeTextColor();
}

Ref<Object> Recipe::ResourceLabel(std::string_view resourceName, std::string_view role) const {
    // For the name Wood and the role Need the path ends in ImageWood/TextWoodNeed.
    return makePanel->find(concat("Scroll View MakeResources/Viewport/Content/Image", resourceName, "/Text",
                                  resourceName, role));
}

void Recipe::ChangeMakeTextColor() const {
    Label& level = *makeButton->find<Label>("TextNeedMakeLevel");
    level.color = HasLevel() ? colors::white : colors::red;
    // The level text shows only while the level is too low and the button image only once it is
    // reached, so one takes the place of the other.
    level.object().setActive(!HasLevel());
    Show(makeButton->find("ImageButtonMakeItem"), HasLevel());
}

void Recipe::ChangeMakeCurrentTextUI(std::string_view resourceName) const {
    for (const auto& [name, quantity] : makeResourceTypes) {
        if (name != resourceName) continue;
        const int carried = playerMaster->get<Player_ResourceBox>()->Carried(name);
        Label& label = *ResourceLabel(name, "Current")->get<Label>();
        label.text = toText(carried);
        // Exactly the needed amount is enough: with 3 needed, 2 is red and 3 is yellow.
        label.color = carried < quantity ? colors::red : colors::yellow;
    }
    ChangeMakeTextColor();
}

void Recipe::Make(float delay) {
    for (const auto& [name, quantity] : makeResourceTypes)
        playerMaster->CallEventPlayerResourceDeduction(name, quantity);
    currentlyMadeItem = ObjectPooling_Item::instance->GetItemAllQueue(makeItemGo.name());
    after(seconds(delay), &Recipe::PlaceMadeItem);
}

void Recipe::PlaceMadeItem() {
    // Emptying the member as it is read lets each item be placed once. If a save has placed it
    // early, the timer from Make() finds nothing and returns.
    const Ref<Object> item = std::exchange(currentlyMadeItem, nullptr);
    if (!item) return;
    item->setActive(true);
    Place(*item);
}

Sequence Recipe::CoruInfomation() {
    const Ref<Object> makeInfoGo = object().find(concat("InfoMakeItemGo/", makeItemGo.name()));
    if (!makeInfoGo) co_return;
    makeInfoGo->setActive(true);
    co_await nextFrame();
    co_await nextFrame();
    // Switched on again in case something turned it off during the two frames of waiting.
    makeInfoGo->setActive(true);
    GameMaster()->isMakeItemInfoUIOn = true;
    makeInfoGo->get<Item_Master>()->CallEventItemInformation();
}

}  // namespace Tolvane
