// How zombies take hits, recover and die.

#include <map>

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/enemies/ZombieTest.h"
#include "game/floors/Hall_Master.h"
#include "game/items/pools/ObjectPooling.h"
#include "game/player/controller/StateManager.h"

namespace test {
namespace {

using namespace Tolvane;

constexpr const char* kAllIds[] = {"AA_A", "AA_B", "AB_B", "AD_A", "AC_A",
                                   "AE_A", "E",    "AB_A", "BA",   "Enforcer"};

// Both parts are needed: a high head does not count while the animator is off, and a running
// animator does not count while the head is still near the ground.
bool isUpright(const Zombie& zombie) {
    return zombie.brain->npcAnimator->isEnabled() && zombie.brain->headTrans->position().y > 0.9f;
}

using ZombieHurt = ZombieTest;

class EachZombie : public ZombieTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Zombies, EachZombie, testing::ValuesIn(kAllIds));

// One zombie takes each kind of hit in turn and has to be patrolling upright before the next, so a
// fault in one recovery also shows in what follows. The types differ by their own flags, and the
// checks ask for the opposite result where a flag forbids the reaction.
TEST_P(EachZombie, ReactsToEachKindOfHitRecoversAndDiesOnce) {
    Zombie& zombie = raise(GetParam(), 16);
    zombie.brain->myEnemyLayers = {};  // so that it stays a target and nothing more
    // Enough for the small hits that follow, and a round number to subtract from.
    zombie.health->npcHealth = 1000;
    const auto recovers = [&](float seconds) {
        return reaches(zombie, "Patrol", seconds) && isUpright(zombie);
    };
    const auto plays = [&](std::string_view motion, int layer = 0) {
        // The animator needs a moment to enter the motion that the hit has asked for.
        frames(2);
        return zombie.brain->npcAnimator->state(layer).is(motion);
    };
    const auto wears = [&](std::string_view effect) {
        // The named node only carries the effect; its first child is what is switched on and off.
        return zombie.hub->object().findDescendant(effect)->children().front()->isActive();
    };

    zombie.bone().ProcessStruckDamage(knockTypes::KnockUpper, 1, attackTypes::GunType);
    EXPECT_TRUE(plays(npcMotions::StruckUpper, npcMotions::SpineLayer));
    EXPECT_TRUE(recovers(1.2f));

    zombie.bone().ProcessStruckDamage(knockTypes::KnockBack, 1, attackTypes::PunchType);
    EXPECT_EQ(plays(npcMotions::StruckBody), !zombie.brain->hasNpcNotDown);
    EXPECT_TRUE(recovers(1.2f));

    zombie.bone().ProcessStruckDamage(knockTypes::KnockDown, 1, attackTypes::GrenadeType);
    watch(2.5f);
    // The head must be low if the type can fall, and must not be low if it cannot.
    EXPECT_EQ(zombie.brain->headTrans->position().y < 0.6f, !zombie.brain->hasNpcNotDown);
    EXPECT_TRUE(recovers(3));
    EXPECT_EQ(zombie.passedThrough("KnockDown"), !zombie.brain->hasNpcNotDown);

    zombie.bone().ProcessBurnDamage(1, attackTypes::FireType, 3);
    EXPECT_EQ(wears("BodyBurn"), zombie.hub->isCanBurn);
    EXPECT_TRUE(recovers(3.1f));
    // Four hits of 1 have landed by now, the burning one included. A type that burns also loses 20
    // in each of 3 seconds, which leaves 1000 - 4 - 60 = 936; the others keep 996.
    EXPECT_EQ(zombie.health->npcHealth, zombie.hub->isCanBurn ? 1000 - 4 - 3 * 20 : 1000 - 4);

    watch(1.1f);
    EXPECT_FALSE(wears("BodyBurn"));
    zombie.bone().ProcessFreezeDamage(1, attackTypes::FreezeType, 3);
    EXPECT_EQ(wears("BodyFreeze"), zombie.hub->isCanFreeze);
    // The first second lets the body come to rest. Over the next one a frozen head may not move,
    // while that of a type that cannot freeze has to.
    watch(1);
    const engine::Vec3 head = zombie.brain->headTrans->position();
    watch(1);
    EXPECT_EQ(distance(zombie.brain->headTrans->position(), head) < 0.001f, zombie.hub->isCanFreeze);
    // Two of the 3 frozen seconds have passed, so a little over one is enough.
    EXPECT_TRUE(recovers(1.1f));

    // A count of 3 leaves room to notice a death reported twice. Six deadly hits of three kinds
    // follow, and the count may drop by 1 only.
    Hall_Master::_instance->_enemyQuantity = 3;
    for (int i = 0; i < 2; ++i) {
        zombie.hit(knockTypes::KnockDown, 1000);
        zombie.bone().ProcessBurnDamage(1000, attackTypes::FireType, 1);
        zombie.hub->CallEventNpcDeductHealth(1000, attackTypes::StrangledType);
    }
    EXPECT_EQ(Hall_Master::_instance->_enemyQuantity, 2);
    // The body must still lie above the floor after 4.8 seconds and be gone at 5.1.
    watch(4.8f);
    EXPECT_THAT(zombie.brain->headTrans->position().y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.6f)));
    watch(0.3f);
    EXPECT_FALSE(zombie.hub);
}

TEST_F(ZombieHurt, HealthGrowsByFourADayAndHeadsAndDizzinessMultiplyDamage) {
    setDay(10);
    Zombie& zombie = raise("AA_A", 16);
    // Day 10 adds 4 for each day: 44 + 40 = 84.
    EXPECT_EQ(zombie.health->npcHealth, 44 + 40);
    zombie.bone(npcBones::Head).ProcessStruckDamage(knockTypes::KnockUpper, 5, attackTypes::GunType);
    // The head doubles the damage of 5, so 84 falls to 74.
    EXPECT_EQ(zombie.health->npcHealth, 74);
    zombie.brain->NpcDizzy();
    zombie.hit(knockTypes::KnockUpper, 5);
    zombie.hit(knockTypes::KnockUpper, 5);
    // Dizziness multiplies only the first hit by ten and ends with it: 74 - 50 = 24, then 24 - 5 =
    // 19.
    EXPECT_EQ(zombie.health->npcHealth, 74 - 50 - 5);
}

// The count must stay at 0 and not fall to -1, and the event that reports the last death has to be
// raised exactly once all the same.
TEST_F(ZombieHurt, ADeathWithNoneCountedStillEndsTheBattle) {
    Hall_Master& hall = *Hall_Master::_instance;
    int allDead = 0;
    hall.EventCheckEnemyIsAllDead.subscribe(&hall, [&] { ++allDead; });
    raise("AA_A", 5).hit(knockTypes::KnockBack, 1000);
    EXPECT_EQ(allDead, 1);
    EXPECT_EQ(hall._enemyQuantity, 0);
}

TEST_F(ZombieHurt, OneHeadHitInTenDropsResources) {
    Zombie& zombie = raise("AA_A", 16);
    for (int i = 0; i < 100; ++i) {
        // Zero damage keeps the zombie alive through all the hits, since only the drops matter
        // here.
        zombie.bone().ProcessStruckDamage(knockTypes::KnockUpper, 0, attackTypes::GunType);
    }
    watch(1);
    EXPECT_THAT(world().findAllTagged(tags::Resource), testing::IsEmpty());

    for (int i = 0; i < 100; ++i) {
        zombie.bone(npcBones::Head).ProcessStruckDamage(knockTypes::KnockUpper, 0, attackTypes::GunType);
        // A frame passes between the head hits, so they do not all fall into one moment.
        frames(1);
    }
    watch(3);
    const auto drops = world().findAllTagged(tags::Resource);
    // At one in ten, a hundred hits give about 10 successful ones. The wide band allows for
    // chance.
    EXPECT_THAT(drops.size(), testing::AllOf(testing::Ge(4U), testing::Le(35U)));
    // After 3 seconds the drops have settled, and none may have sunk through the floor.
    for (const auto& drop : drops) EXPECT_GT(drop->position().y, -0.05f);
}

TEST_F(ZombieHurt, RockArmourGrowsFromDay21AndBreaksWithoutHurting) {
    // Spawns six zombies on the given day and collects the body parts that carry armour. The day
    // is set first because it has to be in force when they appear, and the zombies are left in the
    // world so that the returned references stay valid.
    const auto armouredBones = [this](int day) {
        setDay(day);
        std::vector<engine::Ref<NPC_TakeDamage>> armoured;
        for (int i = 0; i < 6; ++i) {
            Zombie& zombie = spawn("BA", 16, kFacingAway, static_cast<float>(i));
            frames(3);
            for (const auto& box : zombie.hub->object().getAllInChildren<NPC_TakeDamage>()) {
                if (box->isDusty) armoured.push_back(box);
            }
        }
        return armoured;
    };
    EXPECT_THAT(armouredBones(20), testing::IsEmpty());
    const auto armoured = armouredBones(46);
    // Which parts get armour is left to chance, so anything from 20 to 46 parts is accepted.
    ASSERT_NEAR(static_cast<double>(armoured.size()), 33, 13);

    NPC_TakeDamage& box = *armoured.front();
    const int health = box.npcMaster->get<NPC_Health>()->npcHealth;
    // These values are read while the armour is whole, to be compared once it has broken.
    const int children = box.object().childCount();
    const float mass = box.get<engine::Rigidbody>()->mass;
    // Leaves exactly 1 point of armour, so this hit must not break it and the next, of 1, must.
    box.ProcessDustyDamage(box.dustyHealth - 1);
    EXPECT_TRUE(box.isDusty);
    box.ProcessDustyDamage(1);
    EXPECT_FALSE(box.isDusty);
    // Breaking removes one child object and halves the mass of the part, while the zombie's own
    // health stays untouched.
    EXPECT_EQ(box.object().childCount(), children - 1);
    EXPECT_EQ(box.get<engine::Rigidbody>()->mass, mass / 2);
    EXPECT_EQ(box.npcMaster->get<NPC_Health>()->npcHealth, health);
}

TEST_F(ZombieHurt, HitFromBehindItTurnsOnItsAttackerAndFleesWhenNearlyDead) {
    Zombie& zombie = raise("AA_A", 6, kFacingAway);
    // The zombie looks the other way, so it is the hit that has to make it turn and search.
    zombie.hit(knockTypes::KnockUpper);
    ASSERT_TRUE(reaches(zombie, "Pursue", 2));
    EXPECT_TRUE(zombie.passedThrough("InvestigateHarm"));
    // Leaves 5 points of health, few enough that it must flee instead of going on with its
    // pursuit.
    zombie.hit(knockTypes::KnockBack, zombie.health->npcHealth - 5);
    EXPECT_TRUE(reaches(zombie, "Flee", 2));
}

TEST_F(ZombieHurt, ABottleIsNeverStruckOrGrabbedAndIsForgottenOnceGone) {
    Zombie& zombie = raise("AA_B", 17, kFacingAway);
    const auto bottle = ObjectPooling_Item::instance->GetItemAllQueue(itemNames::Bottle);
    // Within the reach of a blow, so that distance cannot be the reason why nothing happens.
    bottle->setPosition(zombie.hub->position() + 0.8f * zombie.hub->object().forward());
    // The attacker has to be named before the hit, because the hit is what makes the zombie go
    // after it.
    zombie.brain->SetMyAttacker(bottle);
    zombie.bone().ProcessStruckDamage(knockTypes::KnockUpper, 1, attackTypes::NoneType);
    ASSERT_TRUE(watchUntil([&] { return zombie.brain->pursueTarget == bottle; }, 1));
    // Both attacks are called directly on a target that is no player. Neither may harm or hold the
    // player instead.
    zombie.brain->StartNPCMeleeAttack();
    zombie.brain->StartNPCChoke();
    EXPECT_THAT(wounds, testing::IsEmpty());
    EXPECT_FALSE(playerStates().strangledLoop);

    // Putting the bottle back into its pool must be enough for the zombie to drop it as a target.
    ObjectPooling_Item::instance->InsertItemAllQueue(bottle);
    watch(0.3f);
    EXPECT_FALSE(zombie.brain->pursueTarget);
    EXPECT_TRUE(reaches(zombie, "Patrol", 2));
}

TEST_F(ZombieHurt, AKnockDownHitOnADashOnlyMakesItFlinch) {
    Zombie& zombie = spawn("AB_A", 9);
    ASSERT_TRUE(reaches(zombie, "Dash"));
    zombie.hit(knockTypes::KnockDown);
    // The flag must stay down: raised here, it would mark a fall that never takes place.
    EXPECT_FALSE(zombie.hub->isKnockDowning);
    EXPECT_TRUE(watchUntil([&] { return zombie.state() != "Struck"; }, 1.2f));
}

TEST_F(ZombieHurt, ALyingZombieGetsUpWhateverElseBefallsIt) {
    // Each entry befalls a zombie that is already on the ground. The first leaves it 1 point of
    // health, so that it lives but is as weak as it can be.
    const std::map<std::string, std::function<void(Zombie&)>> mishaps{
        {"low health", [](Zombie& z) { z.hit(knockTypes::KnockUpper, z.health->npcHealth - 1); }},
        {"a bottle", [](Zombie& z) { z.brain->NpcDizzy(); }},
        {"fire", [](Zombie& z) { z.bone().ProcessBurnDamage(1, attackTypes::FireType, 1.5f); }},
        {"frost", [](Zombie& z) { z.bone().ProcessFreezeDamage(1, attackTypes::FreezeType, 1.5f); }},
        {"a late hit", [](Zombie& z) {
             // Cleared by hand so that the hit arrives as though the fall were already over, while
             // the body still lies there.
             z.hub->isKnockDowning = false;
             z.hit(knockTypes::KnockBack);
         }}};
    for (const auto& [name, mishap] : mishaps) {
        Zombie& zombie = raise("AA_A", 16);
        zombie.hit(knockTypes::KnockDown);
        // Long enough to be lying down when the mishap comes, rather than still falling.
        watch(2);
        mishap(zombie);
        EXPECT_TRUE(watchUntil([&] { return isUpright(zombie); }, 5)) << name;
        zombie.hub->object().destroy();
    }
}

TEST_F(ZombieHurt, AnAttackCutShortDoesNotRootIt) {
    for (const bool byFire : {true, false}) {
        player().setPosition(kPlayerStart);
        Zombie& zombie = spawn("AD_A", 2);
        // The interruption has to come in the middle of the attack, so the test waits for the flag
        // and not for a state.
        ASSERT_TRUE(watchUntil([&] { return zombie.brain->isNPCAttacking; }));
        if (byFire) {
            zombie.bone().ProcessBurnDamage(1, attackTypes::FireType, 1);
        } else {
            zombie.brain->NpcDizzy();
        }
        player().setPosition({0, 0, -5});
        const engine::Vec3 before = zombie.hub->position();
        // Turning or changing state is not enough: it must cover more than 1 unit towards the
        // player's new place.
        EXPECT_TRUE(watchUntil([&] { return distance(zombie.hub->position(), before) > 1; })) << byFire;
        zombie.hub->object().destroy();
    }
}

// --- By touch ---

TEST_F(ZombieHurt, OneThatIsDoneForStandsFacingItsFinisherEvenAfterAHit) {
    // Hits come before and after the final state is set, since neither may free the zombie or push
    // it away.
    Zombie& zombie = raise("AA_A", 3, kFacingAway);
    zombie.bone().ProcessDone(player());
    zombie.hit(knockTypes::KnockUpper);
    zombie.brain->ActivateDoneState();
    watch(1);
    const engine::Vec3 place = zombie.hub->position();
    zombie.hit(knockTypes::KnockUpper);
    watch(4);
    EXPECT_EQ(zombie.state(), "Done");
    EXPECT_LT(distance(zombie.hub->position(), place), 0.1f);
    // The two forward directions must be nearly opposite; -0.99 allows about 8 degrees of error.
    EXPECT_LT(dot(zombie.hub->object().forward(), player().forward()), -0.99f);
}

TEST_F(ZombieHurt, ThePlayerChokesAnUnawareZombieToDeath) {
    Zombie& zombie = raise("AA_A", 1.5f, kFacingAway);
    zombie.brain->waypoints = {object("North")};
    play("aim Npc_Duster_AA_A/'Bip001 Spine2'\nwait 0.3\ntap ButtonChoke");
    EXPECT_EQ(zombie.state(), "Strangled");
    // Noted once the grip has begun, so that the check after its death measures only how far it
    // slid while held.
    const engine::Vec3 heldAt = zombie.hub->position();
    EXPECT_TRUE(reaches(zombie, "Dead", 5));
    EXPECT_LT(distance(zombie.hub->position(), heldAt), 0.3f);
    watch(0.5f);
    EXPECT_FALSE(playerStates().chokeLoop);
}

TEST_F(ZombieHurt, ThePlayerStampsOnAFallenZombie) {
    Zombie& zombie = raise("AA_A", 1.5f, kFacingAway);
    zombie.hit(knockTypes::KnockDown);
    // Read after the knock-down, so that only the stamp is counted in the check below.
    const int health = zombie.health->npcHealth;
    play("wait 1\naim Npc_Duster_AA_A/'Bip001 Pelvis'\nwait 0.3\ntap ButtonDownAttack");
    EXPECT_LE(zombie.health->npcHealth, health - 5);
    EXPECT_TRUE(watchUntil([&] { return isUpright(zombie); }, 5));
}

TEST_F(ZombieHurt, FiveTapsBreakAGrip) {
    Zombie& zombie = spawn("AA_B", 2);
    zombie.brain->chokeCount = 0;
    ASSERT_TRUE(watchUntil([&] { return playerStates().strangledLoop; }));
    frames(2);
    for (int i = 0; i < 5; ++i) {
        // Checked before each tap, so the grip must survive four taps and give way to the fifth.
        EXPECT_TRUE(zombie.brain->isChokeLoop);
        play("tap PanelStrangledEscape");
    }
    EXPECT_FALSE(playerStates().strangledLoop);
    EXPECT_FALSE(zombie.brain->isChokeLoop);
}

// --- Under a hail of everything ---

/// The states that only time ends. None lasts longer than an eight-second burn.
bool isPassing(const Zombie& zombie) {
    static const std::set<std::string> kPassing{"Spawn", "Sense",  "Emotion", "Struck",      "KnockDown",
                                                "Burn",  "Freeze", "Dash",    "NpcMoveStop", "SelfExplode"};
    // Lying on the ground or having its animator held counts as passing too, whatever the state is
    // called.
    return kPassing.contains(zombie.state()) || zombie.brain->isFallen || zombie.brain->npcAnimator->held;
}

// Four of the outcomes are fire, frost, dizziness and a distraction. The remaining rolls give an
// ordinary hit together with a push, so those come up most often.
void hitAtRandom(const Zombie& zombie, engine::Random& dice) {
    constexpr std::array kKnocks{knockTypes::KnockUpper, knockTypes::KnockBack, knockTypes::KnockDown};
    switch (dice.range(0, 8)) {
        case 0: zombie.bone().ProcessBurnDamage(1, attackTypes::FireType, dice.range(0.1f, 4.0f)); break;
        case 1: zombie.bone().ProcessFreezeDamage(1, attackTypes::FreezeType, dice.range(0.1f, 4.0f)); break;
        case 2: zombie.brain->NpcDizzy(); break;
        case 3: zombie.brain->NpcDistract(GameComponent::Player()->position()); break;
        default:
            zombie.hit(dice.pick(kKnocks));
            zombie.brain->StartNpcAddForce(GameComponent::Player(), dice.range(0.0f, 80.0f));
    }
}

// Plays 600 seconds with one zombie of each type and checks on each frame that none is stuck in a
// passing state, rooted by an attack, below the floor or off the walkable ground.
TEST_F(ZombieHurt, TenMinutesOfRandomHitsLeaveNoneStuckOrAstray) {
    constexpr float kLongestSpell = 9;
    // Seeded from the settings, so that the same seed rolls the same numbers again.
    engine::Random dice(settings.seed);
    struct Victim {
        Zombie* zombie = nullptr;
        float calmSince = 0;  ///< when it was last hit, or last at liberty
        // When it was last free of an attack, or held and so excused from moving.
        float rootedSince = 0;
        int hitsToCome = 0;
    };
    std::map<std::string, Victim> victims;

    for (float now = 0; now < 600; now += kFrame) {
        if (dice.range(0, 900) == 0) setFogFull(dice.range(0, 2) == 0);
        if (dice.range(0, 200) == 0)
            player().setPosition({dice.range(8.0f, 19.0f), 0, dice.range(8.0f, 19.0f)});
        frames(1);

        for (const char* id : kAllIds) {
            Victim& victim = victims[id];
            if (!victim.zombie || victim.zombie->state() == "Dead") {
                // A dead or not yet spawned victim is replaced, and both clocks start from the
                // present moment. Left at 0, they would fail the limit at once later in the run.
                victim = {&spawn(id, dice.range(8.0f, 17.0f), 0, dice.range(8.0f, 18.0f)), now, now};
            }
            const Zombie& zombie = *victim.zombie;
            // Refilled on each frame ahead of the hits, so that they disturb the zombie without
            // wearing it down.
            zombie.health->npcHealth = kUnkillable;

            // Hits come in flurries, so that they interrupt each other and the recoveries too.
            if (dice.range(0, 360) == 0) victim.hitsToCome = dice.range(1, 7);
            if (victim.hitsToCome > 0 && dice.range(0, 12) == 0) {
                --victim.hitsToCome;
                hitAtRandom(zombie, dice);
                victim.calmSince = now;
            }
            // The clock runs only while a passing state goes on without a new hit. One last hit at
            // 10 s and still burning at 19 s has reached the limit of 9 and fails.
            if (!isPassing(zombie)) victim.calmSince = now;
            // A second clock for an attack that never ends, which the first would miss because
            // attack states such as MeleeAttack are not passing ones.
            if (!zombie.brain->isNPCAttacking || zombie.brain->npcAnimator->held) victim.rootedSince = now;

            const auto where = [&] { return engine::concat(id, " in ", zombie.state(), " at ", now, " s"); };
            ASSERT_LT(now - victim.calmSince, kLongestSpell) << where();
            ASSERT_LT(now - victim.rootedSince, kLongestSpell) << where();
            ASSERT_GT(zombie.brain->pelvis->position().y, -0.05f) << where();
            // Some walkable ground must lie within 0.35 of the zombie, or it has been pushed where
            // it cannot find a way back.
            ASSERT_TRUE(world().system<engine::Navigation>().samplePosition(zombie.hub->position(), 0.35f))
                << where();
        }
    }
}

TEST_F(ZombieHurt, SixtyFourAllRiseHuntAndDie) {
    setFogFull(true);
    for (int i = 0; i < 64; ++i) {
        // Fills rows of twelve and alternates two types. Number 0 stands at distance 3 with offset
        // -6, number 63 at 3 + 5 = 8 with offset 3 - 6 = -3.
        spawn(i % 2 ? "AA_A" : "AD_A", static_cast<float>(3 + i / 12), kFacingPlayer,
              static_cast<float>(i % 12 - 6));
    }
    Hall_Master::_instance->_enemyQuantity = 64;
    auto& game = get<GameManager_Master>("@GameManager");
    // All 64 have to be in pursuit at the same moment, so none may be left behind in the crowd.
    EXPECT_TRUE(watchUntil([&] { return game.isNpcPursueCount == 64 && !wounds.empty(); }, 20));
    for (const auto& zombie : zombies) zombie->hit(knockTypes::KnockDown, 1000);
    // Checked without waiting a frame: 64 deaths in one go must bring both counts to exactly 0,
    // with none missed or counted twice.
    EXPECT_EQ(Hall_Master::_instance->_enemyQuantity, 0);
    EXPECT_EQ(game.isNpcPursueCount, 0);
}

}  // namespace
}  // namespace test
