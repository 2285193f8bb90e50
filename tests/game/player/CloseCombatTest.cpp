/*
 * Tests fighting at arm's length: punches, finishers, chokes, grips, attacks on a fallen zombie
 * and what a revive does to those nearby. A test spawns a zombie called Victim, starts a move
 * through the controls or a player event, and reads the outcome from the player's states and the
 * zombie's flags and health. Later lookups go by that name, so an earlier Victim has to be
 * destroyed or renamed before the next one is spawned. The last test piles up random actions to
 * check that the player can act again afterwards.
 */
#include "game/enemies/NPC_Health.h"
#include "game/enemies/NPC_Master.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/enemies/NPC_TakeDamage.h"
#include "game/player/PlayerTest.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;

class CloseCombatTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        train();
    }

    /// A zombie straight ahead, with its back to the player and too much health to die by accident.
    NPC_Master& spawnZombie(float ahead) {
        const Ref<Object> zombie = world().instantiate(world().templateNamed("Npc_Duster_AA_A"), nullptr,
                                                       World::Placement{kForward * ahead, kNoRotation});
        // These frames run before the health is written, so nothing the zombie sets up in them can
        // replace the 500. The name has to be given first as well, because zombieHealth finds the
        // zombie by it.
        frames(2);
        zombie->setName("Victim");
        zombieHealth() = 500;
        return *zombie->get<NPC_Master>();
    }
    // Looks the zombie up anew at each call, so it must not be used once Victim is destroyed.
    int& zombieHealth() { return get<NPC_Health>("Victim").npcHealth; }

    /// Chokes a new zombie and counts its releases.
    void choke() {
        NPC_Master& zombie = spawnZombie(1.3f);
        // Subscribed before the choke begins, so that an early release is counted too.
        zombie.EventNpcStrangledEnd.subscribe(&zombie, [this] { ++releases; });
        play("aim Victim\ntap ButtonChoke\nframes 5");
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(states().chokeLoop);
    }
    void getGrabbed() {
        NPC_Master& zombie = spawnZombie(6);
        zombie.EventNpcChokeEnd.subscribe(&zombie, [this] { ++releases; });
        // Starts the grip directly, so the zombie need not come within reach from six metres away.
        player().CallEventPlayerStrangledLoop(object("Victim/NpcChokePosition"));
        frames(2);
    }

    // Adds up over all zombies of a test, so a test that wants a count for one choke has to reset
    // it.
    int releases = 0;
};

TEST_F(CloseCombatTest, APunchTurnsToItsTargetLandsOnceAndCostsStamina) {
    // The player faces right while the zombie stands straight ahead, so the punch can land only
    // after a turn.
    stand({0, 0, 0}, kRight);
    spawnZombie(1.0f);
    play("wait 0.2\ntap PanelPlayerFist\nframes 2");
    EXPECT_LT(stamina(), 99.0f);
    EXPECT_TRUE(endsByItself());
    // A punch may do its damage once or double: with 10 the zombie is left with 490 or 480.
    EXPECT_THAT(500 - zombieHealth(), testing::AnyOf(player().punchiDamage, 2 * player().punchiDamage));
    EXPECT_EQ(get<NPC_StatePattern>("Victim").myAttacker, Ref(body()));
}

TEST_F(CloseCombatTest, AFinisherLungesFromTheEdgeOfItsReachAndKills) {
    NPC_Master& zombie = spawnZombie(1.8f);
    // One punch is now enough to kill, which is what turns the next one into a finisher.
    zombieHealth() = player().punchiDamage;
    play("wait 0.15\ntap PanelPlayerFist");
    EXPECT_TRUE(states().finished);
    EXPECT_TRUE(endsByItself());
    EXPECT_TRUE(zombie.isNpcDead);
}

TEST_F(CloseCombatTest, AFinisherAfterAPunchStopsShortOfTheZombie) {
    NPC_Master& zombie = spawnZombie(1.1f);
    play("wait 0.15\ntap PanelPlayerFist\nwait 1");
    // The first punch leaves a hit box as the target instead of the whole zombie, and the finisher
    // has to cope with that.
    ASSERT_TRUE(player().attackTarget->hasTag(tags::HitBox));
    const float zombieAt = zombie.position().z;
    zombieHealth() = 1;
    play("tap PanelPlayerFist");
    ASSERT_TRUE(states().finished);
    EXPECT_TRUE(endsByItself());
    // With the zombie at 1.1, the player must come to rest before 0.6.
    EXPECT_LT(body().position().z, zombieAt - 0.5f);
}

TEST_F(CloseCombatTest, SprintingIntoAZombieKnocksItBackUnhurt) {
    NPC_Master& zombie = spawnZombie(3);
    sprint();
    EXPECT_TRUE(waitUntil([&] { return zombie.isStrucking; }, 1.5f));
    EXPECT_EQ(zombieHealth(), 500);
}

TEST_F(CloseCombatTest, AChokeKillsAndGivesThePlayerBack) {
    give("Crowbar");
    choke();
    EXPECT_FALSE(player().currentHandItem->isActive());
    // The count of taps belongs to being gripped, so it must stay hidden when it is the player who
    // chokes.
    EXPECT_FALSE(shown("TextStrangledEscapeQuantity"));
    // Lowered after the choke has begun, so that it kills within the three seconds allowed below.
    zombieHealth() = 30;
    EXPECT_TRUE(waitUntil([&] { return states().canAction; }, 3));
    EXPECT_TRUE(get<NPC_Master>("Victim").isNpcDead);
    EXPECT_TRUE(player().currentHandItem->isActive());
    EXPECT_FALSE(shown("PanelStrangledEscape"));
}

TEST_F(CloseCombatTest, EveryEndOfAChokeReleasesTheZombieOnce) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"letting go", [&] { play("tap PanelStrangledEscape"); }},
        {"a change of hands", [&] { player().CallEventDeactivateInventoryWeapon(); }},
        {"a blow", [&] { player().CallEventPlayerStartHitUpper(1); }},
        {"spent stamina", [&] { stamina() = 1; }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        releases = 0;
        choke();
        end();
        // Long enough for a second release to arrive and be counted.
        wait(0.5f);
        EXPECT_EQ(releases, 1);
        EXPECT_FALSE(states().chokeLoop || get<NPC_Master>("Victim").isStrangling);
        object("Victim").destroy();
        wait(1);
        // Zombies are placed from the origin and not from the player, so the player has to be back
        // there for the next one to be in reach.
        stand({0, 0, 0});
    }
}

TEST_F(CloseCombatTest, AGripEndsAfterFourSecondsOrFiveTapsWhichCarryOver) {
    getGrabbed();
    EXPECT_TRUE(shown("TextStrangledEscapeQuantity"));
    for (int tap = 0; tap < 3; ++tap) play("tap PanelStrangledEscape");
    // Three taps are too few to break free, so the grip must last past 3.5 seconds and then end by
    // itself within the next half second.
    wait(3.5f);
    EXPECT_TRUE(states().strangledLoop);
    EXPECT_TRUE(waitUntil([&] { return !states().strangledLoop; }, 0.5f));
    EXPECT_EQ(releases, 1);

    object("Victim").destroy();
    frames(1);
    getGrabbed();
    // The three taps from the first grip still count, so this is the fourth and the next is the
    // fifth, which frees the player.
    play("tap PanelStrangledEscape");
    EXPECT_TRUE(states().strangledLoop);
    play("tap PanelStrangledEscape");
    EXPECT_FALSE(states().strangledLoop);
    EXPECT_EQ(releases, 2);
}

TEST_F(CloseCombatTest, ADownAttackStrikesAFallenZombieButNotWhileAiming) {
    spawnZombie(1.2f);
    give("Bottle");
    // Knocks the zombie down with no damage, so its health stays at 500 until the down attack.
    get<NPC_TakeDamage>("Victim").ProcessStruckDamage(knockTypes::KnockDown, 0, attackTypes::NoneType);
    play("wait 0.6\naim 'Victim/Bip001 Pelvis'");
    ASSERT_TRUE(shown("ButtonDownAttack"));

    play(
        "press @PlayerInventory/PanelVirtualAim\nframes 2\ntap ButtonDownAttack\nrelease "
        "@PlayerInventory/PanelVirtualAim");
    // The button was tapped while the aim was held, so nothing may have landed yet.
    EXPECT_EQ(zombieHealth(), 500);
    play("frames 8\ntap ButtonDownAttack");
    EXPECT_LT(zombieHealth(), 500);
    EXPECT_TRUE(endsByItself());
}

TEST_F(CloseCombatTest, AReviveKillsTheZombiesNearbyOnceAndSparesTheRest) {
    NPC_Master& far = spawnZombie(12);
    // Renamed before the second spawn, so that Victim means the near zombie alone.
    far.object().setName("Far");
    NPC_Master& near = spawnZombie(4);
    int deaths = 0;
    near.EventNpcDie.subscribe(&near, [&] { ++deaths; });

    // The second revive finds the near zombie already dead and must not make it die again.
    for (int revive = 0; revive < 2; ++revive) {
        player().CallEventPlayerHealthDeduction(1000);
        frames(3);
        hub().CallEventPlayerRespawn();
        frames(3);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(far.isNpcDead);
    EXPECT_EQ(health(), 100.0f);
}

TEST_F(CloseCombatTest, NoPileUpOfActionsLeavesThePlayerStuck) {
    // Serves as the target that some of the actions need. It is switched off below, so it cannot
    // join in by itself.
    spawnZombie(19);
    // Builds an action that does nothing while its control is hidden, as a player cannot tap what
    // is not on the screen.
    const auto tapIfShown = [&](const char* control) {
        return [this, control] {
            if (shown(control)) play("tap ", control);
        };
    };
    const std::function<void()> actions[] = {
        tapIfShown("PanelPlayerFist"),
        tapIfShown("PanelDodge"),
        tapIfShown("ButtonCrouch"),
        [&] { player().CallEventVaultOn(); },
        [&] { player().CallEventFinishedOn(object("Victim")); },
        [&] { player().CallEventDownAttackOn(object("Victim")); },
        [&] { player().CallEventPlayerStartHitUpper(1); },
        [&] { player().CallEventPlayerStartHitBody(2); },
        [&] { player().CallEventOpenDoor(object("DoorExit"), 2); },
        [&] { player().CallEventDoneItemBroken(); },
        [&] { player().CallEventDeactivateInventoryWeapon(); },
        [&] { player().CallEventPlayerStrangledLoop(object("Victim/NpcChokePosition")); },
    };
    object("Victim").setActive(false);

    Random dice;
    for (int round = 0; round < 300; ++round) {
        std::string story;
        for (int i = 0; i < 3; ++i) {
            const int action = dice.range(0, static_cast<int>(std::size(actions)));
            // One time in three, on average, there is no gap, so that two actions fall into the
            // same frame. Otherwise 1 to 19 frames pass.
            const int gap = dice.range(0, 3) == 0 ? 0 : dice.range(1, 20);
            // Records the actions and gaps of the round, so that a failure prints the sequence
            // that led to it.
            story += concat("action ", action, ", ", gap, " frames; ");
            actions[action]();
            frames(gap);
        }
        frames(2);
        ASSERT_TRUE(
            waitUntil([&] { return states().canAction && !states().finished && !states().hitUpper; }, 6))
            << story;
        // A vault or a lunge that was cut short must not leave the player below the floor.
        ASSERT_GT(body().position().y, -0.1f) << story;
        // Position, stamina and mind are restored, so that a round fails through its own actions
        // and not through wear from earlier ones.
        body().setPosition(kZero);
        stamina() = health();
        player().CallEventPlayerMindIncrease(100);
    }
}

}  // namespace
}  // namespace test
