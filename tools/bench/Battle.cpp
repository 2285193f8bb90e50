#include "bench/Battle.h"

#include "game/floors/Hall_Master.h"
#include "game/floors/Stage_EnableStage.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/InputHandler.h"
#include "game/player/vitals/Player_Health.h"
#include "playtest/Pilot.h"

namespace bench {

using namespace engine;
using namespace Tolvane;

namespace {

constexpr int kArrivalFrames = 150;
constexpr int kEndlessSupply = 1000;

}  // namespace

void startOnFloor(playtest::Playtest& game, std::string_view scene) {
    game.world().loadScene(scenes::OfFloor(floors::StorageFloor));
    game.frames(3);
    GameManager_Master& hub = *game.object("@GameManager").get<GameManager_Master>();
    hub.isNewGame = false;
    hub.isResumeStart = false;
    hub.isUseElevator = true;
    hub.CallEventStateSave();
    game.world().loadScene(scene);
    game.frames(kArrivalFrames);
}

Battle::Battle(playtest::Playtest& game, int zombies)
    : game_(game), kinds_(game.world().templatesIn("NPC")), zombies_(zombies) {
    for (const Ref<Stage_EnableStage>& stage : game.world().findAll<Stage_EnableStage>()) {
        if (stage->listFloor.size() > tiles_.size()) tiles_ = stage->listFloor;
    }
    game.object("@Player").setPosition(tiles_.back()->position());
    gun_ = ObjectPooling_Item::instance->GetItemAllQueue("Smg");
    gun_->get<Item_Master>()->CallEventMoveAction(game.object("@PlayerInventory"));
    game.frames(3);
    playtest::Pilot(game).turnTowards(tiles_.front()->position() + kUp);

    // Long enough for the crowd to rise and close in.
    constexpr int kWarmUpFrames = 6 * playtest::Playtest::kFramesPerSecond;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) advance();
}

void Battle::advance() {
    const Object& player = game_.object("@Player");
    player.get<Player_Health>()->playerHealth = kEndlessSupply;
    gun_->get<Item_Info>()->SetItemAmmo(kEndlessSupply);
    player.get<Kestrune::InputHandler>()->mouse2 = 1.0f;  // aims, and with that fires
    replaceOneFallen();
    game_.frames(1);
}

void Battle::replaceOneFallen() {
    int& alive = Hall_Master::_instance->_enemyQuantity;
    if (alive >= zombies_) return;
    World& world = game_.world();
    const Vec3 place =
        tiles_[spawned_ % (tiles_.size() - 1)]->position() + flat(world.random().insideUnitSphere());
    world.instantiate(kinds_[spawned_ % kinds_.size()], nullptr, World::Placement{place, kNoRotation});
    ++spawned_;
    ++alive;
}

}  // namespace bench
