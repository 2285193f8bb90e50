#pragma once

#include "game/player/inventory/Recipe.h"

namespace Tolvane {

/// A field kit, which the player makes anywhere, one at a time, from the player popup.
class Player_MakeKit : public Recipe {
public:
    int makeKitLevel = 1;
    float timeToMakingKit = 1.0f;           ///< seconds, before Player_Master::makingSpeed
    float timeToMakeKitInInventory = 0.1f;  ///< seconds from the payment to the placing
    FIELDS_EXTENDING(Recipe, makeKitLevel, timeToMakingKit, timeToMakeKitInInventory)

    /// Its flag on the player's hub.
    bool& CanMakeFlag() const { return (*playerMaster).*kit.canMake; }
    bool Fits() const { return playerMaster->invenCompareWeight >= kit.freeWeightNeeded; }
    /// Shows how many of the kit the player carries.
    void ShowCarried(int count) const;

protected:
    struct Kit {
        bool Player_Master::* canMake;
        engine::Event<> Player_Master::* made;
        int freeWeightNeeded;
    };

    explicit Player_MakeKit(const Kit& described) : kit(described) {}

private:
    void onEnable() override;
    int NeededLevel() const override { return makeKitLevel; }
    void MobileMakeButton() override;
    void Place(engine::Object& item) override;

    Kit kit;
};

class Player_MakeKitHealth : public Player_MakeKit {
public:
    Player_MakeKitHealth()
        : Player_MakeKit(
              {&Player_Master::canMakeKitHealthSmall, &Player_Master::EventMakeKitHealthSmall, 4}) {}
};

class Player_MakeKitGrenade : public Player_MakeKit {
public:
    Player_MakeKitGrenade()
        : Player_MakeKit({&Player_Master::canMakeKitGrenade, &Player_Master::EventMakeKitGrenade, 2}) {}
};

class Player_MakeKitFireBomb : public Player_MakeKit {
public:
    Player_MakeKitFireBomb()
        : Player_MakeKit({&Player_Master::canMakeKitFireBomb, &Player_Master::EventMakeKitFireBomb, 2}) {}
};

}  // namespace Tolvane
