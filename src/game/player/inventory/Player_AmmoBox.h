#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Tolvane {

/// Counts loose ammunition by kind, up to a cap for each. Guns never reload, so nothing draws on it.
class Player_AmmoBox : public engine::Component {
public:
    struct AmmoTypes {
        std::string ammoName;
        int ammoMaxQuantity = 0;
        int ammoCurrentCarried = 0;
        FIELDS(ammoName, ammoMaxQuantity, ammoCurrentCarried)
    };

    std::vector<AmmoTypes> typesOfAmmunition;
    FIELDS(typesOfAmmunition)

private:
    void onEnable() override;
    void PickedUpAmmo(std::string_view ammoName, int quantity);
};

}  // namespace Tolvane
