#pragma once

#include "game/player/touch/VirtualControl.h"

// The controls that a weapon carries on its own canvas.

namespace Tolvane {

/// Aims while it is held. The same finger may go on to turn the camera.
class VirtualAim : public VirtualItemControl {
public:
    float InputAimTouch = 0.0f;  ///< 1 while this control holds the aim
    FIELDS(InputAimTouch)

    void SetAim() const;

protected:
    void Press() override { HoldAim(); }
    void Release() override;

private:
    void onDrag(const engine::PointerEvent& /*event*/) override { HoldAim(); }
    void HoldAim();
};

/// Aims a throwable and meanwhile shows the sibling "PanelVirtualThrow", whose button throws it.
class VirtualThrowingAim : public VirtualAim {
private:
    void onEnable() override;
    void Press() override;
    void Release() override;
    void VrThrowing();

    engine::Ref<engine::Object> virtualThrowPanel;
};

/// Holds a gun's trigger.
class VirtualShoot : public VirtualItemControl {
private:
    void Press() override;
    void Release() override;
    void onDrag(const engine::PointerEvent& /*event*/) override { Press(); }
};

/// Swings a melee weapon for as long as it is held.
class VirtualMeleeAttack : public VirtualItemControl {
private:
    void Press() override;
    void Release() override;
};

}  // namespace Tolvane
