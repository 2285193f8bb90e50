/*
 * Ties the surface and obstacle components to the scene's Navigation: switching a surface on or
 * off, or rebuilding it, makes Navigation bake or drop its mesh, while an obstacle hands in a list
 * of colliders that are carved later.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER_ENGINE_COMPONENT(NavMeshSurface);
REGISTER_ENGINE_COMPONENT(NavMeshObstacle);

void NavMeshSurface::rebuild() {
    if (navigation().surface_ == this) navigation().useSurface(this);
}

void NavMeshSurface::onEnable() {
    if (navigation().surface_) throw AssetError(source(), "the scene already has a NavMeshSurface");
    navigation().useSurface(this);
}

void NavMeshSurface::onDisable() {
    if (navigation().surface_ == this) navigation().useSurface(nullptr);
}

void NavMeshObstacle::onEnable() {
    Navigation& system = navigation();
    for (const Ref<Collider>& collider : object().getAllInChildren<Collider>(Search::HiddenToo)) {
        // A collider joins just the obstacle that getInParents finds for it, so nested obstacles
        // do not both carve it.
        if (collider->object().getInParents<NavMeshObstacle>() == this)
            parts_.push_back({++system.obstaclePartsSeen_, collider});
    }
    system.obstacles_.push_back(this);
    system.obstaclesSwitched_ = true;
}

void NavMeshObstacle::onDisable() {
    parts_.clear();
    std::erase(navigation().obstacles_, this);
    navigation().obstaclesSwitched_ = true;
}

}  // namespace engine
