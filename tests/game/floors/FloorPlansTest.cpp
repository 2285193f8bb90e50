// A battle ends only when all its zombies are dead, so a flaw in a floor's plan can lock the game.

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/enemies/NPC_Master.h"
#include "game/floors/FloorTest.h"
#include "game/floors/Hall_Door.h"
#include "game/floors/StageTriggers.h"
#include "game/floors/Stage_CheckCover.h"
#include "game/player/vitals/Player_Health.h"
#include "playtest/Pilot.h"

namespace test {
namespace {

using namespace engine;
using namespace Tolvane;

/// Goes about a floor with the controls alone, as a player who cannot be hurt and kills with one punch.
class FloorWalkTest : public FloorTest {
protected:
    // Counts the frames of travel()'s own loop, 240 seconds of them. Those spent inside use() or
    // play() are not included.
    static constexpr int kPatienceFrames = 240 * playtest::Playtest::kFramesPerSecond;

    /// Arrives by the elevator, and on the storage floor at it, amid the most props that a floor can hold.
    /// The props are drawn as the scene is built, and on a day before the first every tile draws the lowest
    /// roll, which gives it a barricade; loose things are drawn a second later, on the first day.
    void arrive(std::string_view floor) {
        startFloor(floor);
        master().isResumeStart = floor == floors::StorageFloor;
        clock().todayDate = 0;
        // The day and the resume flag have to be in the store before launch(), so that the scene
        // is built with them.
        master().CallEventStateSave();
        store().commit();
        launch(scenes::OfFloor(floor));
        clock().todayDate = 1;
        // Outlasts the second after which the loose things are drawn, so that the count below
        // finds them.
        wait(3.0f);
        // Only the storage floor starts by resuming, so only there is the player moved by hand.
        // The check below then holds for every floor alike.
        if (floor == floors::StorageFloor) player().setPosition(hall().elevatorTransPlayer->position());
        EXPECT_LT(distance(player().position(), hall().elevatorTransPlayer->position()), 1.0f);
        std::size_t looseThings = 0;
        for (const auto& stage : battleStages()) {
            const Stage_EnableStage& contents = *stage->get<Stage_EnableStage>();
            // One barricade for each tile shows that the props were indeed drawn on day 0.
            EXPECT_EQ(contents.listBarricade.size(), contents.listFloor.size()) << stage->object().path();
            looseThings += contents.listOtherItem.size();
        }
        EXPECT_GT(looseThings, 0U);
        // Stopped only now, after the draw that depends on it. From here on the tests set the day
        // themselves.
        clock().stopAllSequences();
        get<Player_Health>("@Player").setEnabled(false);
        playerMaster().punchiDamage = 100000;
    }

    /// Heads for the goal until `arrived` holds, and wins whatever battle begins on the way.
    [[nodiscard]] bool travel(Vec3 goal, const std::function<bool()>& arrived) {
        playtest::Pilot pilot(game());
        // An open battle keeps the loop going even when `arrived` holds, so a successful journey
        // ends outside battle. Running out of frames is the one way to fail.
        for (frame_ = 0; frame_ < kPatienceFrames && (master().isBattle || !arrived()); ++frame_) {
            // The first case that applies decides the frame: a panel that stops movement, then a
            // living zombie, then the way to the goal. While any zombie lives, the goal waits.
            if (master().isMoveStop) {
                pilot.rest();
                closeAnyPanel();
            } else if (const auto zombie = nearestZombie()) {
                fight(pilot, *zombie);
            } else {
                stepTowards(pilot, goal);
            }
            frames(1);
        }
        pilot.rest();
        // Closing comes after the wait, so that it also catches a panel that opens during these
        // seconds.
        wait(3.0f);
        closeAnyPanel();
        return frame_ < kPatienceFrames;
    }
    [[nodiscard]] bool travel(Vec3 goal) {
        return travel(goal, [&] { return distance(player().position(), goal) < 1.0f; });
    }

    void use(Object& target) {
        playtest::Pilot(game()).walk(target);
        // The button shows that the target can be used from here. Without it the test stops and
        // names both places, instead of tapping at nothing.
        if (!waitUntil([&] { return shown("ButtonEquip"); }, 2.0f)) {
            throw playtest::Failure(concat(whereIs(player()), " cannot use ", whereIs(target)));
        }
        play("tap ButtonEquip\nwait 1.5");
    }

    Physics& physics() { return world().system<Physics>(); }
    Navigation& navigation() { return world().system<Navigation>(); }
    LayerMask layer(std::string_view name) { return LayerMask::of(hall().layerNamed(name)); }
    std::string whereIs(const Object& thing) {
        return concat(thing.path(), " at ", thing.position().x, ", ", thing.position().z);
    }

private:
    // Measures in a straight line, through walls, and returns null when no zombie is alive, which
    // sends travel() on towards its goal.
    Ref<Object> nearestZombie() {
        Ref<Object> nearest;
        const auto away = [&](const Object& zombie) {
            return distance(zombie.position(), player().position());
        };
        for (const auto& zombie : world().findAll<NPC_Master>()) {
            if (!zombie->isNpcDead && (!nearest || away(zombie->object()) < away(*nearest)))
                nearest = zombie->object();
        }
        return nearest;
    }

    // Breaking a stranglehold comes before all else, then a punch within 1.3 m, and otherwise an
    // approach by the same route finding, doors included, that leads to the goal.
    void fight(playtest::Pilot& pilot, Object& zombie) {
        if (shown("PanelStrangledEscape")) {
            play("tap PanelStrangledEscape");
        } else if (distance(zombie.position(), player().position()) < 1.3f && shown("PanelPlayerFist")) {
            pilot.steer(zombie.position() - player().position());
            playerMaster().attackTarget = zombie;
            play("tap PanelPlayerFist");
        } else {
            stepTowards(pilot, zombie.position());
        }
    }

    /// The first closed door on the way, and a place in front of it.
    std::optional<std::pair<Ref<Hall_Door>, Vec3>> doorOn(const std::vector<Vec3>& corners) {
        // Probes the route leg by leg, raised off the floor by kUp. Only the first hit on a leg is
        // looked at, and a leg whose hit is no closed door is passed over.
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const auto hit = physics().linecast(corners[i - 1] + kUp, corners[i] + kUp,
                                                layer("Default") | layer("Usable"));
            const auto obstacle = hit ? hit->object().get<NavMeshObstacle>() : nullptr;
            if (!obstacle || !obstacle->isDoor) continue;
            const auto door = hit->object().getInParents<Hall_Door>();
            // An obstacle marked as a door but without a Hall_Door above it is still returned,
            // with a null door. stepTowards() then walks up to it and does not try to use it.
            if (door && door->isOpen) continue;
            // The normal points back to the side the route comes from, so the place lies one metre
            // before the door on the near side. A door at (5, 0, 0) hit from -z, with normal (0,
            // 0, -1), gives (5, 0, -1).
            return {{door, flat((door ? door->position() : hit->point) + hit->normal)}};
        }
        return std::nullopt;
    }

    void stepTowards(playtest::Pilot& pilot, Vec3 goal) {
        constexpr int kFramesPerPlan = 10;
        // Plans anew every tenth frame, since zombies and doors move, and at once when there is no
        // route. Between plans the pilot keeps following the old one.
        if (frame_ % kFramesPerPlan == 0 || route_.empty()) {
            const Vec3 here = player().position();
            auto path = navigation().findPath(here, goal);
            // A complete path needs no door opened. Failing that, a second search that treats
            // doors as open tells which closed door stands in the way.
            const auto throughDoors =
                path && path->complete ? std::nullopt : navigation().findPath(here, goal, Doors::Open);
            if (const auto ahead = throughDoors ? doorOn(throughDoors->corners) : std::nullopt) {
                const auto& [door, front] = *ahead;
                // A door is opened by hand only if it is not automatic, no battle is on and the
                // player stands within 0.35 m of its front. In the other cases the route leads to
                // the front and the next plan looks again.
                if (door && !door->isAutomatic && !master().isBattle && distance(here, front) < 0.35f) {
                    pilot.rest();
                    use(door->object());
                    // The route ended at the closed door. Emptying it forces a new plan on the
                    // next frame.
                    route_.clear();
                    return;
                }
                path = navigation().findPath(here, front);
            }
            route_ = path ? path->corners : std::vector<Vec3>{};
        }
        // With no route left to follow, walks straight at the goal, which also covers a last
        // stretch that the route does not reach.
        if (!pilot.follow(route_)) pilot.steer(goal - player().position());
    }

    int frame_ = 0;
    std::vector<Vec3> route_;
};

// Runs each TEST_P below once for every name in floors::All, which GetParam() returns.
class FloorPlanTest : public FloorWalkTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Judges by where the path ends and not by whether it is complete, so a goal that lies off the
    // walkable mesh passes if the path stops within `within` metres of it. Heights are ignored.
    bool canReach(Vec3 goal, float within) {
        const auto path = navigation().findPath(kZero, goal, Doors::Open);
        return path && distance(flat(path->corners.back()), flat(goal)) <= within;
    }
    // Counts the stage zones that a sphere touches, leaving out the lobby's. A radius of 0 asks
    // about the point alone.
    int stagesAt(Vec3 point, float radius) {
        return static_cast<int>(std::ranges::count_if(
            physics().overlap(point + kUp, radius, layer("Zone")), [](const auto& zone) {
                return zone->template get<Stage_CheckInsideDoor>() &&
                       zone->object().parent()->name() != Stage_Master::kLobby;
            }));
    }
};

// Measures the built scene without walking it. The arrival and exit spots, both sides of each
// vault and each battle tile need free space, and all but the vaults also need a route and the
// right number of stage zones around them.
TEST_P(FloorPlanTest, LeavesRoomForEverythingThatAppears) {
    // Before the first frame no furniture is hidden. The props are left to the walk below.
    launch(scenes::OfFloor(GetParam()));
    for (const auto& stage : battleStages()) stage->object().findDescendant("Temp_Objects")->setActive(false);
    EXPECT_GE(battleStages().size(), GetParam() == floors::StorageFloor ? 3U : 5U);
    for (const Vec3 spot :
         {kZero, hall().elevatorTransPlayer->position(), hall().exitTransPlayer->position()}) {
        EXPECT_FALSE(physics().anyOverlap(spot + kUp, 0.6f, layer("Default"))) << spot.x << ", " << spot.z;
        // None of these spots may touch the zone of a battle stage, not even with the sphere's
        // edge.
        EXPECT_EQ(stagesAt(spot, 0.6f), 0);
        EXPECT_TRUE(canReach(spot, 0.1f));
    }
    // A vaulting player passes through everything, walls too.
    for (const auto& spot : world().findAll<Stage_CheckVaulting>()) {
        // Tests a landing place 0.8 m to each side of the vault, along its own z axis, since it
        // can be crossed both ways.
        for (const float side : {-0.8f, 0.8f}) {
            EXPECT_FALSE(physics().anyOverlap(spot->object().toWorldPoint({0.0f, 0.5f, side}), 0.25f,
                                              layer("Default")))
                << whereIs(spot->object());
        }
    }
    const auto doors = hall().object().find("Doors")->children();
    for (const auto& stage : battleStages()) {
        EXPECT_GE(tilesOf(*stage).size(), 4U) << stage->object().path();
        for (const auto& tile : tilesOf(*stage)) {
            SCOPED_TRACE(whereIs(*tile));
            // The sphere's lowest point lies 0.05 m above the tile, so that the floor itself does
            // not count as an overlap.
            EXPECT_FALSE(physics().anyOverlap(tile->position() + kUp * 1.05f, 1.0f, layer("Default")));
            // Exactly one: with none the tile would lie outside its stage, and with two it would
            // belong to a neighbour as well.
            EXPECT_EQ(stagesAt(tile->position(), 0.0f), 1);
            EXPECT_TRUE(canReach(tile->position(), 0.1f));
            for (const auto& door : doors)
                EXPECT_GE(distance(door->position(), tile->position()), 2.99f) << door->name();
        }
        const auto covers = stage->object().getAllInChildren<Stage_CheckCover>();
        EXPECT_FALSE(covers.empty()) << stage->object().path();
        // A cover can stand close to furniture, where the walkable mesh stops short, hence 0.8 m
        // here against 0.1 m for a tile.
        for (const auto& cover : covers)
            EXPECT_TRUE(canReach(cover->position(), 0.8f)) << whereIs(cover->object());
    }
}

TEST_P(FloorPlanTest, CanBeClearedFromTheElevatorToTheStairs) {
    arrive(GetParam());
    // Only on that day do the exit doors open.
    if (GetParam() == floors::StorageFloor) clock().todayDate = GameManager_TodayDate::kEscapeDay;
    // Counting has to begin before the first journey, or battles won on the way would be missed.
    const auto battles = count(master().EventBattleEnd);
    for (const auto& stage : battleStages()) {
        // The last tile is merely where to head. The stage counts as done when it can spawn no
        // more, so one that was cleared on the way to another passes without a step.
        ASSERT_TRUE(travel(tilesOf(*stage).back()->position(), [&] { return !stage->canNpcSpawn; }))
            << "on the way to " << stage->object().name() << ": " << whereIs(player()) << ", with "
            << hall()._enemyQuantity << " zombies left";
    }
    // Without this the loop above could pass on a floor where no battle ever began.
    EXPECT_GT(*battles, 0);
    ASSERT_TRUE(travel(hall().exitTransPlayer->position())) << whereIs(player());
    hall().isFogFull = true;
    use(object("@Stairs"));
    EXPECT_TRUE(master().isElevatorUIOn);
}

// First marks each grid cell where a body can stand as Followed or Hidden, by whether a path leads
// from it to the lobby. Then floods each patch of hidden cells in search of a step to a followed
// one. A hidden patch that the body cannot enter from a followed cell passes, as the player cannot
// get there either.
TEST_P(FloorPlanTest, LetsTheCrowdFollowThePlayerIntoEveryNook) {
    // The walkable mesh that the zombies follow closes gaps narrower than some 0.9 m, and the player's body
    // squeezes through 0.6 m. A nook behind such a gap would hide the player from every zombie.
    launch(scenes::OfFloor(GetParam()));
    for (const auto& stage : battleStages()) {
        stage->object().find("Stage_Objects")->setActive(true);  // hidden while the player is elsewhere
        stage->object().findDescendant("Temp_Objects")->setActive(false);  // vaulted
    }
    constexpr float kCell = 0.2f;
    constexpr float kBody = 0.29f;  // the capsule's radius, less a little for the cells' spacing
    constexpr int kAcross = 400;    // cells, on a grid centred on the lobby
    // The quotient gives x and the remainder z, each less 200: cell 80201 is 200 and 201, thus x 0
    // and z 0.2. The grid runs from -40 to 39.8 m. Rounding to tenths removes the float noise of
    // the product.
    const auto at = [](int cell) {
        return Vec3(std::round(kCell * static_cast<float>(cell / kAcross - kAcross / 2) * 10.0f) / 10.0f,
                    0.0f,
                    std::round(kCell * static_cast<float>(cell % kAcross - kAcross / 2) * 10.0f) / 10.0f);
    };
    const LayerMask solid = layer("Default");
    const Vec3 lobby = hall().elevatorTransPlayer->position();
    enum class Cell : std::uint8_t { Blocked, Followed, Hidden };
    std::vector<Cell> cells(kAcross * kAcross, Cell::Blocked);
    for (int cell = 0; cell < kAcross * kAcross; ++cell) {
        const Vec3 feet = at(cell);
        // Two spheres stand in for the body, covering heights of 0.31 to 0.89 m and 1.21 to 1.79
        // m, so low sills do not block a cell. The line then demands ground within 0.3 m of height
        // 0.
        if (physics().anyOverlap(feet + kUp * 0.6f, kBody, solid) ||
            physics().anyOverlap(feet + kUp * 1.5f, kBody, solid) ||
            !physics().linecast(feet + kUp * 0.3f, feet - kUp * 0.3f, solid))
            continue;
        // Closed doors and loose things must not make a place count as hidden, so the search
        // treats the former as open and the latter as pushed aside.
        const auto path = navigation().findPath(feet, lobby, Doors::Open, Loose::PushedAside);
        const bool followed =
            path && path->complete && distance(flat(path->corners.back()), flat(lobby)) < 0.5f;
        cells[cell] = followed ? Cell::Followed : Cell::Hidden;
    }
    // Two free cells do not prove a free step between them. A diagonal step is 0.283 m long, and a
    // post 0.26 m off its middle is 0.296 m from both ends: neither end touches it with a radius
    // of 0.29 m, but the sweep does.
    const auto passes = [&](int from, int to) {
        const Vec3 step = at(to) - at(from);
        return std::ranges::none_of(std::array{0.6f, 1.5f}, [&](float height) {
            return physics()
                .sphereCast(at(from) + kUp * height, kBody, normalized(step), length(step), solid)
                .has_value();
        });
    };
    // Each nook of hidden cells, and where the player walks into it from a followed one.
    const auto place = [&](int cell) { return concat(at(cell).x, ", ", at(cell).z); };
    // Shared by all the floods, so that each nook is examined and reported once.
    std::vector<bool> seen(cells.size());
    for (int first = 0; first < kAcross * kAcross; ++first) {
        if (cells[first] != Cell::Hidden || seen[first]) continue;
        seen[first] = true;
        std::optional<int> wayIn;
        for (std::vector<int> open{first}; !open.empty();) {
            const int cell = open.back();
            open.pop_back();
            // Diagonal steps too: the player slips past a corner that blocks both of the square steps.
            for (const int next : {cell - kAcross, cell + kAcross, cell - 1, cell + 1, cell - kAcross - 1,
                                   cell - kAcross + 1, cell + kAcross - 1, cell + kAcross + 1}) {
                // The range test must come first, as it guards the reads of cells and seen. The
                // sweep comes last, so that it runs only for cells that are still in question.
                if (next < 0 || next >= kAcross * kAcross || cells[next] == Cell::Blocked || seen[next] ||
                    !passes(cell, next))
                    continue;
                // Followed cells are not pushed, which keeps the flood inside the nook. The first
                // way in is enough for the message.
                if (cells[next] == Cell::Followed) {
                    wayIn = wayIn.value_or(next);
                    continue;
                }
                seen[next] = true;
                open.push_back(next);
            }
        }
        // The message is built only when the check fails, which is when wayIn holds a value, so
        // reading it here is sound.
        EXPECT_FALSE(wayIn) << "the crowd cannot follow from " << place(*wayIn) << " into the nook at "
                            << place(first);
    }
}

// Puts the player at the outermost standable places in turn, opens the map, and checks that each
// room lies wholly in the picture with nothing drawn over it.
TEST_P(FloorPlanTest, ShowsEveryRoomOnTheMapFromEachCornerOfTheFloor) {
    startFloor(GetParam());
    for (const auto& stage : world().findAll<Stage_Master>()) {
        // With spawning off, setting the player down inside a room starts no battle.
        stage->canNpcSpawn = false;
        stage->object().find("Stage_Objects")->setActive(true);  // so that its furniture keeps the player off
    }
    // Each room's tile, drawn for the map alone.
    std::vector<std::pair<std::string, Bounds>> rooms;
    Bounds floor;
    for (const auto& tile : world().findAll<MeshRenderer>()) {
        if (tile->object().name() != "MapTile") continue;
        Bounds box;
        for (int corner = 0; corner < 8; ++corner)
            box.add(tile->object().toWorldPoint(tile->model->mesh().bounds.corner(corner)));
        rooms.emplace_back(tile->object().path(), box);
        floor.add(box);
    }
    // With no rooms found, the loops below would have nothing to check and would pass.
    ASSERT_GE(rooms.size(), 5U);

    // The standable places that lie furthest out: west, east, south, north and the four diagonals.
    constexpr float kCell = 0.25f;
    constexpr float kBody = 0.3f;
    const LayerMask solid = layer("Default");
    std::array<std::optional<Vec3>, 8> corners;
    const std::array<Vec2, 8> outwards{Vec2(-1, 0),  Vec2(1, 0),  Vec2(0, -1), Vec2(0, 1),
                                       Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};
    for (float x = floor.low.x; x <= floor.high.x; x += kCell) {
        for (float z = floor.low.z; z <= floor.high.z; z += kCell) {
            const Vec3 feet(x, 0.0f, z);
            if (physics().anyOverlap(feet + kUp * 0.6f, kBody, solid) ||
                physics().anyOverlap(feet + kUp * 1.5f, kBody, solid) ||
                !physics().linecast(feet + kUp * 0.3f, feet - kUp * 0.3f, solid))
                continue;
            for (std::size_t i = 0; i < outwards.size(); ++i) {
                // The dot product ranks places along a direction. For (-1, -1), the place (-4, -3)
                // scores 7 and (-5, 0) scores 5, so the diagonals favour true corners. The margin
                // of 0.01 keeps the first of several equal places despite rounding.
                const auto reach = [&](Vec3 place) { return dot(Vec2(place.x, place.z), outwards[i]); };
                if (!corners[i] || reach(feet) > reach(*corners[i]) + 0.01f) corners[i] = feet;
            }
        }
    }

    const Object& map = object("PanelImageMiniMapUI/Map");
    const Camera& camera = get<Camera>("@GameManager/CameraMiniMap");
    std::vector<Vec3> places{corners.size()};
    // value() throws if no standable place was found for a direction, so an empty scan cannot go
    // unnoticed.
    std::ranges::transform(corners, places.begin(), [](const auto& corner) { return corner.value(); });
    if (GetParam() == floors::StorageFloor) places.push_back(player().position());  // the den
    for (const Vec3 place : places) {
        player().setPosition(place);
        // The frames before the tap let the game take in the player's new place, and those after
        // it let the map appear before the screen is read.
        play("frames 2\ntap PanelImageMiniMapToggle\nframes 2");
        SCOPED_TRACE(whereIs(player()));
        const std::vector<Element> shown = world().system<Ui>().screenElements();
        const auto onTop = std::ranges::find(shown, &map, &Element::object);
        ASSERT_NE(onTop, shown.end());
        const Box picture = onTop->placement.bounds();
        for (const auto& [room, box] : rooms) {
            // Where it falls in the picture, in shares of its width and height.
            Box share{Vec2(1.0f), Vec2(0.0f)};
            for (int corner = 0; corner < 8; ++corner) {
                const Vec2 point = Vec2(camera.worldToScreen(box.corner(corner))) / camera.pixelSize();
                share = {glm::min(share.min, point), glm::max(share.max, point)};
            }
            EXPECT_TRUE(share.min.x >= 0.0f && share.min.y >= 0.0f && share.max.x <= 1.0f &&
                        share.max.y <= 1.0f)
                << room << " is off the map";
            // Turns the shares into screen units: in a picture that starts at 100 and is 400 wide,
            // 0.25 to 0.5 becomes 200 to 300. Clipping it keeps things beside the map from
            // counting as cover.
            const Box onScreen =
                Box{picture.min + share.min * picture.size(), picture.min + share.max * picture.size()}
                    .within(picture);
            // The elements come in drawing order, so those after the map lie on top of it. Ones
            // with neither image nor label show nothing and may overlap.
            for (auto above = onTop + 1; above != shown.end(); ++above) {
                const bool draws = above->object->get<Image>() || above->object->get<Label>();
                EXPECT_FALSE(draws && above->placement.bounds().overlaps(onScreen))
                    << room << " is under " << above->object->path();
            }
        }
        // The panel has to be closed again, since the next place begins by tapping the toggle.
        play("tap ButtonCloseCanvas\nframes 1");
    }
    // Yet the floor fills a fair part of the map across, so that its rooms can be read.
    const Vec3 span = floor.high - floor.low;
    // The orthographic size is half the view's height. A floor 45 m long in a view of size 50
    // fills 45 / 100, which just passes.
    EXPECT_GE(std::max(span.x, span.z) / (2.0f * camera.orthographicSize), 0.45f);
}

// The floor's name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Floors, FloorPlanTest, testing::ValuesIn(floors::All),
                         [](const auto& floor) { return std::string(floor.param); });

// Tries the exit door on the day before the escape, where it must stay shut, and then on the day
// itself, where one battle lies between the door and the car.
TEST_F(FloorWalkTest, TheCarIsOutOfReachUntilTheLastBattleOfTheLastDay) {
    arrive(floors::StorageFloor);
    const auto escapes = count(master().EventCheckGameComplete);
    Object& car = object("Car_Exit");
    Object& door = *object("Doors/DoorExit").child(0);
    ASSERT_TRUE(travel(door.toWorldPoint({0.0f, 0.0f, 2.0f})));

    clock().todayDate = GameManager_TodayDate::kEscapeDay - 1;
    // The door offers its button on this day too, or use() would throw. It just must not open.
    use(door);
    EXPECT_FALSE(door.get<Hall_Door>()->isOpen);
    // Twice the length of the use ray, from as near as one can get.
    EXPECT_GT(
        distance(navigation().findPath(player().position(), car.position())->corners.back(), car.position()),
        8.0f);

    clock().todayDate = GameManager_TodayDate::kEscapeDay;
    use(door);
    // Counts from here, so that the battles won on the way to the door are left out.
    const auto battles = count(master().EventBattleEnd);
    // The negative z lies beyond the door, on the other side from where the player stood. travel()
    // returns only once the battle there is over.
    ASSERT_TRUE(travel(door.toWorldPoint({0.0f, 0.0f, -3.0f})));
    EXPECT_EQ(*battles, 1);
    use(car);
    EXPECT_EQ(*escapes, 1);
}

}  // namespace
}  // namespace test
