#include "game/ui/GameManager_MakingUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {
namespace {

/// The step of both sequences. How many steps a rest takes depends on summing it as a float.
constexpr float kFlowSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(GameManager_MakingUI);

void GameManager_MakingUI::onEnable() {
    canvasMaking = FindUI("CanvasMakingTime");
    makingBar = canvasMaking->find<engine::Image>("PanelMakingTime/ImageMakingTime");
    listen(GameMaster()->EventMakingItem, &GameManager_MakingUI::MakingOn);
    listen(GameMaster()->EventCancelMakingUI, &GameManager_MakingUI::DisableCanvasMaking);
}

void GameManager_MakingUI::MakingOn(float makingTime) {
    EnableCanvasMaking();
    restart(fill, MakingTimeStart(makingTime));
    const auto states = OnPlayer<Kestrune::StateManager>();
    if (states && states->isRest && !rest) rest = start(FlowTimeChange(makingTime));
}

void GameManager_MakingUI::EnableCanvasMaking() const {
    canvasMaking->setActive(true);
    GameMaster()->isMaking = true;
}

void GameManager_MakingUI::DisableCanvasMaking() const {
    fill.stop();
    canvasMaking->setActive(false);
    GameMaster()->isMaking = false;
}

engine::Sequence GameManager_MakingUI::MakingTimeStart(float makingTime) {
    deductTime = makingTime;
    while (deductTime >= 0.0f) {
        makingBar->fill = makingTime > 0.0f ? deductTime / makingTime : 1.0f;
        deductTime -= kFlowSeconds;
        co_await seconds(kFlowSeconds);
    }
    DisableCanvasMaking();
}

engine::Sequence GameManager_MakingUI::FlowTimeChange(float restTime) {
    float elapsed = 0.0f;
    while (true) {
        elapsed += kFlowSeconds;
        // Each tick carries all the time rested so far, so a long rest is worth more than two short ones.
        GameMaster()->CallEventTodayDateIncrease(elapsed);
        if (elapsed >= restTime) break;
        co_await seconds(kFlowSeconds);
    }
    OnPlayer<Kestrune::StateManager>()->isRest = false;
}

}  // namespace Tolvane
