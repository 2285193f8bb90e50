/*
 * Keeps the navigation mesh, the holes of its obstacles and the walking agents in step. A surface
 * starts a bake of the fixed solids; obstacles are then carved as a list that is compared with the
 * holes already there. In animate() the mesh is updated first, then the agents set their pace, the
 * crowd advances and the objects follow. Queries go through crowd(), which first carves obstacles
 * switched since the last update.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Asks the flags instead of isRunning(): a scene is baked while its components are still being enabled.
bool isSolid(const Collider& collider) {
    return collider.isEnabled() && collider.object().isActive() && !collider.isTrigger;
}

}  // namespace

Navigation& Component::navigation() const {
    return world().system<Navigation>();
}

Navigation::Navigation(World& world) : System(world) {}

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::samplePosition(Vec3 point, float maxDistance, Doors doors, Loose loose) {
    if (!crowd()) return std::nullopt;
    const NavMesh& mesh = meshFor(doors, loose);
    const auto spot = libraryTime_.measure([&] { return mesh.nearest(point, maxDistance); });
    return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<Path> Navigation::findPath(Vec3 from, Vec3 to, Doors doors, Loose loose) {
    if (!crowd()) return std::nullopt;
    const NavMesh& mesh = meshFor(doors, loose);
    return libraryTime_.measure([&]() -> std::optional<Path> {
        const auto start = mesh.nearest(from, NavMesh::kSnapDistance);
        const auto goal = mesh.nearest(to, NavMesh::kSnapDistance);
        if (!start || !goal) return std::nullopt;
        const NavMesh::Route route = mesh.route(*start, *goal);
        return Path{mesh.corners(start->position, route.end, route.polygons), route.complete};
    });
}

const NavMesh& Navigation::meshFor(Doors doors, Loose loose) {
    if (doors == Doors::AsTheyAre && loose == Loose::InTheWay) return *mesh_;
    if (!meshForWalkers_) meshForWalkers_ = bake();
    // One mesh serves the other combinations of options, so it is carved again for each such
    // query; when the holes already fit, nothing is committed.
    carve(*meshForWalkers_, doors, loose);
    return *meshForWalkers_;
}

void Navigation::animate() {
    const float seconds = world().time().delta;
    if (!mesh_ || seconds <= 0.0f) return;
    updateMesh();
    if (agents_.empty()) return;
    for (NavMeshAgent* agent : agents_) agent->guarded([&] { agent->beforeCrowdMoves(); });
    crowd_->advance(seconds);
    for (NavMeshAgent* agent : agents_) agent->afterCrowdMoved(*crowd_);
}

void Navigation::useSurface(Ref<NavMeshSurface> surface) {
    // The agents give up their slots while the crowd still exists, since leaveCrowd() calls into
    // it. Their destinations stay, and snapToMesh() plans to them again on the new mesh.
    for (NavMeshAgent* agent : agents_) agent->leaveCrowd();
    crowd_.reset();
    mesh_.reset();
    meshForWalkers_.reset();
    surface_ = surface;
    if (!surface) return;

    // Kept after this bake, because meshFor() may bake its second mesh from the same solids much
    // later.
    solids_.clear();
    for (const Ref<Collider>& collider : world().findAll<Collider>()) {
        const Object& object = collider->object();
        const bool isFixed = !collider->body() && !object.getInParents<NavMeshObstacle>();
        if (isFixed && isSolid(*collider) && surface->layers.contains(object.layer()))
            solids_.push_back(collider->volume());
    }
    mesh_ = bake();
    crowd_ = std::make_unique<Crowd>(*mesh_, libraryTime_);
    updateMesh();
    for (NavMeshAgent* agent : agents_) agent->followObject();
}

std::unique_ptr<NavMesh> Navigation::bake() {
    // The limit is relative to the surface's object: at height 2 with highestGround 0.5, ground up
    // to 2.5 is walkable.
    const BakeSettings settings{surface_->agentRadius, surface_->agentHeight, surface_->stepHeight,
                                surface_->maxSlope, surface_->position().y + surface_->highestGround};
    return libraryTime_.measure([&] { return std::make_unique<NavMesh>(solids_, settings); });
}

bool Navigation::carve(NavMesh& mesh, Doors doors, Loose loose) {
    std::vector<NavMesh::Obstacle> blocking;
    blocking.reserve(obstacles_.size());
    for (const NavMeshObstacle* obstacle : obstacles_) {
        // An obstacle that is both a door and loose is left out as soon as either option asks for
        // it.
        if ((obstacle->isDoor && doors == Doors::Open) || (obstacle->isLoose && loose == Loose::PushedAside))
            continue;
        for (const auto& [id, collider] : obstacle->parts_) {
            if (collider && isSolid(*collider)) blocking.push_back({id, collider->volume()});
        }
    }
    if (!mesh.setObstacles(blocking)) return false;
    libraryTime_.measure([&] { mesh.commit(); });
    return true;
}

void Navigation::updateMesh() {
    // Cleared first, so that a call to crowd() during the update does not start another one.
    obstaclesSwitched_ = false;
    if (!carve(*mesh_, Doors::AsTheyAre, Loose::InTheWay)) return;
    for (NavMeshAgent* agent : agents_) agent->guarded([&] { agent->snapToMesh(*crowd_); });
}

Crowd* Navigation::crowd() {
    // An obstacle that merely moved does not set the flag; its hole in this mesh waits for the
    // next updateMesh().
    if (mesh_ && obstaclesSwitched_) updateMesh();
    return crowd_.get();
}

}  // namespace engine
