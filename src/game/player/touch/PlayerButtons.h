#pragma once

#include "game/player/touch/VirtualControl.h"

// The HUD's action buttons. Most only pass the press on to the component that has the action's rules.

namespace Tolvane {

class VirtualPunchAttack : public VirtualHeldControl {
    void Press() override;
    void Release() override;
};

class VirtualChoke : public VirtualControl {
    void Press() override;
};

class VirtualDownAttack : public VirtualControl {
    void Press() override;
};

class VirtualDodge : public VirtualControl {
    void Press() override;
};

class VirtualVaulting : public VirtualControl {
    void Press() override;
};

/// Opens the weapon panel from the canvas of the item in the hands.
class VirtualChangeInventory : public VirtualControl {
public:
    void MobileCheckForinventoryWeaponUIToggleRequest();

private:
    void Press() override { MobileCheckForinventoryWeaponUIToggleRequest(); }
};

/// A double tap while the stick is forward starts a sprint, which lasts until the stick comes back.
/// On the desktop a held key stands for the taps.
class VirtualSprint : public VirtualControl {
public:
    float checkRate = 0.2f;  ///< seconds that a first tap waits for the second
    float nextCheck = 0.0f;  ///< game time at which a lone tap is forgotten
    int sprintCounter = 0;
    bool checkSprint = false;  ///< the stick and the taps are being watched
    FIELDS(checkRate, nextCheck, sprintCounter, checkSprint)

private:
    void onUpdate() override;
    void onDisable() override { EndSprint(); }
    void Press() override;

    bool CanStart() const;
    void FollowKey();
    void CheckSprintTime();
    void EndSprint();
};

/// A finger on its element makes the sprint button forget to watch, so that a sprint does not resume.
class VirtualSprintOff : public VirtualControl {
    void Press() override;
    void onDrag(const engine::PointerEvent& /*event*/) override { Press(); }
};

/// Five taps break a zombie's grip; one lets go of a choked zombie. Shown only during a hold.
class VirtualStrangledEscape : public VirtualControl {
public:
    static constexpr int kTapsToEscape = 5;

    float checkRate = 0.2f;
    int escapeCounter = 0;  ///< carries over to the next grip
    FIELDS(checkRate, escapeCounter)

    void EnableCanvasStrangledEnd() { object().setActive(true); }
    void DisableCanvasStrangledEnd() { object().setActive(false); }

private:
    void onFirstFrame() override;
    void Press() override;
};

}  // namespace Tolvane
