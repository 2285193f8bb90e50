#pragma once

#include <ostream>

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace test {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, engine::Vec3(expected)) <= tolerance;
}

class PhysicsTest : public EngineTest {
protected:
    engine::Physics& physics() { return world().system<engine::Physics>(); }
    engine::Rigidbody& body(std::string_view name) { return get<engine::Rigidbody>(name); }
    engine::Collider& collider(std::string_view name) { return get<engine::Collider>(name); }
    engine::Vec3 at(std::string_view name) { return object(name).position(); }
    engine::LayerMask layer(std::string_view name);

    /// Frames of exactly one physics step each.
    void steps(int count);
    /// Makes the bones of a TestFigure fall, or hit boxes again.
    static void setLimp(engine::Object& figure, bool limp);
};

}  // namespace test
