/*
 * Adds picked-up ammunition to the entry of the same name, ignoring names that have none, and
 * announces the change.
 */
#include "game/player/inventory/Player_AmmoBox.h"

#include "engine/scene/Register.h"
#include "game/player/Player_Master.h"

namespace Tolvane {

REGISTER_COMPONENT(Player_AmmoBox);

void Player_AmmoBox::onEnable() {
    listen(get<Player_Master>()->EventPickedUpAmmo, &Player_AmmoBox::PickedUpAmmo);
}

void Player_AmmoBox::PickedUpAmmo(std::string_view ammoName, int quantity) {
    const auto ammo = std::ranges::find(typesOfAmmunition, ammoName, &AmmoTypes::ammoName);
    if (ammo == typesOfAmmunition.end()) return;
    // With 25 carried, a cap of 30 and 10 picked up, the count stops at 30.
    ammo->ammoCurrentCarried = std::min(ammo->ammoCurrentCarried + quantity, ammo->ammoMaxQuantity);
    get<Player_Master>()->CallEventAmmoChanged();
}

}  // namespace Tolvane
