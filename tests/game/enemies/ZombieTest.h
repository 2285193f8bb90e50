#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameTest.h"
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/enemies/NpcNames.h"

namespace Kestrune {
class StateManager;
}

namespace test {

/// One zombie's parts, and the states that it has been seen in.
struct Zombie {
    engine::Ref<Tolvane::NPC_Master> hub;
    engine::Ref<Tolvane::NPC_StatePattern> brain;
    engine::Ref<Tolvane::NPC_Health> health;
    std::vector<std::string> history;

    std::string state() const;
    /// Whether it has entered that state and left it again.
    bool passedThrough(std::string_view name) const;
    Tolvane::NPC_TakeDamage& bone(std::string_view name = npcBones::Spine2) const;
    /// As the player's weapons do it.
    void hit(std::string_view knockType, int damage = 1) const;
};

/// The arena on day 1 with the clock stopped, and a player who cannot die and looks along +z.
class ZombieTest : public GameTest {
protected:
    static constexpr engine::Vec3 kPlayerStart{0.0f, 0.0f, 1.0f};
    static constexpr float kFacingPlayer = 180.0f;
    static constexpr float kFacingAway = 0.0f;
    static constexpr int kUnkillable = 1000000;

    void SetUp() override;

    /// `ahead` is metres in front of the player.
    Zombie& spawn(std::string_view id, float ahead, float yaw = kFacingPlayer, float aside = 0.0f);
    /// The same, but returns once it has risen.
    Zombie& raise(std::string_view id, float ahead, float yaw = kFacingPlayer);
    /// Like waitUntil(), while it keeps the zombies' histories.
    [[nodiscard]] bool watchUntil(const std::function<bool()>& condition, float limitSeconds = 10.0f);
    [[nodiscard]] bool reaches(const Zombie& zombie, std::string_view state, float limitSeconds = 10.0f);
    void watch(float seconds);

    void setDay(int day);
    void setFogFull(bool full);
    engine::Object& player() { return object("@Player"); }
    Kestrune::StateManager& playerStates();

    std::vector<float> wounds;  ///< each loss of health dealt to the player
    std::vector<std::unique_ptr<Zombie>> zombies;
};

}  // namespace test
