/*
 * Walks a player through the battle stages of a floor: entering an armed stage starts a wave,
 * killing the zombies clears it, and a cooldown arms it again. The fixture turns this into a few
 * moves, with enter() placing the player by a stage's last tile, winBattle() ending the fight by
 * event, and ride() changing floors. Other tests look at what surrounds a battle, such as props,
 * doors, hidden rooms, cover and the map. Several of them clear canNpcSpawn or set isBattle
 * directly, to keep a fight away or to pretend one without zombies.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/NPC_Master.h"
#include "game/floors/FloorTest.h"
#include "game/floors/GameManager_ResourcesLoad.h"
#include "game/floors/Hall_Door.h"
#include "game/floors/RollUpDoor.h"
#include "game/floors/StageTriggers.h"
#include "game/floors/Stage_CheckCover.h"
#include "game/floors/Stage_EnemySpawner.h"
#include "game/items/Item_FarmingDrop.h"
#include "game/player/vitals/Player_Health.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;

class StageTest : public FloorTest {
protected:
    void begin(std::string_view floor = floors::StorageFloor) {
        startFloor(floor);
        get<Player_Health>("@Player").setEnabled(false);
    }
    // Stages count from one here: stage(1) is the first of battleStages(). Passing 0 wraps the
    // unsigned subtraction to a huge index.
    Stage_Master& stage(std::size_t number) { return *battleStages().at(number - 1); }
    void goTo(Vec3 place) {
        player().setPosition(place);
        frames(3);
    }
    void enter(std::size_t number) { goTo(tilesOf(stage(number)).back()->position() + kRight * 1.5f); }
    // Sends the death event to the zombies present now, then waits for the game itself to end the
    // battle. The three seconds after it leave time for a panel to come up, which would otherwise
    // sit over later taps.
    void winBattle() {
        for (const auto& zombie : world().findAll<NPC_Master>()) zombie->CallEventNpcDie();
        ASSERT_TRUE(waitUntil([&] { return !master().isBattle; }));
        wait(3.0f);
        closeAnyPanel();
    }
    Color mapColor(std::string_view stageName) {
        return get<MeshRenderer>(concat(stageName, "/MapTile")).tint;
    }
    void ride(std::string_view floor) {
        player().setPosition(object("@Elevator").toWorldPoint(kForward * 2.0f));
        play("walk @Elevator\ntap ButtonEquip\nframes 2\ntap Button", floor, "\nframes 1\ntap Panel", floor,
             "UI/ButtonYesFloor");
        ASSERT_TRUE(waitUntil([&] { return world().sceneName() == scenes::OfFloor(floor); }));
        frames(5);
    }
};

TEST_F(StageTest, AWaveGrowsWithTheDaysAndKeepsOffTheLastTile) {
    struct Case {
        int day;
        int least;
        std::size_t roster;
    };
    // Wave size and roster go separately: from day 40 to day 49 the least count rises from 7 to 8
    // while the names fall from 10 to 6.
    for (const auto [day, least, roster] : {Case{5, 4, 4}, Case{11, 5, 6}, Case{40, 7, 10}, Case{49, 8, 6}}) {
        SCOPED_TRACE(day);
        begin();
        beginDay(day);
        closeAnyPanel();
        const auto& names = manager<GameManager_ResourcesLoad>().npcNames;
        EXPECT_EQ(names.size(), roster);

        stage(1).CallEventSpawnEnemy();
        EXPECT_TRUE(master().isBattle);
        // Taking off the stage's own npcSpawnNum leaves the part set by the day, which may vary by
        // one: on day 11 it is 5 or 6.
        EXPECT_THAT(hall()._enemyQuantity - stage(1).npcSpawnNum, testing::AnyOf(least, least + 1));
        for (const auto& zombie : world().findAll<NPC_Master>()) {
            // Cuts a copy's name at its first bracket, so "Name(Clone)" is looked up as "Name";
            // without a bracket the whole name stays.
            EXPECT_THAT(names, testing::Contains(
                                   zombie->object().name().substr(0, zombie->object().name().find('('))));
            EXPECT_GT(distance(zombie->position(), tilesOf(stage(1)).back()->position()), 2.0f);
        }
    }
}

TEST_F(StageTest, AZombieDrawnOntoABarricadeStartsWhereThePlayerCanReachIt) {
    // In the fifth floor's cold store, a barricade so turned on the tile before the freezers, and a barrel
    // beside it, close off a pocket that is the walkable floor nearest to the tile's zombies.
    begin(floors::FiveFloor);
    wait(4.0f);
    Stage_Master& coldStore = stage(5);
    ASSERT_EQ(coldStore.object().name(), "Stage_N_05");
    const Ref<Object> props = coldStore.object().find("Stage_Objects/Temp_Objects");
    ASSERT_TRUE(props);
    for (const auto& placed : props->children()) placed->setActive(false);
    const Vec3 tile = flat(tilesOf(coldStore).at(2)->position());
    world().instantiate(world().templateNamed("BarricadeSampleCases"), props,
                        {{tile, euler(0.0f, 50.0f, 0.0f)}});
    world().instantiate(world().templateNamed("Barrels"), props,
                        {{Vec3(22.86f, 0.43f, 24.53f), kNoRotation}});
    coldStore.CallEventEnableStage();
    frames(2);

    Navigation& navigation = world().system<Navigation>();
    const Vec3 inside = tilesOf(coldStore).back()->position() + kRight * 1.5f;
    const auto intoThePocket = navigation.findPath(inside, tile + Vec3(0.3f, 0.0f, 0.3f));
    ASSERT_TRUE(intoThePocket);
    // A path that exists but is incomplete proves the pocket is closed off; otherwise the checks
    // below would pass without testing it.
    ASSERT_FALSE(intoThePocket->complete);

    coldStore.npcSpawnNum = 20;  // a few on every tile
    enter(5);
    ASSERT_TRUE(master().isBattle);
    for (const auto& zombie : world().findAll<NPC_Master>()) {
        const Vec3 there = zombie->position();
        const auto path = navigation.findPath(player().position(), there);
        ASSERT_TRUE(path);
        // An incomplete path stops short of its goal, so comparing its last corner with the
        // zombie's place shows whether the player can get there. The 0.2 allows for small offsets.
        EXPECT_LT(distance(flat(path->corners.back()), flat(there)), 0.2f)
            << zombie->object().name() << " at " << there.x << ", " << there.z;
    }
}

TEST_F(StageTest, AZombieStartsInTheRoomOfAPlayerWhoStandsWhereTheWalkableFloorDoesNotReach) {
    // In the fifth floor's specimen room, a barricade and a barrel by the north wall leave a nook beside a
    // tank, too narrow for a zombie. The walkable floor nearest to a player there is across the wall.
    begin(floors::FiveFloor);
    wait(4.0f);
    Stage_Master& subjects = stage(4);
    ASSERT_EQ(subjects.object().name(), "Stage_N_04");
    const Ref<Object> props = subjects.object().find("Stage_Objects/Temp_Objects");
    ASSERT_TRUE(props);
    for (const auto& placed : props->children()) placed->setActive(false);
    world().instantiate(world().templateNamed("BarricadeConcrete"), props,
                        {{Vec3(14.0f, 0.0f, 15.0f), euler(0.0f, 180.0f, 0.0f)}});
    world().instantiate(world().templateNamed("Barrels"), props, {{Vec3(14.0f, 0.45f, 16.24f), kNoRotation}});
    subjects.CallEventEnableStage();
    goTo({15.05f, 0, 16.55f});
    // Confirms the nook: there is no walkable floor within 0.9 of the player, so the spawn below
    // cannot simply start from the player's own place.
    ASSERT_FALSE(world().system<Navigation>().samplePosition(player().position(), 0.9f));

    subjects.CallEventSpawnEnemy();
    ASSERT_TRUE(master().isBattle);
    for (const auto& zombie : world().findAll<NPC_Master>())
        EXPECT_LT(zombie->position().z, 17.0f) << zombie->object().name() << " at " << zombie->position().x;
}

TEST_F(StageTest, ASecondWaveJoinsTheBattleAndReinforcementsComeOnlyToAPlayerInside) {
    begin();
    const auto starts = count(master().EventBattleStart);
    enter(1);
    const int firstWave = hall()._enemyQuantity;
    goTo(kZero);
    wait(15.0f);
    EXPECT_EQ(hall()._enemyQuantity, firstWave);
    enter(1);
    EXPECT_TRUE(waitUntil([&] { return hall()._enemyQuantity == firstWave + 1; }, 15.0f));

    enter(2);
    // The reinforcement makes firstWave + 1, and a new wave adds at least four, which gives the
    // five. The battle is still the first one, so its start event has fired once.
    EXPECT_GE(hall()._enemyQuantity, firstWave + 5);
    EXPECT_EQ(*starts, 1);
    winBattle();
}

TEST_F(StageTest, AClearedStageArmsAgainAfterTwoDaysAwayAcrossARestart) {
    begin();
    enter(1);
    winBattle();
    wait(2.0f);
    // While the player is still in the cleared stage its cooldown must not run.
    EXPECT_EQ(get<Stage_EnemySpawner>("Stage_N_01/EnemySpawner").spawnCoolTime, 0.0f);

    goTo(kZero);
    // Puts the stage one second short of two days away. After the restart it must still be unarmed
    // at two seconds and armed at three and a half; stage 2, not cleared, stays armed as a check.
    get<Stage_EnemySpawner>("Stage_N_01/EnemySpawner").spawnCoolTime = 2.0f * clock().oneDayTime - 1.0f;
    clock().stackTime = 0.5f;
    master().CallEventStateSave();
    frames(1);
    launch(scenes::OfFloor(floors::StorageFloor));
    wait(2.0f);
    EXPECT_FALSE(stage(1).canNpcSpawn);
    EXPECT_TRUE(stage(2).canNpcSpawn);
    wait(1.5f);
    EXPECT_TRUE(stage(1).canNpcSpawn);
}

// Entering a floor, its stages catch up on the time that passed elsewhere. A resumed floor was saved with its
// stages up to date, and the time spent on it must not count twice.
TEST_F(StageTest, AResumedStageKeepsTheCoolDownThatItWasSavedWith) {
    struct Case {
        std::string_view name;
        std::function<void()> stay;
    };
    const Case cases[] = {{"a stay on the floor", [this] { wait(30.0f); }},
                          {"a trip to another floor, and the save straight after coming back", [this] {
                               ride(floors::ThreeFloor);
                               wait(30.0f);
                               ride(floors::StorageFloor);
                           }}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The address test is false just for the first case, so the later one wipes the saved game
        // before it begins.
        if (&each != cases) {  // a game of its own
            store().removeWithPrefix("");
            store().commit();
        }
        begin();
        enter(1);
        winBattle();
        goTo(kZero);
        each.stay();
        // A failed assertion inside ride() leaves ride() alone, so the failure is picked up here
        // before the test goes on in the wrong scene.
        if (HasFatalFailure()) return;
        leaveToMainMenu();
        const float atTheSave = store().getFloat("IsSpawnCoolTimeStorageFloor1");
        ASSERT_GT(atTheSave, 0.0f);
        resume();
        frames(10);  // the stages have loaded, and no tick has come
        EXPECT_EQ(get<Stage_EnemySpawner>("Stage_N_01/EnemySpawner").spawnCoolTime, atTheSave);
    }
}

TEST_F(StageTest, ANewGameArmsTheStagesOfEveryFloor) {
    begin();
    // The keys belong to another floor while the storage floor is loaded, so clearing has to reach
    // floors whose scene is not running.
    store().setInt("IsNpcSpawnThreeFloor2", 1);
    store().setFloat("IsSpawnCoolTimeThreeFloor2", 7.0f);
    master().CallEventStateNew();
    EXPECT_FALSE(store().has("IsNpcSpawnThreeFloor2"));
    EXPECT_FALSE(store().has("IsSpawnCoolTimeThreeFloor2"));
}

TEST_F(StageTest, CabinetsAreFullInAnArmedStageAndEmptyInAClearedOneThatThePlayerIsIn) {
    begin();
    // Disarmed before the player steps in, so that entering starts no battle.
    stage(2).canNpcSpawn = false;
    enter(2);
    // With these two values a cabinet is drawn for each entry of listFloor, which the size check
    // below confirms.
    clock().setTodayBarri = -1;
    clock().setTodayCebinet = 100;
    for (const std::size_t number : {1U, 2U}) {
        Stage_EnableStage& contents = *stage(number).get<Stage_EnableStage>();
        contents.SetBarricade();
        wait(1.5f);
        EXPECT_EQ(contents.listCabinet.size(), contents.listFloor.size());
        for (const auto& cabinet : contents.listCabinet) {
            EXPECT_EQ(cabinet->get<Item_FarmingDrop>()->canFarmingDrop, number == 1);
        }
    }
}

TEST_F(StageTest, LooseThingsComeToRestOnTheFloorThoughTheirTilesAreTaken) {
    begin();
    wait(4.0f);
    int onTakenTiles = 0;
    for (const auto& room : battleStages()) {
        const Stage_EnableStage& contents = *room->get<Stage_EnableStage>();
        for (const auto& item : contents.listOtherItem) {
            EXPECT_LT(item->position().y, 0.5f) << item->name();  // a barrel's origin is its middle
            onTakenTiles += std::ranges::any_of(contents.listBarricade, [&](const auto& barricade) {
                return distance(barricade->position(), item->position()) < 1.5f;
            });
        }
    }
    // Proves the case came up: at least one item lies within 1.5 of a barricade.
    EXPECT_GT(onTakenTiles, 0);
}

TEST_F(StageTest, ThePlayerVaultsABarricade) {
    begin();
    wait(4.0f);
    play(
        "spawn BarricadeSandbags 0 0 0\nplace @Player 0 0 -1.5\nturn @PlayerCamera 0 0 0\nstick 0 1\nwait "
        "1.5");
    // After pushing forward for 1.5 seconds the player must still be in front of the barricade at
    // the origin. The vault then has to carry them past it and down to the floor.
    EXPECT_LT(player().position().z, 0.0f);
    play("stick 0 0\nwait 0.3\ntap ButtonVaulting\nwait 2");
    EXPECT_GT(player().position().z, 0.4f);
    EXPECT_LT(player().position().y, 0.1f);
}

TEST_F(StageTest, OnlyTheStorageFloorKeepsItsOtherRoomsShown) {
    for (const std::string_view floor : {floors::StorageFloor, floors::ParkingFloor}) {
        begin(floor);
        enter(1);
        EXPECT_TRUE(shown("Stage_N_01/Stage_Objects"));
        EXPECT_EQ(shown("Stage_N_02/Stage_Objects"), floor == floors::StorageFloor);
    }
}

TEST_F(StageTest, NoStageIsHiddenBehindAnOpenDoor) {
    begin(floors::ParkingFloor);
    for (const auto& any : battleStages()) any->canNpcSpawn = false;
    Hall_Door& door = get<Hall_Door>("SwingDoor1");
    const Vec3 inLobby = door.object().toWorldPoint(kForward * 1.5f);
    // The door is used once in each pass, so the first leaves it open and the second shuts it; the
    // order of the values matters.
    for (const bool leftOpen : {true, false}) {
        goTo(inLobby);
        door.CheckDoor();
        wait(1.0f);
        enter(1);
        goTo(kZero);
        EXPECT_EQ(shown("Stage_N_01/Stage_Objects"), leftOpen);
        EXPECT_FALSE(shown("Stage_N_02/Stage_Objects"));
    }

    master().isBattle = true;
    for (const auto& rollUp : world().findAll<Door_Master>()) rollUp->CallEventInDoorUp();
    EXPECT_TRUE(shown("Stage_N_01/Stage_Objects") && shown("Stage_N_02/Stage_Objects"));
}

TEST_F(StageTest, WithItsDoorsShutNoStageOfAnyFloorCanBeSeenInto) {
    for (const std::string_view floor : floors::All) {
        launch(scenes::OfFloor(floor));
        player().setPosition(kUp * 100.0f);
        wait(1.5f);
        for (const auto& doorway : world().findAll<Stage_CheckInDoor>())
            EXPECT_FALSE(doorway->IsDoorwayOpen()) << doorway->object().path();
    }
}

TEST_F(StageTest, ACoverSpotIsTestedOnlyInABattleAndNearThePlayer) {
    begin();
    for (const auto& any : battleStages()) any->canNpcSpawn = false;
    Stage_CheckCover& cover = get<Stage_CheckCover>("Stage_N_01/Cover0");
    const auto isFreeWithPlayerAt = [&](Vec3 place) {
        // Puts the player back before each of the 70 frames, so that falling does not change the
        // distance being tested.
        for (int frame = 0; frame < 70; ++frame, frames(1)) player().setPosition(place);
        return cover.isCanCover;
    };
    const Vec3 near = cover.position() + kUp * 5.0f;
    EXPECT_FALSE(isFreeWithPlayerAt(near));
    master().isBattle = true;
    EXPECT_TRUE(isFreeWithPlayerAt(near));
    EXPECT_FALSE(isFreeWithPlayerAt(cover.position()));
    // The earlier answer was false with the player on the spot. At 11 units that answer stays, and
    // back at 5 the spot is tested again even though the component was switched off.
    cover.setEnabled(false);
    EXPECT_FALSE(isFreeWithPlayerAt(cover.position() + kUp * 11.0f)) << "it keeps its last answer";
    EXPECT_TRUE(isFreeWithPlayerAt(near));
}

TEST_F(StageTest, TheMapIsUpToDateTheMomentItOpens) {
    begin();
    wait(4.0f);
    stage(1).canNpcSpawn = false;
    for (int opening = 0; opening < 2; ++opening) {
        play("tap PanelImageMiniMapToggle\nframes 1");
        EXPECT_EQ(mapColor("Stage_N_00"), colors::white);
        EXPECT_EQ(mapColor("Stage_N_01"), colors::green);
        EXPECT_EQ(mapColor("Stage_N_02"), colors::red);
        EXPECT_EQ(text("Text_MiniMapCurrentFloor"), "B1");
        // Four battle stages less the one disarmed above gives 3 still armed.
        EXPECT_EQ(text("'Text _MiniMapSpawnStageNum'"), "3");
        EXPECT_EQ(text("'Text _MiniMapStageAllNum'"), "/ 4");
        EXPECT_EQ(object("PanelImageMiniMapUI/Content").childCount(),
                  object("PanelStorageFloorInfo/Content").childCount());
        closePanel();
    }
}

TEST_F(StageTest, ADoorSwingsAwayFromANearPlayerButNotInABattle) {
    begin();
    Hall_Door& door = get<Hall_Door>("DoorC_Storage");
    // Gives the depth of a point on the leaf in the door's own space: its sign tells which side
    // the leaf swung to, and zero means shut.
    const auto leafSide = [&] {
        return door.object().toLocalPoint(object("DoorC_Storage/LeftLeaf/Leaf").toWorldPoint(kRight)).z;
    };
    const auto useFrom = [&](float side) {
        goTo(door.object().toWorldPoint(kForward * side));
        door.CheckDoor();
        wait(1.0f);
    };
    useFrom(5.0f);
    EXPECT_FALSE(door.isOpen);
    for (const float side : {1.8f, -1.8f}) {
        useFrom(side);
        // The product is negative when the leaf is on the far side from the player. At 1.8 the
        // leaf must be beyond about -0.56, at -1.8 beyond +0.56.
        EXPECT_LT(leafSide() * side, -1.0f);
        useFrom(-side);
        EXPECT_NEAR(leafSide(), 0.0f, 1e-3f);
    }
    master().isBattle = true;
    useFrom(1.8f);
    EXPECT_FALSE(door.isOpen);
}

TEST_F(StageTest, ADoorShutWhileSteppingIntoABattleSwingsOpenAgain) {
    begin(floors::ThreeFloor);
    Hall_Door& door = get<Hall_Door>("SwingDoor5");
    const auto at = [&](float side) { return door.object().toWorldPoint(kForward * side); };
    goTo(at(1.8f));
    door.CheckDoor();
    wait(1.0f);
    ASSERT_TRUE(door.isOpen);

    // Shut from the doorway, then a step into the room starts its battle while the leaves still swing.
    goTo(at(-0.2f));
    ASSERT_FALSE(master().isBattle);
    door.CheckDoor();
    // goTo() runs three frames, too few for the swing to finish, so the battle begins with the
    // leaves in motion.
    goTo(at(-1.0f));
    ASSERT_TRUE(master().isBattle);
    EXPECT_TRUE(door.isOpen);

    goTo(at(2.0f));
    wait(1.0f);
    for (const auto& zombie : world().findAll<NPC_Master>()) {
        // The opened door has to join both sides for navigation too: from outside, a complete path
        // must lead to each zombie.
        const auto path = world().system<Navigation>().findPath(at(2.0f), zombie->position());
        EXPECT_TRUE(path && path->complete) << zombie->object().name();
    }
}

TEST_F(StageTest, ARollUpDoorRisesForThePlayerEachTime) {
    begin();
    Object& curtain = object("Curtain");
    // A second visit shows that the door comes down and works again, with its collider off while
    // the player is near and on when away.
    for (int visit = 0; visit < 2; ++visit) {
        for (const bool near : {true, false}) {
            goTo(near ? curtain.parent()->toWorldPoint(kForward * 2.0f) : kZero);
            wait(1.0f);
            EXPECT_EQ(get<Collider>("Door_Collider").isEnabled(), !near);
            EXPECT_EQ(curtain.localScale().y < 0.1f, near);
        }
    }
}

TEST_F(StageTest, TheExitIsMarkedInASceneThatStartsOnTheLastDayUntilABattle) {
    const auto isMarked = [&] { return get<Highlight>("Doors/DoorExit/Leaves").highlighted; };
    begin();
    beginDay(GameManager_TodayDate::kEscapeDay);
    closeAnyPanel();
    EXPECT_FALSE(isMarked());
    master().CallEventStateSave();
    frames(1);
    // Reaching the last day inside a running scene leaves the exit unmarked; the mark appears in a
    // scene loaded from a save of that day.
    launch(scenes::OfFloor(floors::StorageFloor));
    frames(5);
    EXPECT_TRUE(isMarked());
    master().CallEventBattleStart();
    EXPECT_FALSE(isMarked());
}

}  // namespace
}  // namespace test
