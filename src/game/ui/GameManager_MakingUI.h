#pragma once

#include "game/core/GameComponent.h"

namespace engine {
class Image;
}

namespace Tolvane {

/// The one progress bar of all timed actions; each of those runs its own timer. During a rest the bar also
/// hurries the day clock on, and ends the rest.
class GameManager_MakingUI : public GameComponent {
public:
    engine::Ref<engine::Object> canvasMaking;
    engine::Ref<engine::Image> makingBar;
    float deductTime = 0.0f;  ///< seconds left
    FIELDS(canvasMaking, makingBar, deductTime)

private:
    void onEnable() override;

    void MakingOn(float makingTime);
    void EnableCanvasMaking() const;
    void DisableCanvasMaking() const;
    engine::Sequence MakingTimeStart(float makingTime);
    engine::Sequence FlowTimeChange(float restTime);

    engine::SequenceHandle fill;
    engine::SequenceHandle rest;
};

}  // namespace Tolvane
