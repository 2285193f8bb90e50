/*
 * Puts zombies before a player whose health component is switched off, and records the states they
 * pass through. spawn() keeps each Zombie in `zombies`; watchUntil() samples them all at every
 * poll and extends their histories, and raise(), reaches() and watch() wait through it.
 * passedThrough() reads those histories, so a state that comes and goes during a plain waitUntil()
 * is not in them.
 */
#include "game/enemies/ZombieTest.h"

#include <algorithm>

#include "game/core/GameManager_TodayDate.h"
#include "game/enemies/states/NPCState_Interface.h"
#include "game/floors/Hall_Master.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"
#include "game/player/vitals/Player_Health.h"

namespace test {

using namespace Tolvane;

std::string Zombie::state() const {
    // A missing hub counts as dead, and the brain is read only for a living zombie.
    return !hub || hub->isNpcDead ? "Dead" : std::string(brain->currentState->name);
}

bool Zombie::passedThrough(std::string_view name) const {
    // The last entry is the state it was last seen in, so it is left out: after Patrol, Dead this
    // is true for Patrol and false for Dead. The empty check keeps end() - 1 valid.
    return !history.empty() && std::find(history.begin(), history.end() - 1, name) != history.end() - 1;
}

NPC_TakeDamage& Zombie::bone(std::string_view name) const {
    return *hub->object().findDescendant(name)->get<NPC_TakeDamage>();
}

void Zombie::hit(std::string_view knockType, int damage) const {
    brain->SetMyAttacker(GameComponent::Player());
    bone().ProcessStruckDamage(knockType, damage, attackTypes::MeleeType);
}

void ZombieTest::SetUp() {
    startAsLoaded("Zombie Arena", "Zombie Arena");
    get<GameManager_TodayDate>("@GameManager").stopAllSequences();
    player().setPose(kPlayerStart, engine::kNoRotation);
    get<Player_Health>("@Player").setEnabled(false);
    auto& playerMaster = get<Player_Master>("@Player");
    playerMaster.EventPlayerHealthDeduction.subscribe(&playerMaster,
                                                      [this](float damage) { wounds.push_back(damage); });
}

Zombie& ZombieTest::spawn(std::string_view id, float ahead, float yaw, float aside) {
    const engine::Ref<engine::Object> root =
        world().instantiate(world().templateNamed(engine::concat("Npc_Duster_", id)), nullptr,
                            {{kPlayerStart + engine::Vec3(aside, 0.0f, ahead), engine::euler(0, yaw, 0)}});
    // The vector holds pointers, so the returned reference stays good when later spawns make it
    // grow.
    return *zombies.emplace_back(
        new Zombie{root->get<NPC_Master>(), root->get<NPC_StatePattern>(), root->get<NPC_Health>(), {}});
}

Zombie& ZombieTest::raise(std::string_view id, float ahead, float yaw) {
    Zombie& zombie = spawn(id, ahead, yaw);
    EXPECT_TRUE(reaches(zombie, "Patrol", 3.0f));
    return zombie;
}

bool ZombieTest::watchUntil(const std::function<bool()>& condition, float limitSeconds) {
    return waitUntil(
        [&] {
            for (const auto& zombie : zombies) {
                // A state that lasts many polls gives one entry, and one that is entered again
                // gives another.
                if (zombie->history.empty() || zombie->history.back() != zombie->state()) {
                    zombie->history.push_back(zombie->state());
                }
            }
            return condition();
        },
        limitSeconds);
}

bool ZombieTest::reaches(const Zombie& zombie, std::string_view state, float limitSeconds) {
    const bool reached = watchUntil([&] { return zombie.state() == state; }, limitSeconds);
    if (!reached) std::cout << "It went through " << testing::PrintToString(zombie.history) << '\n';
    return reached;
}

void ZombieTest::watch(float seconds) {
    // The condition never holds, so the whole time passes and the result says nothing.
    std::ignore = watchUntil([] { return false; }, seconds);
}

void ZombieTest::setDay(int day) {
    GameManager_TodayDate::_instance->todayDate = day;
}

void ZombieTest::setFogFull(bool full) {
    Hall_Master::_instance->isFogFull = full;
}

Kestrune::StateManager& ZombieTest::playerStates() {
    return get<Kestrune::StateManager>("@Player");
}

}  // namespace test
