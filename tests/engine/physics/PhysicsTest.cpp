/*
 * Holds the fixture's shared helpers: layer names become masks through the project, a count
 * becomes advances of one fixed step, and limp figures get bones that are not kinematic.
 */
#include "engine/physics/PhysicsTest.h"

#include "engine/physics/Ragdoll.h"
#include "engine/scene/Project.h"

namespace test {

engine::LayerMask PhysicsTest::layer(std::string_view name) {
    return engine::LayerMask::of(world().project().layerNamed(name));
}

void PhysicsTest::steps(int count) {
    for (int i = 0; i < count; ++i) world().advance(engine::Time::kStep);
}

void PhysicsTest::setLimp(engine::Object& figure, bool limp) {
    for (const auto& bone : figure.getAllInChildren<engine::RagdollBone>())
        bone->get<engine::Rigidbody>()->setKinematic(!limp);
}

}  // namespace test
