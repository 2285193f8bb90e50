#pragma once

#include "game/player/vitals/PlayerVital.h"

namespace engine {
class CameraQuake;
}

namespace Tolvane {

/// Stamina: sprints, chokes and single efforts drain it, and there is never more of it than health.
/// It must come after Player_ChokeStrangled, which needs to see an escape while the hold is still on.
class Player_CanvasHpBar : public PlayerMeter {
private:
    void onEnable() override;
    void onFirstFrame() override;
    float Limit() const override;

    void EnableCanvasHpBarSprint();
    void EnableCanvasHpBarOnce();
    void EnableCanvasHpBarChoke(engine::Ref<engine::Object> enemyTrans);
    engine::Sequence DeductHpBarSprint();
    engine::Sequence DeductHpBarOnce();
    engine::Sequence DeductHpBarChoke(float step);

    void DisableCanvasHpBar();
    void DisableChokeCanvasHpBar();
    void IncreaseHpBar();

    engine::Ref<engine::CameraQuake> fXEarthQuake;
};

}  // namespace Tolvane
