#pragma once

#include "game/player/vitals/PlayerVital.h"

namespace Tolvane {

/// The reserve that detect mode drains, never more than the mind. It also shows the aiming dot.
class Player_CanvasMpBar : public PlayerMeter {
private:
    void onEnable() override;
    void onFirstFrame() override;
    float Limit() const override;

    void EnableCanvasMpDetect();
    engine::Sequence DeductMpDetect();
    void DisableCanvasMpDetect();
    void ShowAimingDot();

    engine::Ref<engine::Object> pointCrosshair;
    engine::SequenceHandle aimingDot;
};

}  // namespace Tolvane
