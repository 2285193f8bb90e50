#pragma once

#include <array>
#include <string>

#include "game/items/Item_Master.h"

namespace Tolvane {

/// Tells the player's controller how to hold, aim and swing the item in the hands, and puts it back to bare
/// fists afterwards.
class Item_SetIk : public ItemComponent {
public:
    // The values are those that the player's animator selects its clips by.
    enum class MeleeAtkATypeEnum {
        A_Axe_R,
        A_Blunt_R,
        A_Blunt_RD,
        A_Blunt_RU,
        A_Hammer_RU,
        A_knife_RD,
        A_Punchi_L,
        A_Sword_D
    };
    friend constexpr auto enumNames(MeleeAtkATypeEnum) {
        return std::array{"A_Axe_R",     "A_Blunt_R",  "A_Blunt_RD", "A_Blunt_RU",
                          "A_Hammer_RU", "A_knife_RD", "A_Punchi_L", "A_Sword_D"};
    }
    enum class MeleeAtkBTypeEnum {
        B_Axe_L,
        B_Blunt_L,
        B_Blunt_LD,
        B_Blunt_LU,
        B_Hammer_L,
        B_knife_L,
        B_Punchi_R,
        B_Sword_LD
    };
    friend constexpr auto enumNames(MeleeAtkBTypeEnum) {
        return std::array{"B_Axe_L",    "B_Blunt_L", "B_Blunt_LD", "B_Blunt_LU",
                          "B_Hammer_L", "B_knife_L", "B_Punchi_R", "B_Sword_LD"};
    }
    enum class FinishAtkTypeEnum {
        A_Axe_R,
        A_Blunt_R,
        A_Blunt_RD,
        A_Blunt_RU,
        A_Fist_Kick_L,
        A_Hammer_RU,
        A_knife_RD,
        A_Punch_L,
        A_Sword_D,
        B_Axe_L,
        B_Blunt_L,
        B_Blunt_LD,
        B_Blunt_LU,
        B_Fist_Kick_R,
        B_Hammer_L,
        B_knife_L,
        B_Punch_R,
        B_Sword_LD
    };
    friend constexpr auto enumNames(FinishAtkTypeEnum) {
        return std::array{"A_Axe_R",     "A_Blunt_R",  "A_Blunt_RD", "A_Blunt_RU",    "A_Fist_Kick_L",
                          "A_Hammer_RU", "A_knife_RD", "A_Punch_L",  "A_Sword_D",     "B_Axe_L",
                          "B_Blunt_L",   "B_Blunt_LD", "B_Blunt_LU", "B_Fist_Kick_R", "B_Hammer_L",
                          "B_knife_L",   "B_Punch_R",  "B_Sword_LD"};
    }

    bool CheckLeftHandIk = false;  ///< the left hand stays on its target when not aiming too
    std::string weaponName;        ///< its anchor under the player's weapon holder
    std::string weaponHolderName = "WeaponHolder";
    std::string lookTargetName = "LookTarget";  ///< these two are below the anchor
    std::string rightHandTargetName = "RightHandTarget";
    std::string leftHandTargetName = "LeftHandTarget";  ///< below the item
    float setShootingPosPowX = 0.0f;  ///< see Kestrune::IKHandler for these four and the right hand's pose
    float setShootingPosPowY = 0.0f;
    float setShootingPosPowZ = 0.0f;
    float setShootingRotPow = 0.0f;
    float setRightPosX = 0.0f;
    float setRightPosY = 0.0f;
    float setRightPosZ = 0.0f;
    float setRightRotX = 0.0f;
    float setRightRotY = 0.0f;
    float setRightRotZ = 0.0f;
    float setFovShake = 0.0f;  ///< see Kestrune::InputHandler for these three
    float setAimFov = 0.0f;
    float setShakeRecoil = 0.0f;
    float setHanded = 0.0f;  ///< the animator's blends
    float setAimType = 0.0f;
    MeleeAtkATypeEnum setMeleeAtkA = MeleeAtkATypeEnum::A_Punchi_L;
    MeleeAtkBTypeEnum setMeleeAtkB = MeleeAtkBTypeEnum::B_Punchi_R;
    FinishAtkTypeEnum setFinishAtkA = FinishAtkTypeEnum::A_Fist_Kick_L;
    FinishAtkTypeEnum setFinishAtkB = FinishAtkTypeEnum::B_Fist_Kick_R;
    FIELDS(CheckLeftHandIk, weaponName, weaponHolderName, lookTargetName, rightHandTargetName,
           leftHandTargetName, setShootingPosPowX, setShootingPosPowY, setShootingPosPowZ, setShootingRotPow,
           setRightPosX, setRightPosY, setRightPosZ, setRightRotX, setRightRotY, setRightRotZ, setFovShake,
           setAimFov, setShakeRecoil, setHanded, setAimType, setMeleeAtkA, setMeleeAtkB, setFinishAtkA,
           setFinishAtkB)

    /// Only for the item in the hands. A target that another item has set stays.
    void SetHandIkTarget();
    /// Only for an item on the player. It clears the targets whoever set them.
    void ResetHandIk();

private:
    void onEnable() override;
    void onFirstFrame() override { SetHandIkTarget(); }

    void MoveHandIkSet();
    void ResetIfHeld();
    void FillEmptyTargets() const;
    void ClearTargets() const;
    void PublishCanvas(bool held) const;
};

}  // namespace Tolvane
