#pragma once

#include <map>
#include <string>

#include "autoplay/Senses.h"
#include "engine/navigation/Navigation.h"

namespace Tolvane {
class ObjectPool;
}

namespace autoplay {

/// Looks at the running game for what must never be, whatever the player does. It changes nothing.
class Watchdog {
public:
    explicit Watchdog(playtest::Playtest& game) : game_(game) {}

    /// Call it after every frame. Throws Fault.
    void check();

private:
    void checkPlayer();
    void checkActions();
    void checkPool(const Tolvane::ObjectPool& pool) const;
    void checkInventory();
    void checkBattle();
    void checkZombiesAreInReach();
    /// A point in each part of the floor that the player can get to from here: past loose bodies, over what
    /// one vaults and through the doors that open by themselves, and with `doors` open through the others.
    std::vector<engine::Vec3> partsInReach(engine::Doors doors) const;
    bool leadsTo(engine::Vec3 from, engine::Vec3 to, float within, engine::Doors doors) const;

    /// Notes something that is in order for a while. It is a fault once every look for that many seconds of
    /// the game's time has noted it.
    void suspect(const std::string& complaint, float limitSeconds);

    playtest::Playtest& game_;
    Senses senses_{game_};
    engine::log::ErrorCollector logged_;
    engine::Ref<const Tolvane::Hall_Master> hall_;
    /// Cut off from the elevator, even with every door open.
    bool isShutIn_ = false;
    std::map<std::string, float> suspicions_;  ///< each with the time at which it was first noted
    std::map<std::string, float> earlierSuspicions_;
};

}  // namespace autoplay
