// How zombies find the player and attack.

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/enemies/Enemy_Master.h"
#include "game/enemies/ZombieTest.h"
#include "game/player/Player_Master.h"
#include "game/player/controller/StateManager.h"

namespace test {
namespace {

using namespace Tolvane;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;

using ZombieHunt = ZombieTest;

TEST_F(ZombieHunt, APlayerBehindItOrBehindAWallGoesUnnoticed) {
    Zombie& turnedAway = spawn("AA_A", 3, kFacingAway);
    Zombie& walledOff = spawn("AB_B", 14.5f);
    // One shared waypoint fixes where both patrol, so the result does not hang on a choice between
    // several.
    turnedAway.brain->waypoints = walledOff.brain->waypoints = {object("North")};
    player().setPosition({0, 0, 3});
    watch(5);
    // The whole history is searched, not just the last state, so even an alert that had already
    // passed would fail the test.
    EXPECT_THAT(turnedAway.history, testing::Not(Contains("Alert")));
    EXPECT_THAT(walledOff.history, testing::Not(Contains("Alert")));
}

// Three cases in a row: a zombie that goes to look, one that only senses, and one that already has
// a target and ignores the noise.
TEST_F(ZombieHunt, ANoiseDrawsAPatrolButNotAPursuer) {
    Zombie& zombie = raise("AA_A", -18, kFacingPlayer);
    const engine::Vec3 noise = zombie.hub->position() + engine::Vec3(3, 0, 0);
    // The two ranSense limits decide between the reactions. With the lower one at 1 the noise
    // leads to Alert; with both at 0, as further down, it leads to Sense.
    zombie.brain->ranSenseMin = 1;
    zombie.brain->NpcDistract(noise);
    EXPECT_EQ(zombie.state(), "Alert");
    ASSERT_TRUE(reaches(zombie, "Patrol"));
    // The noise was 3 units to the side, so being within 1 of it shows that the zombie walked
    // there before it went back to its patrol.
    EXPECT_LT(distance(zombie.hub->position(), noise), 1.0f);

    zombie.brain->ranSenseMin = zombie.brain->ranSenseMax = 0;
    zombie.brain->NpcDistract(noise);
    EXPECT_EQ(zombie.state(), "Sense");
    ASSERT_TRUE(reaches(zombie, "Patrol", 2));

    // The target is set by hand and no frame runs before the check, so Patrol here means that the
    // noise itself changed nothing.
    zombie.brain->pursueTarget = player();
    zombie.brain->NpcDistract(noise);
    EXPECT_EQ(zombie.state(), "Patrol");
}

TEST_F(ZombieHunt, AnUnseenPlayerGetsToWatchAWholeGesture) {
    Zombie& zombie = raise("AA_A", 15);
    zombie.brain->sightRange = 40;
    // Without enemy tags the player is not taken for an enemy, although the sight range of 40
    // easily covers the distance of 15.
    zombie.brain->myEnemyTags.clear();
    // The gesture comes at its own time, hence the very long limit. From its start it must last
    // through the next 2 seconds and then end within 1 more.
    ASSERT_TRUE(reaches(zombie, "Emotion", 900));
    watch(2);
    EXPECT_EQ(zombie.state(), "Emotion");
    EXPECT_TRUE(reaches(zombie, "Patrol", 1));
}

TEST_F(ZombieHunt, AFollowerKeepsToItsLeaderUntilThePlayerComesClose) {
    Zombie& zombie = raise("AB_B", 16, kFacingAway);
    object("ExitPlayer").setPosition({4, 0, 18});
    // Any object can be followed; this one is moved near the zombie first, so that 8 seconds are
    // enough to catch up with it.
    zombie.brain->myFollowTarget = object("ExitPlayer");
    watch(8);
    EXPECT_EQ(zombie.state(), "Follow");
    EXPECT_LT(distance(zombie.hub->position(), object("ExitPlayer").position()), 1.2f);

    // Subtracting the forward direction puts the player 3 units behind the zombie's back, so
    // closeness alone has to raise the alert.
    player().setPosition(zombie.hub->position() - 3.0f * zombie.hub->object().forward());
    EXPECT_TRUE(reaches(zombie, "Alert", 1));
}

// Follows the count of pursuers from 0 to 2 and back to 0. The event may be raised only when the
// count leaves zero and when it returns there, so two pursuers and two deaths give 2 changes, not
// 4.
TEST_F(ZombieHunt, TheMusicChangesWithTheFirstPursuerAndTheLast) {
    auto& game = get<GameManager_Master>("@GameManager");
    int changes = 0;
    game.EventChangeBgmSound.subscribe(&game, [&] { ++changes; });
    Zombie& first = spawn("AA_A", 6);
    Zombie& second = spawn("AA_A", 6, kFacingPlayer, 1);
    ASSERT_TRUE(watchUntil([&] { return game.isNpcPursueCount == 2; }));
    EXPECT_EQ(changes, 1);
    // A hit of 1000 kills at once. One pursuer is left, so the number of changes must still be 1.
    first.hit(knockTypes::KnockUpper, 1000);
    EXPECT_EQ(changes, 1);
    second.hit(knockTypes::KnockUpper, 1000);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(game.isNpcPursueCount, 0);
}

// The same scene is played twice, first calm and then in full fog, and the expected results are
// written in terms of that one flag.
TEST_F(ZombieHunt, OnlyAnEnragedZombieCallsItsAlliesToWhatItSees) {
    for (const bool enraged : {false, true}) {
        setFogFull(enraged);
        Zombie& lookout = spawn("AA_A", 8);
        Zombie& ally = spawn("AA_A", 14, kFacingAway);
        // With no enemy layers the ally cannot see the player itself, so an alert can only have
        // come from the lookout.
        ally.brain->myEnemyLayers = {};
        ally.brain->waypoints = {object("North")};
        // Leads the lookout to Alert instead of Sense, so that it goes on to pursue.
        lookout.brain->ranSenseMin = 1;
        ASSERT_TRUE(reaches(lookout, "Pursue"));
        EXPECT_EQ(ally.state(), enraged ? "Alert" : "Patrol");
        // The ally must have been given the player's place as well as the new state. The
        // comparison yields a bool that has to equal the flag, so in the calm round the place must
        // be a different one.
        EXPECT_EQ(distance(ally.brain->locationOfInterest, player().position()) < 0.1f, enraged);
        // Both are removed before the next round, or the calm pair would take part in the fogged
        // one.
        lookout.hub->object().destroy();
        ally.hub->object().destroy();
        watch(0.1f);
    }
}

TEST_F(ZombieHunt, AnEnragedZombieThatHasSniffedThePlayerOutSendsItsAlertedAlliesBack) {
    setFogFull(true);
    Zombie& lookout = spawn("AA_A", 8);
    Zombie& ally = spawn("AA_A", 14, kFacingAway);
    ally.brain->myEnemyLayers = {};
    ally.brain->waypoints = {object("North")};
    // An upper limit of 0 leads the lookout into Sense, where it lingers before pursuing. That
    // leaves a moment in which the ally is alerted and the pursuit has not begun.
    lookout.brain->ranSenseMax = 0;
    ASSERT_TRUE(reaches(lookout, "Sense"));
    // The ally patrols from the start, so the final check for Patrol means something only if it
    // was really called away in between.
    ASSERT_EQ(ally.state(), "Alert");
    ASSERT_TRUE(reaches(lookout, "Pursue", 2));
    EXPECT_EQ(ally.state(), "Patrol");
    // Being sent back also clears the place it was called to, with zero standing for none.
    EXPECT_EQ(ally.brain->locationOfInterest, engine::kZero);
}

TEST_F(ZombieHunt, FogAndTheLastDayEnrageAllButTheBomber) {
    Zombie& plain = spawn("AA_A", 18);
    Zombie& bomber = spawn("AC_A", 18, kFacingPlayer, 2);
    Zombie& feral = spawn("AB_A", 18, kFacingPlayer, 4);
    // Both speeds are read before any rage, so that the factors below are measured from the calm
    // values.
    const float walk = plain.brain->walkSpeed;
    const float run = plain.brain->runSpeed;

    // The calm row stands between the two enraged ones on purpose: it shows that the speeds return
    // to their old values, and that the last day then works without fog. An enraged zombie walks
    // at 2 times and runs at 8 times its calm speed, and its blows do double damage.
    for (const auto& [fog, day, enraged] :
         {std::tuple{true, 1, true}, {false, 1, false}, {false, 49, true}}) {
        setFogFull(fog);
        setDay(day);
        watch(0.4f);
        EXPECT_FLOAT_EQ(plain.brain->walkSpeed, enraged ? 2 * walk : walk);
        EXPECT_FLOAT_EQ(plain.brain->runSpeed, enraged ? 8 * run : run);
        EXPECT_EQ(plain.brain->meleeAtkCurrentDmg, (enraged ? 2 : 1) * plain.brain->meleeAttackDamage);
        EXPECT_EQ(plain.hub->object().findDescendant("RageMarks")->isActive(), enraged);
        // These two do not follow the table: the bomber stays calm in all three rows, and the
        // other one is enraged even in the calm row.
        EXPECT_FALSE(bomber.hub->isDusted);
        EXPECT_TRUE(feral.hub->isDusted);
    }
}

TEST_F(ZombieHunt, VoicesCutInButStepsWaitAndRageAndDistanceChangeWhatIsHeard) {
    Zombie& zombie = raise("AA_A", 5, kFacingAway);
    // Returns only the sounds caused by this one call: the first "sounds" request takes away
    // whatever was heard earlier, and its result is dropped.
    const auto heard = [&](std::string_view voice) {
        play("sounds");
        zombie.hub->CallEventNpcChangeSound(voice);
        return play("sounds").get<std::vector<std::string>>();
    };
    EXPECT_THAT(heard(npcVoices::Dash), testing::ElementsAre("ZombieCalmMidScream"));
    // The scream from the line before is still playing. A step has to wait for it and stays
    // silent, while the next Dash is heard at once.
    EXPECT_THAT(heard(npcVoices::Walk), IsEmpty());
    zombie.hub->isDusted = true;
    EXPECT_THAT(heard(npcVoices::Dash), testing::ElementsAre("ZombieRageMidScream"));
    // At this distance the same request must produce no sound at all.
    player().setPosition({0, 0, -15});
    watch(0.3f);
    EXPECT_THAT(heard(npcVoices::Dash), IsEmpty());
}

// Holds the types that wear the player down with repeated blows; the bomber, the grenadier and the
// gunman have tests of their own.
class EachStriker : public ZombieTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Zombies, EachStriker,
                         testing::Values("AA_A", "AA_B", "AB_B", "AD_A", "AB_A", "BA", "Enforcer"));

TEST_P(EachStriker, RisesFindsThePlayerAndLandsBlowAfterBlow) {
    Zombie& zombie = spawn(GetParam(), 6);
    // So high a count keeps the zombie from grabbing, which would add wounds that are not blows.
    zombie.brain->chokeCount = 100;
    bool wasThrownBack = false;
    ASSERT_TRUE(watchUntil(
        [&] {
            // Gathered on each check, since the player may have recovered from being thrown back
            // by the time the third wound falls.
            wasThrownBack |= playerStates().hitBody;
            return wounds.size() == 3;
        },
        45))
        << testing::PrintToString(zombie.history);
    EXPECT_THAT(wounds, Each(zombie.brain->meleeAtkCurrentDmg));
    // Works in both directions: a type with neither kind of knock must never have thrown the
    // player back.
    EXPECT_EQ(wasThrownBack, zombie.brain->hasNpcKnockBack || zombie.brain->hasNpcKnockDown);
    for (const char* state : {"Spawn", "Patrol", "Alert", "Pursue"}) EXPECT_TRUE(zombie.passedThrough(state));

    ASSERT_TRUE(reaches(zombie, "MeleeAttack"));
    // Out of reach in one jump, so the attack has to be given up and the target dropped within 2
    // seconds.
    player().setPosition({-15, 0, -18});
    EXPECT_TRUE(reaches(zombie, "Patrol", 2));
}

// The attack is called directly, without a chase, so that only the player's place decides. Of the
// four places only 0.6 ahead is hit: 0.4 is too near, 1.4 too far, and -0.8 lies behind the
// zombie.
TEST_F(ZombieHunt, ABlowNeedsThePlayerHalfAMetreAheadAndWithinReach) {
    Zombie& zombie = raise("AA_A", 5);
    zombie.brain->pursueTarget = player();
    for (const auto& [ahead, lands] : {std::pair{0.4f, false}, {0.6f, true}, {1.4f, false}, {-0.8f, false}}) {
        // Each place starts from an empty list, so the count is 1 or 0 and not a running total.
        wounds.clear();
        player().setPosition(zombie.hub->position() + ahead * zombie.hub->object().forward());
        zombie.brain->StartNPCMeleeAttack();
        EXPECT_EQ(wounds.size(), lands ? 1U : 0U) << ahead;
    }
}

// A dash has to pass through its stop and return to pursuit. The two flags are checked as well as
// the states, because a flag left set would outlast the state that raised it.
TEST_F(ZombieHunt, EachDasherDashesWhenEnragedAndAlwaysEndsIt) {
    setFogFull(true);
    for (const char* id : {"AB_B", "AB_A", "Enforcer"}) {
        // The dash before may have moved the player, and the spawn distance is meant from the
        // usual start.
        player().setPosition(kPlayerStart);
        Zombie& zombie = spawn(id, 9);
        ASSERT_TRUE(reaches(zombie, "Dash")) << id;
        ASSERT_TRUE(reaches(zombie, "NpcMoveStop", 2)) << id;
        ASSERT_TRUE(reaches(zombie, "Pursue", 2)) << id;
        EXPECT_TRUE(watchUntil([&] { return !zombie.brain->isNPCAttacking && !zombie.hub->isDashing; }, 2));
        zombie.hub->object().destroy();
        watch(5);
    }
}

TEST_F(ZombieHunt, AGrabHoldsAndHurtsForFourSecondsAndThenTheZombieMovesOn) {
    Zombie& zombie = spawn("AA_B", 2);
    // A count of 0 lets the zombie grab at once. It is raised to 100 as soon as the player is
    // held, so that no second grab blurs the end of this one.
    zombie.brain->chokeCount = 0;
    ASSERT_TRUE(watchUntil([&] { return playerStates().strangledLoop; }));
    zombie.brain->chokeCount = 100;
    EXPECT_EQ(zombie.state(), "Choke");
    // While held, the player refers to the head of the zombie that holds it. The reference must be
    // empty again after the release.
    EXPECT_EQ(playerStates().npcHead, zombie.brain->headTrans);
    ASSERT_TRUE(watchUntil([&] { return !playerStates().strangledLoop; }, 4.2f));
    // The hold hurts again and again rather than once; either three or four wounds fit into it.
    EXPECT_THAT(wounds.size(), testing::AnyOf(3U, 4U));
    EXPECT_FALSE(playerStates().npcHead);

    // The player steps back so that the zombie has a reason to walk. Staying where it stood would
    // mean that the grab had never let go of it.
    player().setPosition(kPlayerStart - engine::Vec3(0, 0, 5));
    const engine::Vec3 before = zombie.hub->position();
    watch(3);
    EXPECT_GT(distance(zombie.hub->position(), before), 1.0f);
    EXPECT_FALSE(playerStates().strangledLoop);
}

TEST_F(ZombieHunt, TheBomberBlowsItselfUpBesideThePlayer) {
    Zombie& zombie = spawn("AC_A", 6);
    int deaths = 0;
    zombie.hub->EventNpcDie.subscribe(zombie.hub.get(), [&] { ++deaths; });
    // The hub reference turns empty once the object is gone. From here on only the history, which
    // the test keeps itself, may be read.
    ASSERT_TRUE(watchUntil([&] { return !zombie.hub; }));
    EXPECT_TRUE(zombie.passedThrough("SelfExplode"));
    EXPECT_EQ(deaths, 1);
    // The harm may reach the player later than the bomber's death, so it is waited for and not
    // expected at once.
    EXPECT_TRUE(watchUntil([&] { return !wounds.empty(); }, 3));
}

// One grenadier meets three distances in turn: bombs from 8, flight at 2.5 and a blow at 0.9,
// after which it must flee again.
TEST_F(ZombieHunt, TheGrenadierBombsFromAfarFleesFromNearAndStrikesAtArmsLength) {
    Zombie& zombie = spawn("AE_A", 8);
    ASSERT_TRUE(watchUntil([&] { return !wounds.empty(); }, 25)) << testing::PrintToString(zombie.history);
    EXPECT_EQ(zombie.state(), "GrenadeAttack");

    player().setPosition(zombie.hub->position() + 2.5f * zombie.hub->object().forward());
    ASSERT_TRUE(reaches(zombie, "Flee"));
    watch(5);
    // It was 2.5 away when it began to flee, so more than 4 shows that it gained ground instead of
    // only changing its state.
    EXPECT_GT(distance(zombie.hub->position(), player().position()), 4.0f);

    player().setPosition(zombie.hub->position() + 0.9f * zombie.hub->object().forward());
    ASSERT_TRUE(reaches(zombie, "MeleeAttack", 1));
    EXPECT_TRUE(reaches(zombie, "Flee", 3));
}

TEST_F(ZombieHunt, TheGrenadierAndTheGunmanLandABlowOnAPlayerAtArmsLength) {
    for (const char* id : {"AE_A", "E"}) {
        wounds.clear();
        player().setPosition(kPlayerStart);
        // At 1.1 the player is already within reach, so these two have to strike instead of using
        // their weapon for distance.
        Zombie& zombie = spawn(id, 1.1f);
        ASSERT_TRUE(watchUntil([&] { return !wounds.empty(); }))
            << id << testing::PrintToString(zombie.history);
        EXPECT_EQ(zombie.state(), "MeleeAttack") << id;
        // Exactly one wound of the calm damage: a bomb or a second blow in the same moment would
        // make the list differ.
        EXPECT_THAT(wounds, testing::ElementsAre(zombie.brain->meleeAttackDamage)) << id;
        zombie.hub->object().destroy();
        watch(2);
    }
}

TEST_F(ZombieHunt, TheGunmansShotsStaggerButCostNoHealth) {
    Zombie& zombie = spawn("E", 8);
    ASSERT_TRUE(watchUntil([&] { return playerStates().hitUpper; }));
    EXPECT_EQ(zombie.state(), "RangeAttack");
    EXPECT_THAT(wounds, IsEmpty());
    // The weapon must still belong to the zombie's own object after it has been fired.
    EXPECT_TRUE(zombie.brain->rangeWeapon->isInside(zombie.hub->object()));
}

TEST_F(ZombieHunt, TheGunmanHidesBehindCoverWhenPressed) {
    get<GameManager_Master>("@GameManager").isBattle = true;
    player().setPosition({0, 0, 5});
    Zombie& zombie = spawn("E", 11);
    ASSERT_TRUE(reaches(zombie, "RangeAttack"));
    // The player is put beside the gunman again on each check, because the gunman moves. A single
    // placement might lose its pressure before the search for cover begins.
    ASSERT_TRUE(watchUntil([&] {
        player().setPosition(zombie.hub->position() - engine::Vec3(3, 0, 0));
        return zombie.state() == "CoverFind";
    }));
    player().setPosition({0, 0, 8});
    ASSERT_TRUE(reaches(zombie, "Covering", 30));
    EXPECT_TRUE(zombie.passedThrough("CoverFind"));
    // A larger z than the screen's means that it stands on the far side of the screen and not
    // merely close to it.
    EXPECT_GT(zombie.hub->position().z, object("Screen").position().z);
    // Cover is temporary: within 4 seconds it has to come out by itself.
    EXPECT_TRUE(watchUntil([&] { return zombie.state() != "Covering"; }, 4));
}

// Spawns each type at the same distance and finds out in which state it first did harm. The player
// stays put, so the zombie has to do all of the approaching.
TEST_F(ZombieHunt, EachTypeFindsAPlayerWhoStandsStillAndStrikesAsItsArmsAllow) {
    // The attack with which each type first harms the player: a wound, or the gunman's staggering shot.
    static const std::set<std::string> kAttacks{"MeleeAttack", "RangeAttack", "GrenadeAttack",
                                                "Dash",        "SelfExplode", "Choke"};
    const std::pair<const char*, const char*> cases[] = {
        {"AA_A", "MeleeAttack"}, {"AA_B", "Choke"},         {"AB_B", "MeleeAttack"}, {"AD_A", "MeleeAttack"},
        {"AC_A", "SelfExplode"}, {"AE_A", "GrenadeAttack"}, {"E", "RangeAttack"},    {"AB_A", "Dash"},
        {"BA", "MeleeAttack"},   {"Enforcer", "Dash"}};
    for (const auto& [id, attack] : cases) {
        SCOPED_TRACE(id);
        wounds.clear();
        player().setPosition(kPlayerStart);
        Zombie& zombie = spawn(id, 8);
        std::string harmedIn;
        ASSERT_TRUE(watchUntil(
            [&] {
                // Wounds alone are not enough: the gunman's shot leaves only a stagger, and a grab
                // counts from the moment it takes hold.
                if (wounds.empty() && !playerStates().hitUpper && !playerStates().strangledLoop) return false;
                // A bomber is dead and a dasher has stopped by the time that its harm is felt.
                const auto attack =
                    std::find_if(zombie.history.rbegin(), zombie.history.rend(),
                                 [](const std::string& state) { return kAttacks.contains(state); });
                // The search ran backwards, so a history ending in Dash, NpcMoveStop gives Dash.
                // With no attack in it the present state is used, which makes the failed
                // comparison readable. In this lambda the name attack means the iterator and hides
                // the expected attack of the loop.
                harmedIn = attack == zombie.history.rend() ? zombie.state() : *attack;
                return true;
            },
            25))
            << testing::PrintToString(zombie.history);
        EXPECT_TRUE(zombie.passedThrough("Pursue")) << testing::PrintToString(zombie.history);
        EXPECT_EQ(harmedIn, attack) << testing::PrintToString(zombie.history);
        // The bomber has destroyed itself by now and has no hub left to reach its object through.
        if (zombie.hub) zombie.hub->object().destroy();
        watch(5);
    }
}

// Counts how often the opening motion of a grab and of a dash begins, and checks that the request
// which started it has been taken back.
TEST_F(ZombieHunt, TheGrabAndTheDashEachPlayTheirStartOnce) {
    setFogFull(true);
    struct Case {
        const char* id;
        const char* state;
        std::string_view motion;
        const char* request;
    };
    for (const Case& move : {Case{"AA_B", "Choke", npcMotions::ChokeStart, "isChokeStart"},
                             Case{"AB_B", "Dash", npcMotions::DashStart, "isDashStart"}}) {
        SCOPED_TRACE(move.id);
        player().setPosition(kPlayerStart);
        // A grab needs the player close, a dash needs room to run.
        Zombie& zombie = spawn(move.id, move.state == std::string_view("Choke") ? 2.0f : 9.0f);
        zombie.brain->chokeCount = 0;
        engine::Animator& animator = *zombie.brain->npcAnimator;
        int starts = 0;
        bool starting = false;
        const auto countStarts = [&] {
            const bool now = animator.state(npcMotions::BaseLayer).is(move.motion);
            // Counts only the change from not playing to playing. Seen on five checks as no, yes,
            // yes, no, yes, the motion has started 2 times, not 3.
            starts += now && !starting;
            starting = now;
        };
        ASSERT_TRUE(watchUntil([&] {
            // Counting has to begin before the state is reached, or a start in that same moment
            // could be missed.
            countStarts();
            return zombie.passedThrough(move.state);
        }));
        // No second grab or dash may begin; a start left requested would replay once the move is over.
        zombie.brain->chokeCount = 100;
        zombie.brain->hasDashAttack = false;
        // The condition never holds, so this runs for the full 6 seconds and only keeps counting.
        // That it gives up is expected, hence the ignored result.
        std::ignore = watchUntil(
            [&] {
                countStarts();
                return false;
            },
            6);
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(animator.getBool(move.request));
        zombie.hub->object().destroy();
        watch(3);
    }
}

// Each handler notes whether the hub had a target when it was called. The first must still see
// none and the second must still see the old one, so handlers can compare the state before with
// what they are told.
TEST_F(ZombieHunt, TheGeneralEnemyHubChangesItsTargetOnlyAfterItsHandlersHaveRun) {
    Enemy_Master hub;
    std::vector<bool> hadTarget;
    hub.EventEnemySetNavTarget.subscribe(
        &hub, [&](engine::Ref<engine::Object>) { hadTarget.push_back(bool(hub.myTarget)); });
    hub.EventEnemyLostTarget.subscribe(&hub, [&] { hadTarget.push_back(bool(hub.myTarget)); });
    hub.CallEventEnemySetNavTarget(player());
    hub.CallEventEnemyLostTarget();
    EXPECT_THAT(hadTarget, testing::ElementsAre(false, true));
    EXPECT_FALSE(hub.myTarget);
}

}  // namespace
}  // namespace test
