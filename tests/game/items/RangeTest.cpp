/*
 * Drives the real player, pooled items and live zombies through the game's own events and
 * on-screen controls. SetUp brings the scene to a known state, take and carry fetch items from the
 * pool, and standTarget supplies something to hit. Damage is read as the health missing from
 * kTargetHealth, so damageTo means something only for a zombie whose health was last set by
 * standTarget. raise and press leave their control held until the matching lower or release.
 */
#include "game/items/RangeTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Table.h"
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_StatePattern.h"

namespace test {

using namespace engine;
using namespace Tolvane;

void RangeTest::SetUp() {
    startFloor();
    launch("Zombie Arena");
    frames(10);
    play("place @Player 0 0 0");
    object("@Player").setRotation(kNoRotation);
    // With this on, a raised gun fires without a press of the trigger, which would spoil the
    // ammunition counts of tests that fire once.
    states().autoShooting = false;
    frames(10);
}

std::vector<std::string> RangeTest::namesIn(std::string_view table) {
    std::vector<std::string> names;
    for (const Node& row : rowsOf(world().assets().definition("tables", table), {}))
        names.push_back(row.at("name").text());
    return names;
}

Ref<Object> RangeTest::take(std::string_view name) {
    const auto item = ObjectPooling_Item::instance->GetItemAllQueue(name);
    item->setPose(GameComponent::Player()->position() + Vec3{-1.0f, 0.3f, -1.0f}, kNoRotation);
    return item;
}

Ref<Object> RangeTest::carry(std::string_view name) {
    const auto item = take(name);
    item->get<Item_Master>()->CallEventPickupAction(object("@PlayerInventory"));
    frames(4);
    return item;
}

Ref<Object> RangeTest::placeWorldObject(std::string_view name, Vec3 position) {
    const auto placed = ObjectPooling_OtherItem::instance->GetOtherItemAllQueue(name);
    placed->setPose(position, kNoRotation);
    return placed;
}

// Adds up the matches in the queues of all kinds: 0 means the object is out, 1 that it went back
// once, and 2 that it was put back twice.
int RangeTest::timesIdle(const ObjectPool& pool, Ref<Object> pooled) {
    int times = 0;
    for (const auto& kind : pool.kinds) times += static_cast<int>(std::ranges::count(kind.idle, pooled));
    return times;
}

Ref<Object> RangeTest::standTarget(float metres) {
    constexpr float kRisingSeconds = 4.0f;
    const Object& from = object("@Player");
    // The half turn makes the zombie face the player. A negative distance puts it behind the
    // player instead.
    const World::Placement placement{from.position() + kForward * metres, euler(0.0f, 180.0f, 0.0f)};
    const auto zombie = world().instantiate(world().templateNamed("Npc_Duster_AA_A"), nullptr, placement);
    auto& brain = *zombie->get<NPC_StatePattern>();
    brain.sightRange = brain.walkSpeed = brain.runSpeed = brain.dashSpeed = 0.0f;
    brain.hasMeleeAttack = false;
    wait(kRisingSeconds);
    // Written after the wait, so whatever happens to the zombie while it rises does not count as
    // damage.
    zombie->get<NPC_Health>()->npcHealth = kTargetHealth;
    return zombie;
}

void RangeTest::removeTarget(Ref<Object> zombie) {
    zombie->destroy();
    frames(1);
}

int RangeTest::damageTo(Ref<Object> zombie) {
    return kTargetHealth - zombie->get<NPC_Health>()->npcHealth;
}

void RangeTest::press(Ref<Object> item, std::string_view control) {
    game().fingers().press(*item->findDescendant(control));
}

void RangeTest::release(Ref<Object> item, std::string_view control) {
    game().fingers().release(*item->findDescendant(control));
}

void RangeTest::raise(Ref<Object> item) {
    press(item, "PanelVirtualAim");
    wait(0.6f);
}

void RangeTest::lower(Ref<Object> item) {
    release(item, "PanelVirtualAim");
    frames(3);
}

void RangeTest::fireOnce(Ref<Object> gun) {
    // Holds the trigger until the count falls, so the gun's rate of fire need not be known. The
    // gun must have a round left, or the count cannot fall.
    const Item_Info& stats = *gun->get<Item_Info>();
    const int before = stats.GetItemAmmo();
    press(gun, "PanelVirtualShoot");
    EXPECT_TRUE(waitUntil([&] { return stats.GetItemAmmo() < before; }, 3.0f));
    release(gun, "PanelVirtualShoot");
}

// Let an earlier swing finish first: an actualAttack that is still set would satisfy the wait.
void RangeTest::swingOnce(Ref<Object> weapon) {
    press(weapon, "PanelVirtualMeleeAttack");
    EXPECT_TRUE(waitUntil([&] { return states().actualAttack; }, 3.0f));
    release(weapon, "PanelVirtualMeleeAttack");
}

// Expects raise to have been called, and lets go of the aim control that raise left held.
void RangeTest::throwRaised(Ref<Object> item) {
    press(item, "ButtonVirtualThrow");
    release(item, "ButtonVirtualThrow");
    release(item, "PanelVirtualAim");
}

void RangeTest::discard(Ref<Object> item) {
    item->setActive(true);
    item->get<Item_Master>()->Release();
    ObjectPooling_Item::instance->InsertItemAllQueue(item);
    EXPECT_TRUE(waitUntil([&] { return states().canAction; }));
}

}  // namespace test
