#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameTest.h"
#include "game/enemies/NPC_Master.h"
#include "game/items/Item_Info.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace test {

/// The real player, items and zombies on a bare floor.
class RangeTest : public GameTest {
protected:
    using ObjectRef = engine::Ref<engine::Object>;

    static constexpr int kTargetHealth = 100000;

    void SetUp() override;

    Tolvane::Player_Master& player() { return get<Tolvane::Player_Master>("@Player"); }
    Kestrune::StateManager& states() { return get<Kestrune::StateManager>("@Player"); }
    float playerHealth() { return play("get @Player Player_Health.playerHealth").get<float>(); }
    /// The names in a table's rows.
    std::vector<std::string> namesIn(std::string_view table);

    /// From the item pool, lying at the player's feet.
    static ObjectRef take(std::string_view name);
    /// Takes an item and picks it up; the first of its kind jumps into the hands.
    ObjectRef carry(std::string_view name);
    static ObjectRef placeWorldObject(std::string_view name, engine::Vec3 position);
    /// How often the object stands in the pool's queues.
    static int timesIdle(const Tolvane::ObjectPool& pool, ObjectRef pooled);
    static int timesIdle(ObjectRef item) { return timesIdle(*Tolvane::ObjectPooling_Item::instance, item); }

    /// A zombie that notices nothing and outlasts everything, that far ahead of the player.
    ObjectRef standTarget(float metres);
    void removeTarget(ObjectRef zombie);
    static int damageTo(ObjectRef zombie);

    /// Each works the controls of the item in the hands.
    void press(ObjectRef item, std::string_view control);
    void release(ObjectRef item, std::string_view control);
    void raise(ObjectRef item);
    void lower(ObjectRef item);
    void fireOnce(ObjectRef gun);
    /// Returns as the swing begins.
    void swingOnce(ObjectRef weapon);
    void throwRaised(ObjectRef item);
    /// Puts a carried item straight back into its pool.
    void discard(ObjectRef item);

    /// The clips started since the last call.
    std::vector<std::string> sounds() { return play("sounds").get<std::vector<std::string>>(); }
    /// Whether a copy of that template is out of its pool.
    bool isShowing(std::string_view effect) { return !!world().findNamed(engine::concat(effect, "(Clone)")); }
};

}  // namespace test
