#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {
class Player_Master;
}

namespace Kestrune {

/// The board on which the controller and the rest of the game agree on what the player is doing. Others
/// write the flags; once a frame the board derives `onGround`, `canAction` and the animation blends.
class StateManager : public engine::Component {
public:
    /// An action may start. Derived once a frame, so it lags a blocking flag set within the frame.
    bool canAction = false;
    bool onGround = false;

    // --- Movement ---

    float horizontal = 0.0f;  ///< stick or keys, -1..1
    float vertical = 0.0f;
    bool walk = false;
    bool moving = false;  ///< the stick is pushed fully
    bool crouching = false;
    bool isNoise = false;  ///< running audibly
    bool isSprint = false;
    bool vaulting = false;
    bool isDodge = false;
    bool isOpenDoor = false;

    // --- Weapons ---

    bool aiming = false;
    bool actualShooting = false;  ///< for one frame with each shot
    bool autoShooting = false;
    bool isFist = false;
    bool isMelee = false;
    bool actualAttack = false;  ///< a swing, punch, finisher, down attack or throw runs
    bool NextAttack = false;    ///< the combo's second swing comes next
    bool meleeHitBox = false;   ///< the blow's hit window is open
    bool finished = false;      ///< a finishing blow runs
    bool isBrokenWeapon = false;
    bool isFlashLighting = false;

    // --- Being hit, holding and being held ---

    bool hitUpper = false;
    bool hitBody = false;
    bool breathHit = false;      ///< coughing in full fog
    bool chokeLoop = false;      ///< the player chokes a zombie
    bool strangledLoop = false;  ///< a zombie strangles the player

    // --- Meters and pastimes ---

    bool canHealthPower = false;  ///< there is stamina to spend
    bool isHpUse = false;         ///< stamina is being spent
    bool canDetect = false;
    bool detect = false;
    bool recovery = false;  ///< a health or mind item is being used
    bool isRest = false;
    bool isFarming = false;  ///< the exchange panel is open

    // --- Camera ---

    bool meleePivot = false;  ///< it holds the wide framing after a swing or dodge
    bool finishedPivot = false;
    bool camShake = false;                      ///< a blow has just landed
    engine::Vec3 lookPosition = engine::kZero;  ///< far ahead in the middle of the view

    // --- Animation ---

    float stance = 1.0f;  ///< 1 standing, 0 crouched
    float handed = 0.0f;
    float aimType = 0.0f;
    float targetStance = 1.0f;
    float targetHanded = 0.0f;  ///< the held item's, like the next five
    float targetAimType = 0.0f;
    int meleeAtkA = 0;
    int meleeAtkB = 0;
    int finishAtkA = 0;
    int finishAtkB = 0;

    /// Bones of the zombie in a hold.
    engine::Ref<engine::Object> npcHead;
    engine::Ref<engine::Object> npcShoulderL;
    engine::Ref<engine::Object> npcShoulderR;
    /// What a choked zombie looks at and reaches for.
    engine::Ref<engine::Object> myHead;
    engine::Ref<engine::Object> myShoulderL;
    engine::Ref<engine::Object> myShoulderR;

    engine::LayerMask layerMask;  ///< what counts as ground

    FIELDS(canAction, onGround, horizontal, vertical, walk, moving, crouching, isNoise, isSprint, vaulting,
           isDodge, isOpenDoor, aiming, actualShooting, autoShooting, isFist, isMelee, actualAttack,
           NextAttack, meleeHitBox, finished, isBrokenWeapon, isFlashLighting, hitUpper, hitBody, breathHit,
           chokeLoop, strangledLoop, canHealthPower, isHpUse, canDetect, detect, recovery, isRest, isFarming,
           meleePivot, finishedPivot, camShake, lookPosition, stance, handed, aimType, targetStance,
           targetHanded, targetAimType, meleeAtkA, meleeAtkB, finishAtkA, finishAtkB, npcHead, npcShoulderL,
           npcShoulderR, myHead, myShoulderL, myShoulderR, layerMask)

    bool IsOnGround() const;
    /// Whether a flag that blocks actions is set at this very moment.
    bool IsBusy() const;

private:
    void onFirstFrame() override;
    engine::Sequence CoruPlayerState();
    void HandleStance();
    void HandleHanded();
    void HandleAimType();
    void HandleCanAction();
    void HandleDetect();

    engine::Ref<Tolvane::Player_Master> playerMaster;
};

}  // namespace Kestrune
