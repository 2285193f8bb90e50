/*
 * Keeps up a steady fight as a load for measurements. The constructor puts the player on a stage
 * and gives him a gun; each advance then refills health and ammunition, adds at most one zombie,
 * and either works the escape button or aims at the nearest enemy. Every such step is one frame.
 * The crowd list serves both for aiming and for counting the felled.
 */
#include "bench/Battle.h"

#include "game/enemies/NPC_Master.h"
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

bool hasFallen(const Ref<NPC_Master>& zombie) {
    return !zombie || zombie->isNpcDead;
}

}  // namespace

void startOnFloor(playtest::Playtest& game, std::string_view scene) {
    game.world().loadScene(scenes::OfFloor(floors::StorageFloor));
    game.frames(3);
    GameManager_Master& hub = *game.object("@GameManager").get<GameManager_Master>();
    hub.isNewGame = false;
    // The storage floor is already loaded here, so a request for it is a resume, and any other
    // floor is entered by elevator.
    hub.isResumeStart = scene == game.world().sceneName();
    hub.isUseElevator = !hub.isResumeStart;
    hub.CallEventStateSave();
    game.world().loadScene(scene);
    game.frames(kArrivalFrames);
}

Battle::Battle(playtest::Playtest& game, int zombies)
    : game_(game),
      kinds_(game.world().templatesIn("NPC")),
      player_(game.object("@Player")),
      escapeButton_(game.object("Canvas_UI/CanvasVirtualJoystick/PanelStrangledEscape")),
      zombies_(zombies) {
    // Takes the stage with the most tiles, the first of equals. It needs at least two: the player
    // stands on the last, and the zombies are spread over the rest.
    for (const Ref<Stage_EnableStage>& stage : game.world().findAll<Stage_EnableStage>()) {
        if (stage->listFloor.size() > tiles_.size()) tiles_ = stage->listFloor;
    }
    player_.setPosition(tiles_.back()->position());
    gun_ = ObjectPooling_Item::instance->GetItemAllQueue("Smg");
    gun_->get<Item_Master>()->CallEventMoveAction(game.object("@PlayerInventory"));
    game.frames(3);
}

void Battle::warmUp() {
    constexpr int kWarmUpFrames = 6 * playtest::Playtest::kFramesPerSecond;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) advance();
}

void Battle::advance() {
    player_.get<Player_Health>()->playerHealth = kEndlessSupply;
    gun_->get<Item_Info>()->SetItemAmmo(kEndlessSupply);
    player_.get<Kestrune::InputHandler>()->mouse2 = 1.0f;  // aims, and with that fires
    replaceOneFallen();

    // Each of these takes one frame.
    playtest::Fingers& fingers = game_.fingers();
    // While the button is shown, presses and releases take turns, which makes repeated taps. The
    // release is checked first, so a button that vanished under the finger is still let go.
    if (fingers.isPressing(escapeButton_)) return fingers.release(escapeButton_);
    if (escapeButton_.isActive()) return fingers.press(escapeButton_);
    aimAtNearest();
    game_.frames(1);
}

// Adds the fallen still in the list to those already removed, so the number is right between two
// clean-ups.
std::size_t Battle::felled() const {
    return felledAndGone_ + static_cast<std::size_t>(std::ranges::count_if(crowd_, hasFallen));
}

void Battle::aimAtNearest() {
    constexpr float kChestHeight = 1.35f;  // metres
    // Must come before the search, which reads the position of each entry: destroyed zombies count
    // as fallen and are dropped here.
    felledAndGone_ += std::erase_if(crowd_, hasFallen);
    const auto nearest = std::ranges::min_element(crowd_, {}, [this](const Ref<NPC_Master>& zombie) {
        return distance(zombie->position(), player_.position());
    });
    if (nearest != crowd_.end())
        playtest::Pilot(game_).turnTowards((*nearest)->position() + kUp * kChestHeight);
}

void Battle::replaceOneFallen() {
    // A reference to the hall's own count, which has to be raised below for each zombie added. One
    // is added a frame, so a crowd of 20 takes at least 20 steps to build.
    int& alive = Hall_Master::_instance->_enemyQuantity;
    if (alive >= zombies_) return;
    World& world = game_.world();
    // With nine tiles, zombies 0 to 7 take tiles 0 to 7 and the next starts again at 0, shifted by
    // up to a metre. Tile 8 is the player's.
    const Vec3 place =
        tiles_[spawned_ % (tiles_.size() - 1)]->position() + flat(world.random().insideUnitSphere());
    const Template& kind = kinds_[spawned_ % kinds_.size()];
    crowd_.push_back(
        world.instantiate(kind, nullptr, World::Placement{place, kNoRotation})->get<NPC_Master>());
    ++spawned_;
    ++alive;
}

}  // namespace bench
