/*
 * Paints a room's map tiles from its state. Battle starts and ends, and callers of the public
 * method, get a repaint a second later; toggling the map repaints at once. The colour is worked
 * out when painting, so it shows the state of that moment.
 */
#include "game/floors/Stage_Master.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/GameManager_TodayDate.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Stage_Master);

namespace {
constexpr float kRecolourSeconds = 1.0f;
constexpr Color kOccupied{0.5f, 0.5f, 0.5f};
}  // namespace

void Stage_Master::onEnable() {
    if (!GameMaster()) return;
    // The open map stops time, so this one cannot wait.
    listen(GameMaster()->EventMiniMapUIToggle, &Stage_Master::PaintMapTiles);
    listen(GameMaster()->EventBattleStart, &Stage_Master::ChangeMiniMapStageColor);
    listen(GameMaster()->EventBattleEnd, &Stage_Master::ChangeMiniMapStageColor);
}

void Stage_Master::ChangeMiniMapStageColor() {
    after(seconds(kRecolourSeconds), &Stage_Master::PaintMapTiles);
}

// The order ranks the cases: an occupied stage is grey even while armed.
Color Stage_Master::MapColor() const {
    if (object().name() == kLobby) return colors::white;
    if (isInPlayer) return kOccupied;
    return canNpcSpawn ? colors::red : colors::green;
}

void Stage_Master::PaintMapTiles() const {
    for (const auto& tile : object().find("CheckInsideTrigger")->children())
        tile->get<MeshRenderer>()->tint = MapColor();
}

int TodayBand() {
    constexpr int kDaysInBand = 10;
    constexpr int kBands = 5;
    // Rounds up by whole division: day 11 gives 20 / 10 = 2, and day 60 gives 6, held to 5.
    return std::clamp((GameManager_TodayDate::_instance->todayDate + kDaysInBand - 1) / kDaysInBand, 0,
                      kBands);
}

Quat RandomYaw(Random& random) {
    constexpr int kFullTurn = 360;
    return euler(0.0f, static_cast<float>(random.range(0, kFullTurn)), 0.0f);
}

}  // namespace Tolvane
