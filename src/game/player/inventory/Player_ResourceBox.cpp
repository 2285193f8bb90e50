/*
 * Holds the carried amounts and refreshes whatever depends on them after a change. Gains and
 * deductions both end in Change(), which clamps the count and calls SetResourceUI(); that writes
 * the rows, announces each resource and finishes with CheckCanMakeKit(), which tests recipes
 * through Covers() and Carried(). A drop takes a longer path: DropResource() only raises an event,
 * and the box hears that same event as a deduction.
 */
#include "game/player/inventory/Player_ResourceBox.h"

#include <limits>

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/bench/Room_Master.h"
#include "game/player/inventory/Player_MakeKit.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Player_ResourceBox);

void Player_ResourceBox::onEnable() {
    SetInitialReferences();
    listen(playerMaster->EventPickedUpResource, &Player_ResourceBox::IncreaseResource);
    listen(playerMaster->EventPlayerResourceDeduction, &Player_ResourceBox::DeductionResource);
    listen(GameMaster()->EventDropResource, &Player_ResourceBox::DeductionResource);
    listen(GameMaster()->EventCheckCanDropResource, &Player_ResourceBox::DropResource);
    ListenToState(&Player_ResourceBox::NewResourceBox, &Player_ResourceBox::SaveCurrentResourceBox,
                  &Player_ResourceBox::LoadCurrentResourceBox);
}

void Player_ResourceBox::onFirstFrame() {
    // Looks again for the room and the bench, in case either could not be found yet in onEnable().
    SetInitialReferences();
    SetResourceUI();
}

void Player_ResourceBox::SetInitialReferences() {
    roomMaster = findTagged<Room_Master>(tags::Room);
    // The tutorial takes the bench's tag away for a while; the bench is still there.
    if (const Ref<Object> bench = findTagged(tags::Bench)) roomBench = bench;
}

int Player_ResourceBox::Carried(std::string_view resourceName) const {
    const auto found = std::ranges::find(typesOfPlayerResource, resourceName, &ResourceTypes::resourceName);
    return found == typesOfPlayerResource.end() ? 0 : found->resourceCurrentCarried;
}

void Player_ResourceBox::DropResource(std::string_view resourceName, int quantity) {
    // Carrying 5, a request for 5 goes out and one for 6 does not. The count is not touched here:
    // DeductionResource() listens to this event and takes the amount off.
    if (Carried(resourceName) >= quantity) GameMaster()->CallEventDropResource(resourceName, quantity);
    SetResourceUI();
}

void Player_ResourceBox::Change(std::string_view resourceName, std::int64_t amount) {
    const auto found = std::ranges::find(typesOfPlayerResource, resourceName, &ResourceTypes::resourceName);
    if (found != typesOfPlayerResource.end()) {
        int& carried = found->resourceCurrentCarried;
        // The sum is taken in 64 bits, so a large gain cannot overflow before it is clamped. With
        // 3 carried, an amount of -5 gives 0 and not -2.
        carried = static_cast<int>(clamp<std::int64_t>(carried + amount, 0, std::numeric_limits<int>::max()));
    }
    SetResourceUI();
}

void Player_ResourceBox::SetResourceUI() {
    const Object& rows = *FindUI("CanvasResource/PanelResource/Scroll View Resource/Viewport/Content");
    for (const auto& [name, carried] : typesOfPlayerResource) {
        rows.find<Label>(concat(name, "/Text_Quantity"))->text = toText(carried);
        playerMaster->CallEventChangeCurrentMakeKit(name);
        if (roomMaster) roomMaster->CallEventChangeCurrentBench(name);
    }
    CheckCanMakeKit();
}

void Player_ResourceBox::CheckCanMakeKit() {
    for (const Ref<Player_MakeKit>& kit : object().getAll<Player_MakeKit>())
        kit->CanMakeFlag() = Covers(*kit);
    // The kits above are already up to date at this point; without a room or a bench only the
    // bench's recipes are skipped.
    if (!roomMaster || !roomBench) return;
    for (const Ref<Recipe>& recipe : roomBench->getAll<Recipe>())
        roomMaster->SetCanMake(recipe->makeItemGo.name(), Covers(*recipe));
}

bool Player_ResourceBox::Covers(const Recipe& recipe) const {
    // A recipe that lists no resources is covered. A needed name that the box does not know counts
    // as 0 carried.
    return std::ranges::all_of(recipe.makeResourceTypes, [this](const Recipe::MakeResourceTypes& need) {
        return Carried(need.resourceName) >= need.resourceQuantity;
    });
}

void Player_ResourceBox::NewResourceBox() {
    for (ResourceTypes& resource : typesOfPlayerResource) resource.resourceCurrentCarried = 0;
}

void Player_ResourceBox::SaveCurrentResourceBox() const {
    for (const auto& [name, carried] : typesOfPlayerResource) store().setInt(name, carried);
}

void Player_ResourceBox::LoadCurrentResourceBox() {
    // A negative stored number becomes 0, which keeps the same lower limit as Change().
    for (auto& [name, carried] : typesOfPlayerResource) carried = std::max(store().getInt(name), 0);
    SetResourceUI();
}

}  // namespace Tolvane
